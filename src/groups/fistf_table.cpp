/*
 * Builds, on first use, the FISTF final-stage pairings for 2 to 32 groups with two qualified each,
 * and returns rows by group count. Winners of groups 1..G take qualifier numbers 1..G, and
 * runners-up take G+1..2G by each row's list. The qualifiers fill a bracket whose size is the
 * largest power of two not above 2G. The qualifiers beyond the bracket first meet in a barrage
 * round just before the first full round. Each later round pairs winners of consecutive matches of
 * the round before.
 */
#include "groups/fistf_table.h"

#include <utility>

namespace korvel::groups {
namespace {

// For each row G = 2..32, the groups whose runners-up hold qualifier numbers G + 1 .. 2G, in that order.
// clang-format off
const std::vector<std::vector<int>> kRunnerUpLists = {
    {1, 2}, // G = 2
    {2, 3, 1}, // G = 3
    {2, 1, 4, 3}, // G = 4
    {1, 4, 2, 3, 5}, // G = 5
    {1, 2, 6, 5, 4, 3}, // G = 6
    {2, 3, 1, 4, 6, 7, 5}, // G = 7
    {2, 1, 4, 3, 6, 5, 8, 7}, // G = 8
    {1, 4, 2, 3, 5, 8, 6, 7, 9}, // G = 9
    {1, 2, 3, 4, 5, 6, 10, 9, 8, 7}, // G = 10
    {1, 3, 2, 5, 4, 10, 11, 8, 9, 6, 7}, // G = 11
    {2, 1, 4, 3, 11, 12, 9, 10, 8, 7, 6, 5}, // G = 12
    {1, 2, 3, 13, 12, 11, 10, 9, 8, 6, 7, 5, 4}, // G = 13
    {1, 2, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}, // G = 14
    {2, 15, 14, 13, 12, 11, 10, 9, 6, 7, 8, 5, 4, 3, 1}, // G = 15
    {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13, 16, 15}, // G = 16
    {1, 4, 2, 3, 5, 8, 6, 7, 9, 12, 10, 11, 13, 14, 15, 17, 16}, // G = 17
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 17, 16, 15}, // G = 18
    {2, 3, 1, 5, 6, 7, 4, 8, 9, 10, 11, 13, 12, 18, 19, 17, 16, 15, 14}, // G = 19
    {2, 1, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 20, 19, 18, 17, 16, 15, 14, 13}, // G = 20
    {1, 4, 3, 2, 5, 8, 7, 6, 9, 13, 11, 21, 19, 20, 18, 15, 16, 17, 14, 10, 12}, // G = 21
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11}, // G = 22
    {23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, // G = 23
    {2, 1, 4, 3, 6, 5, 8, 7, 23, 24, 21, 22, 19, 20, 17, 18, 15, 16, 13, 14, 11, 12, 9, 10}, // G = 24
    {1, 2, 3, 5, 4, 6, 7, 25, 23, 24, 22, 21, 20, 19, 18, 17, 16, 15, 13, 14, 12, 11, 10, 9, 8}, // G = 25
    {1, 2, 3, 4, 5, 6, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7}, // G = 26
    {1, 2, 4, 3, 5, 27, 26, 25, 24, 22, 23, 21, 20, 19, 18, 17, 16, 14, 15, 13, 12, 11, 10, 9, 8, 6, 7}, // G = 27
    {1, 2, 3, 4, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5}, // G = 28
    {1, 3, 2, 29, 28, 27, 26, 25, 23, 24, 22, 21, 20, 19, 18, 17, 15, 16, 14, 13, 12, 11, 10, 9, 7, 8, 6, 5, 4}, // G = 29
    {1, 2, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}, // G = 30
    {2, 31, 30, 29, 28, 27, 24, 25, 26, 23, 22, 21, 20, 19, 16, 17, 18, 15, 14, 13, 12, 11, 8, 9, 10, 7, 6, 5, 4, 3, 1}, // G = 31
    {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13, 16, 15, 18, 17, 20, 19, 22, 21, 24, 23, 26, 25, 28, 27, 30, 29, 32, 31}, // G = 32
};
// clang-format on

// Rows that number their barrages otherwise: the qualifiers on side 1 of barrages 1, 2, ... in order.
std::vector<int> barrageQualifiers(int groupCount, int firstBarrageQualifier, int lastQualifier) {
    // Rows 5, 11, 12 and 19 list their side-1 qualifiers explicitly. Every other row takes
    // firstBarrageQualifier..lastQualifier in ascending order, and barrage k holds the k-th of
    // them.
    switch (groupCount) {
    case 5:
        return {8, 7};
    case 11:
        return {11, 12, 14, 13, 16, 15};
    case 12:
        return {9, 10, 11, 12, 14, 13, 16, 15};
    case 19:
        return {27, 28, 29, 30, 32, 31};
    default:
        break;
    }
    std::vector<int> qualifiers;
    for (int q = firstBarrageQualifier; q <= lastQualifier; ++q)
        qualifiers.push_back(q);
    return qualifiers;
}

// Qualifier numbers of the lines 1..lines of a bracket (lines a power of two, at least 2).
std::vector<int> bracketOrder(int lines) {
    // Each doubling replaces q by the pair q, n + 1 - q, reversed at odd positions, so adjacent
    // entries meet: 4 lines give 1,4,3,2 and 8 lines give 1,8,5,4,3,6,7,2.
    std::vector<int> order{1, 2};
    for (int n = 4; n <= lines; n *= 2) {
        std::vector<int> next;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const int q = order[i];
            if (i % 2 == 0)
                next.insert(next.end(), {q, n + 1 - q});
            else
                next.insert(next.end(), {n + 1 - q, q});
        }
        order = std::move(next);
    }
    return order;
}

Round roundOfSize(int fullSize) {
    // Returns the first round in enum order whose full match count equals fullSize, or SemiFinal
    // when none does.
    for (int r = 0; r < kRoundCount; ++r)
        if (fullMatchCount(static_cast<Round>(r)) == fullSize) return static_cast<Round>(r);
    return Round::SemiFinal;
}

FistfRow buildRow(int groupCount) {
    const int qualifierCount = 2 * groupCount;
    int lines = 1;
    // Example: G = 5 gives 10 qualifiers, 8 lines and 2 barrages.
    while (lines * 2 <= qualifierCount)
        lines *= 2;
    const int barrageCount = qualifierCount - lines;
    const std::vector<int>& runnersUp = kRunnerUpLists[groupCount - kFistfFirstRow];

    // Winners hold qualifier numbers 1..G in group order, runners-up G+1..2G by the row's list.
    auto qualifierSource = [&](int q) {
        return q <= groupCount ? PairingSource::group(q, 1)
                               : PairingSource::group(runnersUp[q - groupCount - 1], 2);
    };

    FistfRow row;
    row.groupCount = groupCount;
    const Round firstFull = roundOfSize(lines / 2);
    // Indexed by qualifier number 1..lines, with slot 0 unused. The barrages below overwrite the
    // lines they feed.
    std::vector<PairingSource> lineSource(lines + 1);
    for (int q = 1; q <= lines; ++q)
        lineSource[q] = qualifierSource(q);

    if (barrageCount > 0) {
        const Round barrageRound = static_cast<Round>(static_cast<int>(firstFull) - 1);
        auto& barrages = row.rounds[static_cast<int>(barrageRound)];
        for (int q : barrageQualifiers(groupCount, lines - barrageCount + 1, lines)) {
            barrages.push_back({qualifierSource(q), qualifierSource(2 * lines + 1 - q)});
            lineSource[q] = PairingSource::winnerOf(barrageRound, static_cast<int>(barrages.size()));
        }
    }

    std::vector<int> order = bracketOrder(lines);
    // This swap must come after bracketOrder and before the first round is paired. It exchanges
    // the qualifiers of bracket positions 23 and 27.
    if (groupCount == 19) std::swap(order[22], order[26]); // lines 23 and 27 keep their own qualifier
    auto& first = row.rounds[static_cast<int>(firstFull)];
    for (int i = 0; i < lines / 2; ++i)
        first.push_back({lineSource[order[2 * i]], lineSource[order[2 * i + 1]]});

    for (int r = static_cast<int>(firstFull) + 1; r < kRoundCount; ++r) {
        const Round before = static_cast<Round>(r - 1);
        // Match m takes the winners of matches 2m - 1 and 2m of the round before. The match count
        // comes from fullMatchCount, not from the previous round's size.
        for (int m = 1; m <= fullMatchCount(static_cast<Round>(r)); ++m)
            row.rounds[r].push_back(
                {PairingSource::winnerOf(before, 2 * m - 1), PairingSource::winnerOf(before, 2 * m)});
    }
    return row;
}

std::vector<FistfRow> buildTable() {
    std::vector<FistfRow> rows;
    for (int g = kFistfFirstRow; g <= kFistfLastRow; ++g)
        rows.push_back(buildRow(g));
    return rows;
}

} // namespace

const FistfRow* fistfRow(int groupCount) {
    // The function-local static is initialised once, on the first call. The vector is never
    // changed afterwards, so the returned pointers stay valid.
    static const std::vector<FistfRow> table = buildTable();
    if (groupCount < kFistfFirstRow || groupCount > kFistfLastRow) return nullptr;
    return &table[groupCount - kFistfFirstRow];
}

const FistfRow* fistfRowOf5(int groupCount) {
    return fistfRow(groupCount);
}

} // namespace korvel::groups

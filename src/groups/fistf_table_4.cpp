/*
 * Builds the groups-of-4 FISTF final-stage table once, on the first call to fistfRowOf4. It copies
 * rows kFistfFirstRow..kFistfLastRow from fistfRow. It then replaces one barrage round in the rows
 * for 6, 7, 13 and 15 groups with pairings parsed from text. parsePairings splits that text on
 * whitespace into "a-b" matches and hands each side to parseSource. parseSource yields either a
 * round-winner source or a group/place source. Malformed text throws std::invalid_argument, and
 * std::stoi throws on a non-numeric part.
 */
#include "groups/fistf_table_4.h"

#include <sstream>
#include <stdexcept>

namespace korvel::groups {
namespace {

// The barrage rounds where the groups-of-4 table parts from the groups-of-3 one.
struct BarrageOverride {
    int groupCount;
    Round round;
    const char* pairings;
};

// clang-format off
const BarrageOverride kOverrides[] = {
    {6, Round::EighthFinal, "5/1-6/2 6/1-5/2 1/2-4/2 2/2-3/2"},
    {7, Round::EighthFinal, "3/1-4/2 4/1-7/2 5/1-6/2 6/1-5/2 7/1-1/2 2/2-3/2"},
    {13, Round::SixteenthFinal,
     "7/1-4/2 8/1-5/2 9/1-7/2 10/1-6/2 11/1-8/2 12/1-9/2 13/1-10/2 1/2-12/2 3/2-11/2 2/2-13/2"},
    {15, Round::SixteenthFinal,
     "3/1-4/2 4/1-3/2 5/1-1/2 6/1-5/2 7/1-8/2 8/1-7/2 9/1-6/2 10/1-9/2 11/1-10/2 12/1-11/2 13/1-14/2 "
     "14/1-13/2 15/1-12/2 2/2-15/2"},
};
// clang-format on

PairingSource parseSource(const std::string& text) {
    // Round letters are tried before the "group/place" form, and a round with an empty letter is
    // skipped. rfind(letter, 0) == 0 only tests for a prefix. The match number is read from the
    // text after its first character, so "O1" gives match 1 of the round whose letter is "O".
    for (int r = 0; r < kRoundCount; ++r) {
        const Round round = static_cast<Round>(r);
        const std::string_view letter = roundLetter(round);
        if (!letter.empty() && text.rfind(letter, 0) == 0)
            return PairingSource::winnerOf(round, std::stoi(text.substr(1)));
    }
    // Example: "5/1" becomes group 5, place 1. Text with neither a round letter nor a slash
    // throws.
    const auto slash = text.find('/');
    if (slash == std::string::npos) throw std::invalid_argument("pairing source " + text);
    return PairingSource::group(std::stoi(text.substr(0, slash)), std::stoi(text.substr(slash + 1)));
}

std::vector<FistfRow> buildTable() {
    std::vector<FistfRow> rows;
    for (int g = kFistfFirstRow; g <= kFistfLastRow; ++g)
        rows.push_back(*fistfRow(g));
    // Each override replaces the whole match list of its round in the copied row. Rows start at
    // kFistfFirstRow, so the row for G sits at index G - kFistfFirstRow.
    for (const BarrageOverride& o : kOverrides)
        rows[o.groupCount - kFistfFirstRow].rounds[static_cast<int>(o.round)] = parsePairings(o.pairings);
    return rows;
}

} // namespace

std::vector<PredefinedMatch> parsePairings(std::string_view text) {
    std::vector<PredefinedMatch> matches;
    std::istringstream in{std::string(text)};
    std::string pair;
    while (in >> pair) {
        const auto dash = pair.find('-');
        if (dash == std::string::npos) throw std::invalid_argument("pairing " + pair);
        matches.push_back({parseSource(pair.substr(0, dash)), parseSource(pair.substr(dash + 1))});
    }
    return matches;
}

const FistfRow* fistfRowOf4(int groupCount) {
    // The table is a function-local static, built on the first call only. Pointers into it stay
    // valid for the rest of the run. A parse error would throw out of that first call.
    static const std::vector<FistfRow> table = buildTable();
    // Any G outside the table's range is rejected before indexing.
    if (groupCount < kFistfFirstRow || groupCount > kFistfLastRow) return nullptr;
    return &table[groupCount - kFistfFirstRow];
}

} // namespace korvel::groups

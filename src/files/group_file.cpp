/*
 * Writes and reads the group tournament files as one fixed sequence of records whose lengths a
 * GroupFileLayout sets: the competitor block, the formula code, the group sections and, last, the
 * settled ties. The reader fills a copy of a base state in exactly the order the writer emits, so
 * the two sequences must change together. After the records, the reader derives the group counts
 * from the layout and the player count, checks every group name against the competitor list, and
 * checks the settled ties against the group sizes or derives them from the exchange flags.
 */
#include "files/group_file.h"

#include "files/competitor_list_file.h"
#include "groups/heat_state.h"

#include <unordered_set>

namespace korvel::files {

using state::FinalStageDefinition;
using state::Grid;
using state::TournamentFormula;
using state::TournamentState;

// The GroupFileLayout defaults are this layout: groups of 3, 62 score lines, 4 position records,
// 12 match-side lines, 3 referee lists, levels from 0.
GroupFileLayout treLayout() {
    return {};
}

GroupFileLayout qtrLayout() {
    GroupFileLayout l;
    l.refereeLists = 6;
    l.groupSize = 4;
    l.groupCountFromPlayersAlways = true;
    return l;
}

// Groups of 5 have no line of group-of-3 and group-of-4 counts, and their group count always comes
// from the player count.
GroupFileLayout cnqLayout() {
    GroupFileLayout l;
    l.groupCountsLine = false;
    l.scoreLines = 102;
    l.positionRecords = 5;
    l.matchSideLines = 20;
    l.refereeLists = 10;
    l.groupSize = 5;
    l.groupCountFromPlayersAlways = true;
    return l;
}

// Starts from the Open layout of the same group size and begins at knock-out level 1, so no
// records of level 0 are written or read. Only groups of 3 keep the count read when the definition
// is not FistfGuidelines.
GroupFileLayout veteranLayout(int groupSize) {
    GroupFileLayout l = groupSize == 4 ? qtrLayout() : treLayout();
    l.firstLevel = 1;
    l.groupCountAsReadWithoutFistf = groupSize == 3;
    l.heat = groups::veteranHeat;
    return l;
}

// Begins at level 2, keeps 6 referee lists whatever the group size, and checks the groups against
// the ranked names.
GroupFileLayout consolationGroupLayout(int groupSize) {
    GroupFileLayout l = groupSize == 4 ? qtrLayout() : treLayout();
    l.namesOnlyHead = true;
    l.refereeLists = 6;
    l.firstLevel = 2;
    l.heat = groups::consolationHeat;
    return l;
}

// The other Open extensions "edi", "uni" and "svi", and "con", get none here.
std::optional<GroupFileLayout> groupFileLayout(std::string_view extension) {
    if (extension == "tre") return treLayout();
    if (extension == "qtr") return qtrLayout();
    if (extension == "cnq") return cnqLayout();
    if (extension == "3ve" || extension == "4ve") return veteranLayout(extension == "3ve" ? 3 : 4);
    return std::nullopt;
}

namespace {

// The statistics of a position record, in file order after the player's name.
std::array<Grid TournamentState::*, 7> statistics() {
    return {&TournamentState::groupPoints,      &TournamentState::groupMatchesPlayed,
            &TournamentState::groupWins,        &TournamentState::groupDraws,
            &TournamentState::groupLosses,      &TournamentState::groupGoalsFor,
            &TournamentState::groupGoalsAgainst};
}

// A value that must be a number, kept as the file gives it.
StateValue numeric(RecordReader& in) {
    // The number returned by numberIn is discarded. The call only validates, so an empty value or
    // a text of digits is stored as read.
    StateValue v = in.one();
    RecordReader::numberIn(v, in.recordNumber());
    return v;
}

// A file holds fewer records than bytes: no count of settled ties can be more.
constexpr int kMostSettledTies = static_cast<int>(maxFileBytes);

// A number of the record just read, from low to high; damage otherwise.
int numberBetween(const StateValue& v, int low, int high, const RecordReader& in, const std::string& what) {
    // The range is checked on the long before narrowing, so a number beyond int fails rather than
    // wrapping.
    const long n = RecordReader::numberIn(v, in.recordNumber());
    if (n < low || n > high) throw FileDamaged("record " + std::to_string(in.recordNumber()) + ": " + what);
    return static_cast<int>(n);
}

// After every record a file held before them, so that a reader of those alone reads it as before: each
// group holding settled ties, in group order, as its number and how many, then each tie in the order the
// director settled them as the slot he put above and the slot directly below.
void writeSettledTies(RecordWriter& out, const TournamentState& t) {
    // A group with no ties writes nothing, so a state without ties adds no records. For example,
    // two ties in group 2 alone write "2,2" and then two slot pairs.
    for (int g = 1; g <= t.groupCount; ++g) {
        const state::SettledTies& ties = t.groupSettledTies.at(static_cast<std::size_t>(g));
        if (ties.empty()) continue;
        out.record({StateValue(g), StateValue(static_cast<long>(ties.size()))});
        for (const state::SettledTie& tie : ties)
            out.record({StateValue(tie.above), StateValue(tie.below)});
    }
}

// The settled ties into the state, none but those the file holds; false for a file that ends before them,
// saved when only the flags were kept. Slots are checked against the group sizes once the counts settle.
bool readSettledTies(RecordReader& in, TournamentState& t, int slots) {
    // Clearing every group first means ties carried in the base state never survive a read.
    for (state::SettledTies& ties : t.groupSettledTies)
        ties.clear();
    // Nothing left after the exchange flags marks a file saved without ties. The caller then
    // derives them from the flags.
    if (in.atEnd()) return false;
    for (int last = 0; !in.atEnd();) {
        const auto head = in.next(2);
        const int g = numberBetween(head[0], 1, t.capacity.maxGroups, in, "settled ties of no group");
        // Group numbers must strictly increase, which also rejects a group listed twice.
        if (g <= last)
            throw FileDamaged("record " + std::to_string(in.recordNumber()) +
                              ": settled ties of a group out of order");
        // The count is at least 1 because the writer skips groups without ties. The upper bound
        // keeps a damaged count from driving the loop.
        const int count = numberBetween(head[1], 1, kMostSettledTies, in, "a count of settled ties");
        state::SettledTies& ties = t.groupSettledTies.at(static_cast<std::size_t>(g));
        for (int i = 0; i < count; ++i) {
            const auto tie = in.next(2);
            // Slots are bounded here only by positionRecords. The check against each group's own
            // size waits for checkSettledTies, once the counts are settled.
            const int above = numberBetween(tie[0], 1, slots, in, "a settled tie naming no slot");
            const int below = numberBetween(tie[1], 1, slots, in, "a settled tie naming no slot");
            if (above == below)
                throw FileDamaged("record " + std::to_string(in.recordNumber()) +
                                  ": a settled tie of one slot with itself");
            ties.push_back({above, below});
        }
        last = g;
    }
    return true;
}

// Every group holding settled ties is one of the tournament's, and its ties name its own slots.
void checkSettledTies(const TournamentState& t) {
    const groups::Composition composition = groups::compositionOf(t);
    // Every stored group is scanned, not only 1 to groupCount. Ties kept for group 5 when the
    // settled count is 3 are therefore damage.
    for (int g = 1; g < static_cast<int>(t.groupSettledTies.size()); ++g) {
        const state::SettledTies& ties = t.groupSettledTies[static_cast<std::size_t>(g)];
        if (ties.empty()) continue;
        const std::string group = "the settled ties of group " + std::to_string(g);
        if (g > t.groupCount) throw FileDamaged(group + ", past the tournament's groups");
        const int size = groups::groupSize(composition, g);
        for (const state::SettledTie& tie : ties)
            if (tie.above > size || tie.below > size)
                throw FileDamaged(group + " name a slot past the group");
    }
}

// Empties one group's column in every grid, its match-side names and its three exchange flags. Its
// settled ties are cleared separately by readSettledTies.
void clearGroup(TournamentState& t, int g) {
    for (Grid* grid : {&t.groupMemberNames, &t.groupScores, &t.groupPoints, &t.groupMatchesPlayed,
                       &t.groupWins, &t.groupDraws, &t.groupLosses, &t.groupGoalsFor, &t.groupGoalsAgainst,
                       &t.groupStandingsOrder, &t.groupReferees})
        grid->clearColumn(g);
    for (auto& match : t.groupMatchSideNames)
        for (auto& side : match)
            side.clear(g);
    t.groupSwap12Flags.clear(g);
    t.groupSwap23Flags.clear(g);
    t.groupSwap34Flags.clear(g);
}

} // namespace

// Each match is three two-field records: the scores, the tie-break scores, then the tie-break kind
// with the referee. readResultRecords takes the same three in the same order.
void writeResultRecords(RecordWriter& out, const state::KnockoutRound& r, int i) {
    out.record({r.side1Scores[i], r.side2Scores[i]});
    out.record({r.side1TiebreakScores[i], r.side2TiebreakScores[i]});
    out.record({r.tiebreakKinds[i], r.referees[i]});
}

void readResultRecords(RecordReader& in, state::KnockoutRound& r, int i) {
    // All three records are taken before any cell is assigned, so a record of the wrong width
    // throws with this match's cells untouched.
    auto scores = in.next(2), tiebreaks = in.next(2), last = in.next(2);
    r.side1Scores[i] = scores[0];
    r.side2Scores[i] = scores[1];
    r.side1TiebreakScores[i] = tiebreaks[0];
    r.side2TiebreakScores[i] = tiebreaks[1];
    r.tiebreakKinds[i] = last[0];
    r.referees[i] = last[1];
}

void writeMatchRecords(RecordWriter& out, const state::KnockoutRound& r, int i) {
    out.record({r.side1Names[i], r.side2Names[i]});
    writeResultRecords(out, r, i);
}

void readMatchRecords(RecordReader& in, state::KnockoutRound& r, int i) {
    auto names = in.next(2);
    r.side1Names[i] = names[0];
    r.side2Names[i] = names[1];
    readResultRecords(in, r, i);
}

void writeFinalRecords(RecordWriter& out, const state::FinalMatch& f) {
    out.record({f.side1Name, f.side2Name});
    out.record({f.side1Score, f.side2Score});
    out.record({f.side1TiebreakScore, f.side2TiebreakScore});
    out.record({f.tiebreakKind, f.referee});
}

void readFinalRecords(RecordReader& in, state::FinalMatch& f) {
    auto names = in.next(2), scores = in.next(2), tiebreaks = in.next(2), last = in.next(2);
    // The braced list fills FinalMatch's members in declaration order. It pairs with the writer's
    // field order only while the struct declares them in that sequence.
    f = {names[0], names[1], scores[0], scores[1], tiebreaks[0], tiebreaks[1], last[0], last[1]};
}

void writeGroupSections(RecordWriter& out, const TournamentState& t, const GroupFileLayout& layout,
                        const StoredRefereeLists& lists) {
    const int groups = t.groupCount;
    // The reader takes this count only as a starting point and may replace it in
    // settleGroupCounts.
    out.number(groups);
    if (layout.groupCountsLine) out.record({StateValue(t.groupsOf3Count), StateValue(t.groupsOf4Count)});
    for (int g = 1; g <= groups; ++g) {
        // A group has a fixed number of score lines whatever its matches: 62 by default, 102 for
        // groups of 5.
        for (int k = 1; k <= layout.scoreLines; ++k)
            out.record({t.groupScores(k, g)});
        // Each slot is ten one-field records: the name, seven statistics, the standings order and
        // the referee. Groups of 4 therefore write 40 per group.
        for (int p = 1; p <= layout.positionRecords; ++p) {
            out.record({t.groupMemberNames(p, g)});
            for (auto stat : statistics())
                out.record({(t.*stat)(p, g)});
            out.record({t.groupStandingsOrder(p, g)});
            out.record({t.groupReferees(p, g)});
        }
        // matchSideLines counts sides, so 12 lines are 6 matches of two sides each.
        for (int m = 1; m <= layout.matchSideLines / 2; ++m)
            for (int side = 1; side <= 2; ++side)
                out.record(
                    {t.groupMatchSideNames[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)][g]});
    }
    // A missing list is written as a count of 0 and an extra stored list is dropped, so the file
    // always holds exactly refereeLists lists.
    for (int i = 0; i < layout.refereeLists; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const std::vector<std::string> none;
        const auto& list = index < lists.size() ? lists[index] : none;
        out.number(static_cast<long>(list.size()));
        for (const auto& name : list)
            out.text(name);
    }
    out.number(t.finalStagePlayerCount);
    out.number(t.qualifiedPerGroup);
    // The match counts of every level come before the sources and matches, so the reader knows
    // each level's length first.
    for (int level = layout.firstLevel; level < 5; ++level)
        out.number(t.matchCountAt(level));
    out.number(state::code(t.finalStageDefinition));
    for (int level = layout.firstLevel; level < 5; ++level) {
        const auto& r = *t.roundAt(level);
        for (int i = 1; i <= t.matchCountAt(level); ++i)
            for (const auto* c : {&r.side1SourceGroups, &r.side1SourcePositions, &r.side2SourceGroups,
                                  &r.side2SourcePositions})
                out.record({(*c)[i]});
    }
    for (int level = layout.firstLevel; level < 5; ++level)
        for (int i = 1; i <= t.matchCountAt(level); ++i)
            writeMatchRecords(out, *t.roundAt(level), i);
    writeFinalRecords(out, t.finalMatch);
    for (int g = 1; g <= groups; ++g) {
        out.record({t.groupSwap12Flags[g]});
        out.record({t.groupSwap23Flags[g]});
        out.record({t.groupSwap34Flags[g]});
    }
    // The settled ties come last, so a reader of the earlier records alone still reads everything
    // before them.
    writeSettledTies(out, t);
}

void readGroupSections(RecordReader& in, StagedTournament& staged, const GroupFileLayout& layout) {
    TournamentState& t = staged.state;
    const int maxGroups = t.capacity.maxGroups;
    // This is only the count the file states. settleGroupCounts may replace it once the player
    // count is known.
    const int groups = in.count(0, maxGroups);
    t.groupCount = groups;
    if (layout.groupCountsLine) {
        const auto counts = in.next(2);
        const long of3 = RecordReader::numberIn(counts[0], in.recordNumber());
        const long of4 = RecordReader::numberIn(counts[1], in.recordNumber());
        // A negative count, or a sum above maxGroups, is damage. For example, 5 and 4 with
        // maxGroups 8 fails.
        if (of3 < 0 || of4 < 0 || of3 + of4 > maxGroups)
            throw FileDamaged("record " + std::to_string(in.recordNumber()) +
                              ": group counts past the capacity");
        t.groupsOf3Count = static_cast<int>(of3);
        t.groupsOf4Count = static_cast<int>(of4);
    }
    // Groups past the file's count are emptied so that base values there don't carry into the
    // staged state.
    for (int g = groups + 1; g <= maxGroups; ++g)
        clearGroup(t, g);
    for (int g = 1; g <= groups; ++g) {
        for (int k = 1; k <= layout.scoreLines; ++k)
            t.groupScores(k, g) = in.one();
        for (int p = 1; p <= layout.positionRecords; ++p) {
            t.groupMemberNames(p, g) = in.one();
            for (auto stat : statistics())
                (t.*stat)(p, g) = numeric(in);
            StateValue slot = numeric(in);
            if (slot.number() < 0 || slot.number() > layout.positionRecords)
                throw FileDamaged("record " + std::to_string(in.recordNumber()) +
                                  ": a place with no such slot");
            t.groupStandingsOrder(p, g) = slot;
            // Referees are taken as read, without a number or name check.
            t.groupReferees(p, g) = in.one();
        }
        for (int m = 1; m <= layout.matchSideLines / 2; ++m)
            for (int side = 1; side <= 2; ++side)
                t.groupMatchSideNames[static_cast<std::size_t>(m)][static_cast<std::size_t>(side)][g] =
                    in.one();
    }
    // The stored lists are rebuilt from nothing, exactly refereeLists of them, each with a count
    // of at most maxPlayers.
    staged.refereeLists.assign(static_cast<std::size_t>(layout.refereeLists), {});
    for (auto& list : staged.refereeLists) {
        const int items = in.count(0, t.capacity.maxPlayers);
        for (int i = 0; i < items; ++i)
            list.push_back(in.one().text());
    }
    // At most 64 final-stage players, and at most the group size qualifying from each group.
    t.finalStagePlayerCount = in.count(0, 64);
    t.qualifiedPerGroup = in.count(0, layout.groupSize);
    for (int level = layout.firstLevel; level < 5; ++level)
        *t.matchCountAt(level) = in.count(0, t.roundAt(level)->size());
    // Only a code from 0 to 2 reaches the cast.
    t.finalStageDefinition = static_cast<FinalStageDefinition>(in.count(0, 2));
    for (int level = layout.firstLevel; level < 5; ++level) {
        auto& r = *t.roundAt(level);
        for (int i = 1; i <= *t.matchCountAt(level); ++i)
            for (auto* c : {&r.side1SourceGroups, &r.side1SourcePositions, &r.side2SourceGroups,
                            &r.side2SourcePositions})
                (*c)[i] = in.one();
    }
    for (int level = layout.firstLevel; level < 5; ++level)
        for (int i = 1; i <= *t.matchCountAt(level); ++i)
            readMatchRecords(in, *t.roundAt(level), i);
    readFinalRecords(in, t.finalMatch);
    for (int g = 1; g <= groups; ++g) {
        t.groupSwap12Flags[g] = numeric(in);
        t.groupSwap23Flags[g] = numeric(in);
        t.groupSwap34Flags[g] = numeric(in);
    }
    // The ties must be read before settleGroupCounts, and checked only after it, because the group
    // sizes are known only then.
    const bool tiesWritten = readSettledTies(in, t, layout.positionRecords);
    settleGroupCounts(t, layout);
    checkGroupsNameCompetitors(t, layout);
    if (tiesWritten)
        checkSettledTies(t);
    else
        groups::settleTiesOfFlags(t);
}

void settleGroupCounts(TournamentState& t, const GroupFileLayout& layout) {
    const int n = t.playerCount;
    // Rounds up: 10 players in groups of 3 give (10 + 2) / 3 = 4 groups.
    const int byPlayers = (n + layout.groupSize - 1) / layout.groupSize;
    // A heat composed with groups of 4 keeps them when the director leaves the guidelines while it runs.
    const groups::Composition mixed = groups::composeHeat(layout.heat, n, true).composition;
    // The counts read equal the heat's composition for this player count, and that composition has
    // groups of 4, so the counts are kept as a mixed heat.
    const bool mixedHeat = mixed.groupsOf4Count > 0 && t.groupsOf3Count == mixed.groupsOf3Count &&
                           t.groupsOf4Count == mixed.groupsOf4Count;
    // Sizes 4 and 5 always count by players. Groups of 3 under FistfGuidelines, or in a mixed
    // heat, sum the two counts read. Otherwise, Open groups of 3 become all groups of 3 by
    // players, and Veteran groups of 3 keep the count read.
    if (layout.groupCountFromPlayersAlways) {
        t.groupCount = byPlayers;
        // Groups of 5 come in one size: no count of groups of 3 or 4 is left from an earlier heat.
        if (layout.groupSize == 5) t.groupsOf3Count = t.groupsOf4Count = 0;
    } else if (t.finalStageDefinition == FinalStageDefinition::FistfGuidelines || mixedHeat) {
        t.groupCount = t.groupsOf3Count + t.groupsOf4Count;
    } else if (!layout.groupCountAsReadWithoutFistf) {
        t.groupCount = byPlayers;
        t.groupsOf3Count = byPlayers;
        t.groupsOf4Count = 0;
    }
    if (t.groupCount > t.capacity.maxGroups)
        throw FileDamaged(std::to_string(n) + " competitors make more groups than the tournament holds");
    // A groups-of-4 window opens on the first group of 4: it must be one of the groups.
    if (layout.groupSize == 4 && t.groupCount > 0 && t.groupsOf3Count >= t.groupCount)
        throw FileDamaged("no group of 4 after the groups of 3");
    // This overwrites the formula code readGroupFile read, using the layout's group size.
    t.tournamentFormula = layout.groupSize == 5   ? TournamentFormula::GroupsOf5
                          : layout.groupSize == 4 ? TournamentFormula::GroupsOf4
                                                  : TournamentFormula::GroupsOf3;
}

void checkGroupsNameCompetitors(const TournamentState& t, const GroupFileLayout& layout) {
    // The Consolation keeps its competitors as their names alone, in ranking order.
    const state::Cells& list = layout.namesOnlyHead ? t.rankedNames : t.playerNames;
    std::unordered_set<std::string> competitors;
    // Only entries 1 to playerCount count; names past the player count in base are ignored.
    for (int i = 1; i <= t.playerCount; ++i)
        competitors.insert(list[i].text());
    groups::everyNameInGroups(t, groups::GroupNames::MembersAndMatchSides,
                              [&competitors](int g, const std::string& name) {
                                  if (competitors.count(name) == 0)
                                      throw FileDamaged("group " + std::to_string(g) + " names \"" + name +
                                                        "\", who is not in the list");
                                  return true;
                              });
}

std::string writeGroupFile(const TournamentState& t, const GroupFileLayout& layout,
                           const StoredRefereeLists& lists) {
    // The head, then the formula code, then the sections: the same order readGroupFile takes them
    // in.
    RecordWriter out;
    writeCompetitorBlock(out, t);
    out.number(state::code(t.tournamentFormula));
    writeGroupSections(out, t, layout, lists);
    return out.bytes();
}

StagedTournament readGroupFile(std::string_view bytes, const GroupFileLayout& layout,
                               const TournamentState& base) {
    // Only the copy changes, so a FileDamaged leaves base as it was. Levels before firstLevel keep
    // base's values.
    StagedTournament staged{base, {}};
    RecordReader in(bytes);
    readCompetitorBlock(in, staged.state);
    // Any code from 0 to 6 passes here, but settleGroupCounts later replaces it from the layout.
    staged.state.tournamentFormula = static_cast<TournamentFormula>(in.count(0, 6));
    readGroupSections(in, staged, layout);
    return staged;
}

} // namespace korvel::files

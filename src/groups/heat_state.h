#pragma once

// The group rules read from and written into a tournament's group table: shared by the group windows of
// every size, which keep no copy of a group of their own.

#include "groups/composition.h"
#include "groups/draw.h"
#include "groups/group_matches.h"
#include "groups/next_stage.h"
#include "groups/standings.h"
#include "state/tournament_state.h"

#include <functional>
#include <string>
#include <vector>

namespace korvel::groups {

void writeComposition(state::TournamentState& t, const Composition& composition);
Composition compositionOf(const state::TournamentState& t);

// The round sizes and the pairing cells of a FISTF row, from firstRound (the earliest round the
// tournament has) on; a group cell holds a number, a round letter a text. Cells past a round's size are
// left alone.
void writeFistfRow(state::TournamentState& t, const FistfRow& row, Round firstRound);

// Blanks the whole group table (every slot, score cell, statistic, place, referee, match side and
// exchange flag), the match arrays of the knock-out rounds from firstRound on and the final; the
// pairing cells of those rounds too unless keepDefinitions.
void clearHeat(state::TournamentState& t, Round firstRound, bool keepDefinitions);

// Slots 1..4 (1..5 in a groups-of-5 heat) of every group, [g - 1] for group g, with the match sides of its
// size.
void writeGroups(state::TournamentState& t, const std::vector<SlotNames>& groups,
                 const Composition& composition);
void writeReferees(state::TournamentState& t, const std::vector<GroupReferees>& referees);

// The names of slots 1..5 of a group, "" for an empty slot.
SlotNames slotNames(const state::TournamentState& t, int group);
// The sides of match m of a group as its match-side arrays hold them.
MatchSides storedMatchSides(const state::TournamentState& t, int group, int match);
void storeMatchSide(state::TournamentState& t, int group, int match, int side, const std::string& name);

// Everything the standings of a group of groupSize players depend on, from the state, the director's
// settled ties and the group's flags among them; the five-goal option lives on the window that asks.
StandingsInput standingsInput(const state::TournamentState& t, int group, int groupSize, bool fiveGoalCap);
// Statistics of slots, order of places and settled ties as `computeStandings` or "Modify final
// standings" left them.
void storeStandings(state::TournamentState& t, int group, const Standings& standings);
void storeExchanges(state::TournamentState& t, int group, const ExchangeFlags& flags);
// Forgets the director's exchanges of the group: its flags and its settled ties.
void clearExchanges(state::TournamentState& t, int group);
// A tournament read from a file that kept the exchange flags alone: every group's settled ties become
// those its flags make. The stored orders stand until their groups are counted again.
void settleTiesOfFlags(state::TournamentState& t);

// Every group 1..groupCount as "Go to the next stage" checks it: a group of 4 with its six matches.
std::vector<GateGroup> gateGroups(const state::TournamentState& t);

enum class GroupNames {
    Members,              // the players of slots 1..5
    MembersAndMatchSides, // and the sides of matches 1..10
};

// Calls visit(group, name) for every name but "" that groups 1..groupCount hold, stopping at the first
// visit that returns false; false then.
bool everyNameInGroups(const state::TournamentState& t, GroupNames which,
                       const std::function<bool(int group, const std::string& name)>& visit);

// The player at a place of a group's final standings, "" when the place holds no slot.
std::string playerAtPlace(const state::TournamentState& t, int group, int place);

} // namespace korvel::groups

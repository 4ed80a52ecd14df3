#pragma once

#include <string_view>

#include "knockout/knockout_types.h"

namespace korvel::knockout {

// The page's two lists at set-up after a group stage of 16 or fewer finalists: the first of every group
// in group order and, with two qualified per group, the second of every group.
PlayerLists groupPlayerLists(const GroupTable& groups, int qualifiedPerGroup);
// The lists at set-up after the 16th finals: side 1 then side 2 of 8th finals 1-8 in list 1.
PlayerLists eighthFinalPlayerLists(const Bracket& bracket);

enum class AutomaticStatus {
    Done,
    NeedsConfirmation, // the first match of the first round shows a name: ask, then call with confirmed
    Predefined,
    DirectElimination,
    OneQualified,
    NotFirstTurn, // more than 16 finalists
    NothingToPair,
};

// "Automatic calculation of the matches": the first round of the page crosses neighbouring groups (first
// of one against second of the next and the other way round), the last groups in the first round and
// the first groups straight into the round after it. Every name from the first round to the final is
// emptied first; scores, marks and referees stay. Four finalists are crossed in the semifinals and two
// (one group) meet in the final. `pageRound` is the earliest round of the page that asks: a tournament
// whose first round comes before it is refused (NotFirstTurn).
AutomaticStatus automaticCalculation(Bracket& bracket, const GroupTable& groups, bool directElimination,
                                     int qualifiedPerGroup, bool confirmed,
                                     Level pageRound = Level::EighthFinal);
std::string_view automaticMessage(AutomaticStatus status);

enum class ListUpdateStatus {
    Done,
    Predefined,
    ResultsMissing, // a match of the round has not both regulation scores
    NothingToDo,    // the lists hold 4 or fewer, or more than 16 players
};

struct ListUpdateResult {
    ListUpdateStatus status = ListUpdateStatus::NothingToDo;
    Level round = Level::Final; // the round whose losers were looked for
};

// "Bring the lists on the left up to date": removes the losers of the round the lists hold (9-16 players
// the 8th finals, 5-8 the quarter-finals) from both lists, then moves list 2 to the end of list 1.
ListUpdateResult updateLists(const Bracket& bracket, PlayerLists& lists);
std::string_view listUpdateMessage(const ListUpdateResult& result, bool veteranPage);

} // namespace korvel::knockout

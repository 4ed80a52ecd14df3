/*
 * Derives the knock-out pages' two player lists and fills the first round automatically. The lists
 * come either from the group table (group winners, then runners-up) or from the names seated in
 * the eighth finals. automaticCalculation crosses each group's first with the next group's second.
 * It writes the names straight into the bracket's slots, after a chain of refusals and a
 * confirmation check. updateLists removes the losers of a finished round from the lists and merges
 * them into list 1. The message functions turn each status into its text, or "" when nothing is to
 * be said.
 */
#include "knockout/pairing_aids.h"

#include <algorithm>
#include <optional>
#include <string>

#include "knockout/bracket_draws.h"
#include "knockout/match_rules.h"
#include "knockout/round_ladder.h"

namespace korvel::knockout {
namespace {

// Removes every copy of `name`, not only the first.
void removeAll(std::vector<std::string>& list, const std::string& name) {
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
}

} // namespace

// Groups are numbered from 1. A group whose first or second name is empty adds nobody, so a list
// can be shorter than the group count. List 2 stays empty unless two qualify per group.
PlayerLists groupPlayerLists(const GroupTable& groups, int qualifiedPerGroup) {
    PlayerLists lists;
    int count = static_cast<int>(groups.groups.size());
    for (int g = 1; g <= count; ++g) {
        std::string first = groupPlayer(groups, g, 1);
        if (!first.empty()) lists.list1.push_back(first);
        std::string second = groupPlayer(groups, g, 2);
        if (qualifiedPerGroup == 2 && !second.empty()) lists.list2.push_back(second);
    }
    return lists;
}

PlayerLists eighthFinalPlayerLists(const Bracket& bracket) {
    PlayerLists lists;
    // Names are collected in match order, side 1 before side 2, skipping empty seats. List 2 is
    // left empty.
    for (const Match& match : bracket.round(Level::EighthFinal).matches) {
        for (const std::string* name : {&match.side1Name, &match.side2Name})
            if (!name->empty()) lists.list1.push_back(*name);
    }
    return lists;
}

AutomaticStatus automaticCalculation(Bracket& bracket, const GroupTable& groups, bool directElimination,
                                     int qualifiedPerGroup, bool confirmed, Level pageRound) {
    // The refusals are checked in this order, so a predefined bracket is reported before any other
    // reason.
    if (isPredefined(bracket.definition)) return AutomaticStatus::Predefined;
    if (directElimination) return AutomaticStatus::DirectElimination;
    if (qualifiedPerGroup == 1) return AutomaticStatus::OneQualified;
    auto ladder = roundLadder(bracket.finalists);
    // Also refuses when the page's round comes after the ladder's first round, since only the
    // first turn may be paired automatically.
    if (bracket.finalists > kMaxFinalists ||
        (ladder && levelIndex(ladder->firstRound) < levelIndex(pageRound)))
        return AutomaticStatus::NotFirstTurn;
    if (!ladder) return AutomaticStatus::NothingToPair;
    const std::optional<Level> first = ladder->firstRound;
    // Only slot 1 of match 1 is checked for a previous pairing. With `confirmed` set, existing
    // names are overwritten without asking.
    if (!confirmed && slotTaken(bracket, {*first, 1, 1})) return AutomaticStatus::NeedsConfirmation;

    emptyNamesFrom(bracket, *first, Sides::Both);
    auto firstOf = [&](int g) { return groupPlayer(groups, g, 1); };
    auto secondOf = [&](int g) { return groupPlayer(groups, g, 2); };
    auto seat = [&](Level level, int match, int side, const std::string& name) {
        // A slot that slotName cannot find is skipped silently.
        if (std::string* slot = slotName(bracket, {level, match, side})) *slot = name;
    };
    // With only a final, group 1's first meets group 1's second.
    if (*first == Level::Final) {
        seat(Level::Final, 1, 1, firstOf(1));
        seat(Level::Final, 1, 2, secondOf(1));
        return AutomaticStatus::Done;
    }
    Level next = *nextLevel(*first);
    int c = playedMatchCount(bracket, *first);
    // Example: 6 groups and 2 played first-round matches give direct = 4. Groups 5 and 6 play
    // first: 1st of 5 v 2nd of 6 and 1st of 6 v 2nd of 5. Groups 1 to 4 go straight into the next
    // round: 1v2nd2, 1st2 v 2nd1, 1st3 v 2nd4, 1st4 v 2nd3.
    int direct = static_cast<int>(groups.groups.size()) - c; // groups 1..direct skip the first round
    // Matches are filled in pairs. With an odd count the last match is left without names.
    for (int j = 1; j + 1 <= c; j += 2) {
        int a = direct + j;
        seat(*first, j, 1, firstOf(a));
        seat(*first, j, 2, secondOf(a + 1));
        seat(*first, j + 1, 1, firstOf(a + 1));
        seat(*first, j + 1, 2, secondOf(a));
    }
    for (int j = 1; j <= direct; j += 2) {
        if (j < direct) {
            seat(next, j, 1, firstOf(j));
            seat(next, j, 2, secondOf(j + 1));
            seat(next, j + 1, 1, firstOf(j + 1));
            seat(next, j + 1, 2, secondOf(j));
        } else {
            // The last direct group has no partner: its two meet barrage winners.
            seat(next, j, 1, firstOf(j));
            // The other side of matches j and j+1 stays empty for the first round's winners.
            seat(next, j + 1, 2, secondOf(j));
        }
    }
    return AutomaticStatus::Done;
}

std::string_view automaticMessage(AutomaticStatus status) {
    switch (status) {
    case AutomaticStatus::Predefined:
        return kPredefinedRefusalText;
    case AutomaticStatus::DirectElimination:
        return "This operation is not valid for the tournament with direct elimination. You can only make "
               "the "
               "draw of the list 1 with the appropriate command button.";
    case AutomaticStatus::OneQualified:
        return "This operation is valid in case of there are two qualified for group because it cross the "
               "first "
               "of a group with the second of another group.";
    case AutomaticStatus::NotFirstTurn:
        return "This is not the first turn of the final stage. This option is not valid.";
    default:
        // Done, NothingToPair and NeedsConfirmation have no text.
        return "";
    }
}

ListUpdateResult updateLists(const Bracket& bracket, PlayerLists& lists) {
    if (isPredefined(bracket.definition)) return {ListUpdateStatus::Predefined};
    // The round is chosen from the total number of listed players. Only the eighth and quarter
    // finals are handled.
    auto round = bracketPageFirstRound(static_cast<int>(lists.list1.size() + lists.list2.size()));
    if (!round || (*round != Level::EighthFinal && *round != Level::QuarterFinal))
        return {ListUpdateStatus::NothingToDo};
    int count = playedMatchCount(bracket, *round);
    // Every played match must have both regulation scores before anything changes. Otherwise the
    // lists are returned untouched.
    for (int m = 1; m <= count; ++m)
        if (!hasBothRegulationScores(*bracket.match(*round, m)))
            return {ListUpdateStatus::ResultsMissing, *round};
    for (int m = 1; m <= count; ++m) {
        // An undecided (level) match has no loser and removes nobody.
        std::string loser = decideMatch(*bracket.match(*round, m)).loser;
        if (loser.empty()) continue;
        removeAll(lists.list1, loser);
        removeAll(lists.list2, loser);
    }
    // After the losers are removed, the survivors of list 2 are appended to list 1 and list 2 is
    // emptied, ready for a list-1 draw.
    lists.list1.insert(lists.list1.end(), lists.list2.begin(), lists.list2.end());
    lists.list2.clear();
    return {ListUpdateStatus::Done, *round};
}

std::string_view listUpdateMessage(const ListUpdateResult& result, bool veteranPage) {
    if (result.status == ListUpdateStatus::Predefined) return kPredefinedRefusalText;
    // Only Predefined and ResultsMissing produce text. veteranPage selects the Italian wording,
    // and any round other than the eighth finals gets the quarter-final text.
    if (result.status != ListUpdateStatus::ResultsMissing) return "";
    if (result.round == Level::EighthFinal)
        return veteranPage
                   ? "Non tutti i risultati degli Ottavi di finale sono stati inseriti. Completa i risultati "
                     "e poi aggiorna la tabella per sorteggiare le partite dei Quarti."
                   : "The results of 8th finals are not all inserted. Complete the results and then bring "
                     "the lists up to date with the appropriate button for draw the matches of Quarter "
                     "finals.";
    return veteranPage
               ? "Non tutti i risultati dei Quarti di finale sono stati inseriti. Completa i risultati e poi "
                 "aggiorna la tabella per sorteggiare le partite delle Semifinali."
               : "The results of Quarter finals are not all inserted. Complete the results and then bring "
                 "the lists up to date with the appropriate button for draw the matches of Semifinals.";
}

} // namespace korvel::knockout

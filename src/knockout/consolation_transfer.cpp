/*
 * Decides whether Open players may move into a Consolation tournament, who moves and which formula
 * the Consolation starts with. transferPageRefusal and transferLosersRound tie the command to the
 * page holding the first knock-out round. transferResultsRefusal then checks that round through
 * checkResults over its played matches. consolationList builds the list from a TransferInput in
 * Open entry order, and consolationStart picks a formula from the list's length, refusing past the
 * player caps. transferRefusalText turns any refusal into the text shown.
 */
#include "knockout/consolation_transfer.h"

#include <algorithm>
#include <set>

#include "knockout/match_rules.h"

namespace korvel::knockout {

using state::TournamentFormula;

namespace {

// Takes the loser decideMatch gives for each match. An undecided match yields an empty name and
// adds nothing, and the set keeps a name met twice only once.
std::set<std::string> losersOf(const std::vector<Match>& matches) {
    std::set<std::string> losers;
    for (const Match& m : matches) {
        std::string loser = decideMatch(m).loser;
        if (!loser.empty()) losers.insert(loser);
    }
    return losers;
}

// Only the first playedMatchCount(bracket, level) entries of the round count; later entries of the
// round's array are ignored.
std::vector<Match> playedMatches(const Bracket& bracket, Level level) {
    const auto& matches = bracket.round(level).matches;
    return {matches.begin(), matches.begin() + playedMatchCount(bracket, level)};
}

} // namespace

std::string_view transferRefusalText(TransferRefusal refusal) {
    switch (refusal) {
    case TransferRefusal::ConsolationOpen:
        return "A consolation tournament is already open. Close it before to open another.";
    case TransferRefusal::FromThirtySecondPage:
        return "To go to the consolation tournament from the page of 32th finals or, if already loaded, from "
               "menu Window.";
    case TransferRefusal::FromSixteenthPage:
        return "To go to the consolation tournament from the page of 16th finals or, if already loaded, from "
               "menu Window.";
    case TransferRefusal::ResultMissing:
        return "You have to insert all the results. It is not possible to go to the consolation tournament.";
    case TransferRefusal::LevelWithoutTiebreak:
        return "A score is in a draw, but you have to insert the information S.D. or R.S. It is not possible "
               "to go to the consolation tournament.";
    case TransferRefusal::LevelTiebreak:
        return "It is not possible there is a draw to the S.D. or R.S.";
    case TransferRefusal::TooManyPlayers:
        return "In this program for the consolation tournament it is not possible more than 64 players.";
    case TransferRefusal::TooManyForElimination:
        return "With this software for the consolation tournament with direct elimination can be maximum 32 "
               "players. The number can be 48 only with groups of 3 with one qualified for group.";
    case TransferRefusal::None:
        break;
    }
    // None, and any value the switch does not name, gives an empty text.
    return "";
}

// Example: 20 finalists after groups on the final-stage page are refused with FromSixteenthPage,
// because the 16th-finals page holds their first round. The same 20 after a direct elimination
// pass, since the final-stage page then holds the first knock-out round.
TransferRefusal transferPageRefusal(TransferPage page, int finalists, bool directElimination) {
    switch (page) {
    case TransferPage::FinalStage:
        if (finalists > 32) return TransferRefusal::FromThirtySecondPage;
        // After a direct elimination of 17 to 32 this page holds the first knock-out round.
        if (finalists > 16 && !directElimination) return TransferRefusal::FromSixteenthPage;
        return TransferRefusal::None;
    // On the 16th-finals page only more than 32 finalists after groups refuse; after a direct
    // elimination the page passes at any count.
    case TransferPage::SixteenthFinal:
        return finalists > 32 && !directElimination ? TransferRefusal::FromThirtySecondPage
                                                    : TransferRefusal::None;
    // The 32nd-finals page is never refused.
    case TransferPage::ThirtySecondFinal:
        break;
    }
    return TransferRefusal::None;
}

// On the final-stage page the first round played follows from the finalists: 12 gives the 8th
// finals, 6 the quarter-finals, and 3 or 4 the semifinals. Two or fewer meet straight in the
// final, so no round's losers are sent.
std::optional<Level> transferLosersRound(TransferPage page, int finalists) {
    switch (page) {
    case TransferPage::FinalStage:
        if (finalists > 8) return Level::EighthFinal;
        if (finalists > 4) return Level::QuarterFinal;
        if (finalists > 2) return Level::SemiFinal;
        return std::nullopt;
    case TransferPage::SixteenthFinal:
        return Level::SixteenthFinal;
    case TransferPage::ThirtySecondFinal:
        return Level::ThirtySecondFinal;
    }
    return std::nullopt;
}

TransferRefusal transferResultsRefusal(const Bracket& bracket, Level round) {
    // Only the first gap checkResults reports decides the refusal; ResultGap::None passes.
    switch (checkResults(playedMatches(bracket, round)).gap) {
    case ResultGap::Missing:
        return TransferRefusal::ResultMissing;
    case ResultGap::LevelWithoutTiebreak:
        return TransferRefusal::LevelWithoutTiebreak;
    case ResultGap::LevelTiebreak:
        return TransferRefusal::LevelTiebreak;
    case ResultGap::None:
        break;
    }
    return TransferRefusal::None;
}

// The two formats build opposite sets: after a direct elimination, who joins (listed); after
// groups, who is kept out (heldBack).
std::vector<std::string> consolationList(const TransferInput& in) {
    std::set<std::string> listed, heldBack;
    if (in.directElimination) {
        listed = losersOf(in.firstStage);
        if (in.page == TransferPage::SixteenthFinal && in.barrageLosersJoin)
            listed.merge(losersOf(playedMatches(in.bracket, Level::SixteenthFinal)));
    } else {
        // Groups run 1..size, and the first and second of each go on to the final stage, so they
        // are kept out.
        for (int g = 1; g <= static_cast<int>(in.groups.groups.size()); ++g)
            for (int place : {1, 2})
                heldBack.insert(groupPlayer(in.groups, g, place));
        auto round = transferLosersRound(in.page, in.bracket.finalists);
        // With Yes, the losers of the page's first round are taken out of heldBack and join. With
        // No, or with no such round (two finalists), heldBack stays as it is.
        if (round && in.barrageLosersJoin)
            for (const std::string& loser : losersOf(playedMatches(in.bracket, *round)))
                heldBack.erase(loser);
    }
    std::vector<std::string> list;
    // Walking competitors rather than the sets keeps Open entry order; a name listed twice in
    // competitors appears twice.
    for (const std::string& name : in.competitors) {
        bool join = in.directElimination ? listed.count(name) > 0 : heldBack.count(name) == 0;
        if (join) list.push_back(name);
    }
    return list;
}

ConsolationStart consolationStart(int players, bool withDirectElimination) {
    ConsolationStart start;
    // The 64-player cap is tested first, so 70 players with direct elimination get TooManyPlayers,
    // not TooManyForElimination.
    if (players > kMaxConsolationPlayers) {
        start.refusal = TransferRefusal::TooManyPlayers;
    } else if (withDirectElimination) {
        if (players > 32)
            start.refusal = TransferRefusal::TooManyForElimination;
        else
            start = {TransferRefusal::None, "", TournamentFormula::DirectElimination};
    } else if (players <= 24) {
        // Without direct elimination: up to 24 players take groups of 3, 25–32 groups of 4, 33–48
        // groups of 3 and 49–64 groups of 4. The last three come with an information text shown
        // before going on.
        start = {TransferRefusal::None, "", TournamentFormula::GroupsOf3};
    } else if (players <= 32) {
        start = {
            TransferRefusal::None,
            "With this software for the consolation tournament with groups of 3 and more than 24 players "
            "until 32 can be only with groups of 4.",
            TournamentFormula::GroupsOf4};
    } else if (players <= 48) {
        start = {
            TransferRefusal::None,
            "With this software for the consolation tournament with groups of 3 and more than 32 players "
            "and until 48 can be only with groups of 3 and one qualified for each group.",
            TournamentFormula::GroupsOf3};
    } else {
        start = {
            TransferRefusal::None,
            "With this software for the consolation tournament with more than 48 players can be only with "
            "groups of 4 and one qualified for each group.",
            TournamentFormula::GroupsOf4};
    }
    return start;
}

} // namespace korvel::knockout

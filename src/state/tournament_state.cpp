/*
 * Builds each tournament's arrays at the sizes its Capacity sets, blanks the group and knock-out
 * parts, and maps a ladder level to its round and its match count. ProgramState holds three
 * TournamentState instances (Open, Veteran, Consolation), and tournament() picks one by id.
 * Clearing empties cells but keeps their length, so every bound set here holds for the object's
 * whole life.
 */
#include "state/tournament_state.h"

namespace korvel::state {

KnockoutRound::KnockoutRound(int matches)
    : side1Names(matches), side2Names(matches), side1Scores(matches), side2Scores(matches),
      side1TiebreakScores(matches), side2TiebreakScores(matches), tiebreakKinds(matches), referees(matches),
      side1SourceGroups(matches), side1SourcePositions(matches), side2SourceGroups(matches),
      side2SourcePositions(matches) {}

void KnockoutRound::clearMatches() {
    for (Cells* c : {&side1Names, &side2Names, &side1Scores, &side2Scores, &side1TiebreakScores,
                     &side2TiebreakScores, &tiebreakKinds, &referees})
        c->clear();
}

void KnockoutRound::clearPairings() {
    for (Cells* c : {&side1SourceGroups, &side1SourcePositions, &side2SourceGroups, &side2SourcePositions})
        c->clear();
}

// Each Cells(n) takes indices 0..n and each Grid(a, b) takes 0..a by 0..b. For the Open capacity,
// groupScores is 103 by 65 cells, none of them allocated until written. groupSettledTies gets
// maxGroups + 1 entries so that it is indexed by group number like the grids.
TournamentState::TournamentState(Capacity cap)
    : capacity(cap), playerNames(cap.maxPlayers), playerClubs(cap.maxPlayers), playerRankings(cap.maxPlayers),
      rankedNames(cap.maxPlayers), groupMemberNames(5, cap.maxGroups), groupScores(102, cap.maxGroups),
      groupPoints(50, cap.maxGroups), groupMatchesPlayed(50, cap.maxGroups), groupWins(50, cap.maxGroups),
      groupDraws(50, cap.maxGroups), groupLosses(50, cap.maxGroups), groupGoalsFor(50, cap.maxGroups),
      groupGoalsAgainst(50, cap.maxGroups), groupStandingsOrder(50, cap.maxGroups),
      groupReferees(25, cap.maxGroups), groupSwap12Flags(cap.maxGroups), groupSwap23Flags(cap.maxGroups),
      groupSwap34Flags(cap.maxGroups), groupSettledTies(static_cast<std::size_t>(cap.maxGroups) + 1),
      thirtySecondFinal(cap.firstStageMatches), sixteenthFinal(16), eighthFinal(8), quarterFinal(4),
      semiFinal(2), firstStageSide1Names(cap.firstStageMatches), firstStageSide2Names(cap.firstStageMatches),
      firstStageList1ByeNames(cap.firstStageMatches), firstStageList2ByeNames(cap.firstStageMatches),
      firstStageQualifiedNames(cap.firstStageMatches), restingPlayers(19), turnSide1Names(25, 19),
      turnSide2Names(25, 19) {
    // The 33 side arrays are default-built with no cells, so each one is sized here to one cell
    // per group number.
    for (auto& match : groupMatchSideNames)
        for (auto& side : match)
            side = Cells(cap.maxGroups);
}

void TournamentState::clearGroupData() {
    for (Grid* g :
         {&groupMemberNames, &groupScores, &groupPoints, &groupMatchesPlayed, &groupWins, &groupDraws,
          &groupLosses, &groupGoalsFor, &groupGoalsAgainst, &groupStandingsOrder, &groupReferees})
        g->clear();
    for (auto& match : groupMatchSideNames)
        for (auto& side : match)
            side.clear();
    // No exchange yet: the flags are the number 0, which a saved file writes as such.
    for (Cells* flags : {&groupSwap12Flags, &groupSwap23Flags, &groupSwap34Flags}) {
        flags->clear();
        // Writing the 0s allocates each flags array from index 1 up; index 0 stays empty.
        for (int g = 1; g <= flags->upper(); ++g)
            (*flags)[g] = 0;
    }
    for (SettledTies& ties : groupSettledTies)
        ties.clear();
}

KnockoutRound* TournamentState::roundAt(int level) {
    KnockoutRound* rounds[] = {&thirtySecondFinal, &sixteenthFinal, &eighthFinal, &quarterFinal, &semiFinal};
    return level >= 0 && level < 5 ? rounds[level] : nullptr;
}

const KnockoutRound* TournamentState::roundAt(int level) const {
    // Reuses the non-const lookup, which only takes addresses, so no member is changed through the
    // cast.
    return const_cast<TournamentState*>(this)->roundAt(level);
}

int* TournamentState::matchCountAt(int level) {
    int* counts[] = {&thirtySecondFinalMatchCount, &sixteenthFinalMatchCount, &eighthFinalMatchCount,
                     &quarterFinalMatchCount, &semiFinalMatchCount};
    return level >= 0 && level < 5 ? counts[level] : nullptr;
}

int TournamentState::matchCountAt(int level) const {
    const int* count = const_cast<TournamentState*>(this)->matchCountAt(level);
    // An out-of-range level reads as 0 matches, where the non-const version gives null.
    return count ? *count : 0;
}

void TournamentState::clearKnockout() {
    // Only the match cells are blanked (clearMatches), so each round's predefined pairing stays.
    for (KnockoutRound* r : {&thirtySecondFinal, &sixteenthFinal, &eighthFinal, &quarterFinal, &semiFinal})
        r->clearMatches();
    finalMatch.clear();
}

ProgramState::ProgramState()
    : open(Capacity::open()), veteran(Capacity::veteran()), consolation(Capacity::consolation()) {}

TournamentState& ProgramState::tournament(TournamentId id) {
    // Any id other than Veteran or Consolation, None included, gives the Open tournament.
    return ofTournament(id, open, veteran, consolation);
}

} // namespace korvel::state

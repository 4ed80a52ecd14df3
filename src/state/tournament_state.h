#pragma once

#include "state/codes.h"
#include "state/settled_ties.h"
#include "state/state_arrays.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::state {

// Sizes of one tournament's copy of the state.
struct Capacity {
    int maxPlayers;        // competitor list bound: Open 320, Veteran and Consolation 64
    int maxGroups;         // group bound: Open 64, Veteran and Consolation 16
    int firstStageMatches; // direct-elimination first stage and 32nd-final result arrays: 32 (Consolation 16)

    static Capacity open() { return {320, 64, 32}; }
    static Capacity veteran() { return {64, 16, 32}; }
    static Capacity consolation() { return {64, 16, 16}; }
};

// One knock-out round: a match is the same index in the parallel arrays.
struct KnockoutRound {
    explicit KnockoutRound(int matches = 0);

    int size() const { return side1Names.upper(); }
    // Blanks the matches: names, scores, tie-breaks, referees. The pairing cells stay.
    void clearMatches();
    void clearPairings();

    Cells side1Names, side2Names;                   // "" = not placed yet
    Cells side1Scores, side2Scores;                 // regulation goals as typed, "" = not entered
    Cells side1TiebreakScores, side2TiebreakScores; // S.D. or R.S. scores as typed
    Cells tiebreakKinds;                            // TiebreakKind text
    Cells referees;                                 // referee's name
    // Predefined pairing of each side: a group number and a place, or a round letter and a match number.
    Cells side1SourceGroups, side1SourcePositions, side2SourceGroups, side2SourcePositions;
};

// The final: single values with the same meaning as a round's cells.
struct FinalMatch {
    StateValue side1Name, side2Name, side1Score, side2Score, side1TiebreakScore, side2TiebreakScore,
        tiebreakKind, referee;
    void clear() { *this = FinalMatch(); }
};

// The state of one tournament. The Open, Veteran and Consolation tournaments are three instances; the
// parts a tournament does not use stay empty.
struct TournamentState {
    explicit TournamentState(Capacity capacity);

    Capacity capacity;

    // Stage codes.
    TournamentKind tournamentKind = TournamentKind::None;
    int currentWindow = 0; // StageWindow (Open, Veteran) or ConsolationStageWindow (Consolation)

    // The full path of the tournament's current file, shared by its list and its tournament file: Save
    // writes into it unasked when it ends in the kind's extension. Each tournament has its own, so that
    // one tournament's Save never writes over another's file.
    std::string currentFilePath;

    // Competitor list, entries 1..playerCount.
    int playerCount = 0;
    Cells playerNames, playerClubs, playerRankings;
    Cells rankedNames; // the same players in ranking order
    // The order the general-data window shows the list in (registration::ListOrder: 0 ranking, 1 name,
    // 2 club, 3 insertion order); kept here so File Print follows it after the window has closed. Not
    // written to the tournament files.
    int listOrder = 0;
    int playerListUnsaved = 0;
    int manualGroupsFlag = 0;

    // Formula and final-stage settings.
    TournamentFormula tournamentFormula = TournamentFormula::None;
    int qualifiedPerGroup = 0;
    FinalStageDefinition finalStageDefinition = FinalStageDefinition::None;
    int finalStagePlayerCount = 0;
    int thirtySecondFinalMatchCount = 0;
    int sixteenthFinalMatchCount = 0;
    int eighthFinalMatchCount = 0;
    int quarterFinalMatchCount = 0;
    int semiFinalMatchCount = 0;

    // Group stage: slot s / score cell c / place p of group g.
    int groupCount = 0;
    int groupsOf3Count = 0;
    int groupsOf4Count = 0;
    Grid groupMemberNames; // [slot 0..5, group]
    Grid groupScores;      // [ScoreCell 0..102, group] as typed
    Grid groupPoints, groupMatchesPlayed, groupWins, groupDraws, groupLosses, groupGoalsFor,
        groupGoalsAgainst;    // [slot 0..50, group]
    Grid groupStandingsOrder; // [place 0..50, group] = slot
    Grid groupReferees;       // [match 0..25, group]
    // groupMatchSideNames[m][s][g]: player on side s of match m (1..10) of group g.
    std::array<std::array<Cells, 3>, 11> groupMatchSideNames;
    Cells groupSwap12Flags, groupSwap23Flags, groupSwap34Flags;
    // [group]: the ties the director settled, in the order he settled them. The group files write them
    // after the flags; a file written before they did is read by its flags.
    std::vector<SettledTies> groupSettledTies;

    // Knock-out rounds.
    KnockoutRound thirtySecondFinal, sixteenthFinal, eighthFinal, quarterFinal, semiFinal;
    FinalMatch finalMatch;

    // Direct elimination, first stage (results in thirtySecondFinal).
    int firstStageMatchCount = 0;
    Cells firstStageSide1Names, firstStageSide2Names;
    Cells firstStageList1ByeNames, firstStageList2ByeNames;
    Cells firstStageQualifiedNames;

    // Single group and Switzerland formula (Open only).
    int matchesPerTurn = 0;
    int turnCount = 0;
    int turnsGenerated = 0;
    Cells restingPlayers;                // [turn 0..19]
    Grid turnSide1Names, turnSide2Names; // [match 0..25, turn 0..19]

    // The knock-out rounds by their place in the ladder: 0 the 32nd finals .. 4 the semifinals; null for
    // anything else (the final has single values).
    KnockoutRound* roundAt(int level);
    const KnockoutRound* roundAt(int level) const;
    int* matchCountAt(int level);
    int matchCountAt(int level) const;

    // Blanks the group data: members, scores, statistics, standings, referees, match sides, settled
    // ties; every exchange flag becomes 0.
    void clearGroupData();
    // Blanks every knock-out match, the final's too; the rounds' pairing cells stay.
    void clearKnockout();
};

// The program-wide values and the three tournaments.
struct ProgramState {
    ProgramState();

    TournamentId activeTournament = TournamentId::None;
    int loadingFlag = 0;
    std::string lineBreak;
    BarrageLosersChoice barrageLosersChoice = BarrageLosersChoice::NotAsked;

    TournamentState open;
    TournamentState veteran;
    TournamentState consolation;

    TournamentState& tournament(TournamentId id);
};

} // namespace korvel::state

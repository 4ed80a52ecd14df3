/*
 * Writes and reads the direct-elimination sections. For .edi and .eve the competitor block and
 * formula come first, then a header of counts, the first stage with its results, referees and
 * byes, and every later round up to the final. Each reader consumes records in exactly its
 * writer's order. Consolation files use the two section wrappers, which start the rounds one level
 * later and check the competitor count against the list already read.
 */
#include "files/elimination_file.h"

#include "files/competitor_list_file.h"

#include <algorithm>

namespace korvel::files {

using state::FinalStageDefinition;
using state::TournamentFormula;
using state::TournamentState;

// Gives the largest power of two below players, capped at 32, or 0 for two or fewer; a Consolation
// above 32 gives 0. Example: 20 gives 16, 16 gives 8, and 40 gives 32, or 0 for Consolation.
int qualifiedNameCount(int players, bool consolation) {
    if (players > 32) return consolation ? 0 : 32;
    if (players > 16) return 16;
    if (players > 8) return 8;
    if (players > 4) return 4;
    if (players > 2) return 2;
    return 0;
}

int storedQualifiedCount(const TournamentState& t, bool consolation) {
    return qualifiedNameCount(consolation ? t.playerCount : t.finalStagePlayerCount, consolation);
}

namespace {

// The first stage and its byes, from the qualified names to the bye pairs.
void writeFirstStage(RecordWriter& out, const TournamentState& t, int qualified,
                     const EliminationPageLists& page) {
    for (int i = 1; i <= qualified; ++i)
        out.record({t.firstStageQualifiedNames[i]});
    const int m = t.firstStageMatchCount;
    for (int i = 1; i <= m; ++i)
        out.record({t.firstStageSide1Names[i], t.firstStageSide2Names[i]});
    for (int i = 1; i <= m; ++i)
        writeResultRecords(out, t.thirtySecondFinal, i);
    // The referee count precedes the names so the reader knows how many records follow. list1Count
    // is written whole, then only the pairs past the m matches. Example: list1Count 10 with 6
    // matches writes 4 bye pairs.
    out.number(static_cast<long>(page.referees.size()));
    for (const auto& name : page.referees)
        out.text(name);
    out.number(page.list1Count);
    for (int i = 1; i <= page.list1Count - m; ++i)
        out.record({t.firstStageList1ByeNames[i], t.firstStageList2ByeNames[i]});
}

// Cells past the counts read are emptied: they belong to no first stage of this file.
void clearFrom(state::Cells& cells, int first) {
    // Never starts below index 1, so a first index of zero or less clears the whole array.
    for (int i = std::max(first, 1); i <= cells.upper(); ++i)
        cells.clear(i);
}

void readFirstStage(RecordReader& in, StagedTournament& staged, int qualified) {
    TournamentState& t = staged.state;
    for (int i = 1; i <= qualified; ++i)
        t.firstStageQualifiedNames[i] = in.one();
    // Cells past the count are emptied so nothing of base survives beside the file's values.
    clearFrom(t.firstStageQualifiedNames, qualified + 1);
    const int m = t.firstStageMatchCount;
    for (int i = 1; i <= m; ++i) {
        auto pair = in.next(2);
        t.firstStageSide1Names[i] = pair[0];
        t.firstStageSide2Names[i] = pair[1];
    }
    auto& r = t.thirtySecondFinal;
    for (int i = 1; i <= m; ++i)
        readResultRecords(in, r, i);
    // Each name and result array is cleared past m, the match count readSections took from the
    // header.
    for (state::Cells* cells : {&t.firstStageSide1Names, &t.firstStageSide2Names})
        clearFrom(*cells, m + 1);
    for (state::Cells* cells :
         {&r.side1Names, &r.side2Names, &r.side1Scores, &r.side2Scores, &r.side1TiebreakScores,
          &r.side2TiebreakScores, &r.tiebreakKinds, &r.referees})
        clearFrom(*cells, m + 1);
    // The staged tournament ends with exactly one referee list, the page's.
    staged.refereeLists.assign(1, {});
    const int referees = in.count(0, t.capacity.maxPlayers);
    for (int i = 0; i < referees; ++i)
        staged.refereeLists[0].push_back(in.one().text());
    const int list1 = in.count(0, t.capacity.maxPlayers);
    const int byes = list1 - m;
    // A list1 below m gives a negative bye count: no pairs are read and every bye cell is cleared.
    // More byes than the cells hold throw.
    if (byes > t.firstStageList1ByeNames.upper())
        throw FileDamaged("record " + std::to_string(in.recordNumber()) + ": more byes than the stage holds");
    for (int i = 1; i <= byes; ++i) {
        auto pair = in.next(2);
        t.firstStageList1ByeNames[i] = pair[0];
        t.firstStageList2ByeNames[i] = pair[1];
    }
    for (state::Cells* cells : {&t.firstStageList1ByeNames, &t.firstStageList2ByeNames})
        clearFrom(*cells, std::max(byes, 0) + 1);
}

void writeRounds(RecordWriter& out, const TournamentState& t, int firstLevel) {
    // Levels firstLevel to 4 in order, each with its stored match count, then the final;
    // readRounds consumes them in the same order.
    for (int level = firstLevel; level < 5; ++level)
        for (int i = 1; i <= t.matchCountAt(level); ++i)
            writeMatchRecords(out, *t.roundAt(level), i);
    writeFinalRecords(out, t.finalMatch);
}

void readRounds(RecordReader& in, TournamentState& t, int firstLevel) {
    for (int level = firstLevel; level < 5; ++level)
        for (int i = 1; i <= *t.matchCountAt(level); ++i)
            readMatchRecords(in, *t.roundAt(level), i);
    readFinalRecords(in, t.finalMatch);
}

// The round sizes after the first stage, from the 16th finals (Open, Veteran) or the 8th (Consolation).
void readRoundCounts(RecordReader& in, TournamentState& t, int firstLevel) {
    // Levels under firstLevel are zeroed, so a Consolation read has no 16th finals. Each stored
    // count is bounded by its round's size.
    for (int level = 0; level < firstLevel; ++level)
        *t.matchCountAt(level) = 0;
    for (int level = firstLevel; level < 5; ++level)
        *t.matchCountAt(level) = in.count(0, t.roundAt(level)->size());
}

// The header after the formula, the first stage and the later rounds. A Consolation header opens with
// its competitors where the others have their finalists, and has no 16th finals.
void writeSections(RecordWriter& out, const TournamentState& t, const EliminationPageLists& page,
                   bool consolation) {
    const int players = consolation ? t.playerCount : t.finalStagePlayerCount;
    const int firstLevel = consolation ? 2 : 1;
    // This header order, with competitors or finalists first and the final-stage code last, is the
    // order readSections reads.
    out.number(players);
    out.number(t.qualifiedPerGroup);
    out.number(t.firstStageMatchCount);
    for (int level = firstLevel; level < 5; ++level)
        out.number(t.matchCountAt(level));
    out.number(state::code(t.finalStageDefinition));
    // Example: a Consolation of 12 competitors writes 8 qualified names; an Open of 40 finalists
    // writes 32.
    writeFirstStage(out, t, storedQualifiedCount(t, consolation), page);
    writeRounds(out, t, firstLevel);
}

void readSections(RecordReader& in, StagedTournament& staged, bool consolation) {
    TournamentState& t = staged.state;
    const int firstLevel = consolation ? 2 : 1;
    // Open and Veteran allow two finalists per first-stage match. Consolation is bounded by
    // capacity and must equal the competitor count just read.
    const int players = in.count(0, consolation ? t.capacity.maxPlayers : 2 * t.capacity.firstStageMatches);
    if (consolation && players != t.playerCount)
        throw FileDamaged("record " + std::to_string(in.recordNumber()) +
                          ": a competitor count other than the list's");
    // The Consolation file keeps no finalists: until its first stage is complete they are its
    // competitors, as the page's own set-up has them.
    t.finalStagePlayerCount = players;
    t.qualifiedPerGroup = in.count(0, 2);
    t.firstStageMatchCount = in.count(0, t.capacity.firstStageMatches);
    readRoundCounts(in, t, firstLevel);
    t.finalStageDefinition = static_cast<FinalStageDefinition>(in.count(0, 2));
    readFirstStage(in, staged, qualifiedNameCount(players, consolation));
    readRounds(in, t, firstLevel);
}

} // namespace

std::string writeEliminationFile(const TournamentState& t, const EliminationPageLists& page) {
    RecordWriter out;
    writeCompetitorBlock(out, t);
    out.number(state::code(t.tournamentFormula));
    writeSections(out, t, page, false);
    return out.bytes();
}

StagedTournament readEliminationFile(std::string_view bytes, const TournamentState& base) {
    StagedTournament staged{base, {}};
    RecordReader in(bytes);
    readCompetitorBlock(in, staged.state);
    in.count(0, 6); // the formula as saved; the stage read is a direct elimination whatever it says
    staged.state.tournamentFormula = TournamentFormula::DirectElimination;
    readSections(in, staged, false);
    return staged;
}

void writeConsolationEliminationSections(RecordWriter& out, const TournamentState& t,
                                         const EliminationPageLists& page) {
    writeSections(out, t, page, true);
}

void readConsolationEliminationSections(RecordReader& in, StagedTournament& staged) {
    readSections(in, staged, true);
}

} // namespace korvel::files

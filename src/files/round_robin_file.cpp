#include "files/round_robin_file.h"

#include "files/competitor_list_file.h"
#include "roundrobin/turns.h"

#include <algorithm>

namespace korvel::files {

using roundrobin::TurnTableLayout;
using state::TournamentState;

namespace {

constexpr int kMaxSwissTurns = 6;

TurnTableLayout layoutOf(bool swiss) {
    return swiss ? roundrobin::kSwissLayout : roundrobin::kSingleGroupLayout;
}

void writeTurnRecords(RecordWriter& out, const TournamentState& t, int turn, TurnTableLayout layout) {
    out.record({t.restingPlayers[turn]});
    for (int k = 1; k <= t.matchesPerTurn; ++k) {
        out.record({t.turnSide1Names(k, turn), t.turnSide2Names(k, turn)});
        out.record({t.groupScores(k, turn), t.groupScores(k + layout.side2ScoreOffset, turn)});
        out.record({t.groupReferees(k, turn)});
    }
}

void readTurnRecords(RecordReader& in, TournamentState& t, int turn, TurnTableLayout layout) {
    t.restingPlayers[turn] = in.one();
    for (int k = 1; k <= t.matchesPerTurn; ++k) {
        auto sides = in.next(2), scores = in.next(2);
        t.turnSide1Names(k, turn) = sides[0];
        t.turnSide2Names(k, turn) = sides[1];
        t.groupScores(k, turn) = scores[0];
        t.groupScores(k + layout.side2ScoreOffset, turn) = scores[1];
        t.groupReferees(k, turn) = in.one();
    }
}

} // namespace

std::string writeRoundRobinFile(const TournamentState& t, bool swiss) {
    const TurnTableLayout layout = layoutOf(swiss);
    RecordWriter out;
    writeCompetitorBlock(out, t);
    out.number(state::code(t.tournamentFormula));
    out.number(t.turnCount);
    out.number(t.matchesPerTurn);
    if (swiss) out.number(t.turnsGenerated);
    // The turn count is typed by the director and may fall below the turns already paired: those are
    // written all the same, after the turns the count names, where a reader of the count alone stops.
    const int turns = swiss ? std::max(t.turnCount, t.turnsGenerated) : t.turnCount;
    for (int turn = 1; turn <= std::min(turns, roundrobin::kMaxTurns); ++turn)
        writeTurnRecords(out, t, turn, layout);
    return out.bytes();
}

StagedTournament readRoundRobinFile(std::string_view bytes, bool swiss, const TournamentState& base) {
    const TurnTableLayout layout = layoutOf(swiss);
    StagedTournament staged{base, {}};
    TournamentState& t = staged.state;
    RecordReader in(bytes);
    readCompetitorBlock(in, t);
    in.count(0, 6); // the formula as saved; the file's kind says which it is
    t.tournamentFormula =
        swiss ? state::TournamentFormula::Switzerland : state::TournamentFormula::SingleGroup;
    // The turn is the column of the group tables, as far as the tournament has them.
    const int maxTurns = std::min(swiss ? kMaxSwissTurns : roundrobin::kMaxTurns, t.groupScores.upper2());
    t.turnCount = in.count(0, maxTurns);
    t.matchesPerTurn = in.count(0, layout.maxMatches);
    // The turn window shows a row for every pair of competitors.
    if (t.matchesPerTurn != t.playerCount / 2)
        throw FileDamaged("record " + std::to_string(in.recordNumber()) +
                          ": a match count that does not fit the competitors");
    t.turnsGenerated = swiss ? in.count(0, maxTurns) : 0;
    int turn = 1;
    for (; turn <= t.turnCount; ++turn)
        readTurnRecords(in, t, turn, layout);
    // Paired turns past the count stand after it; a file that stops at the count has only those.
    for (; turn <= t.turnsGenerated && !in.atEnd(); ++turn)
        readTurnRecords(in, t, turn, layout);
    if (swiss) t.turnsGenerated = std::min(t.turnsGenerated, turn - 1);
    // Turns past the file are none of its tournament: left as a program just started holds them.
    roundrobin::clearTurns(t, turn, std::min(roundrobin::kMaxTurns, t.groupScores.upper2()), layout,
                           state::StateValue());
    return staged;
}

} // namespace korvel::files

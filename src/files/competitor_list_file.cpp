/*
 * Writes and reads the competitor list as a count, then one record of name, club and ranking per
 * competitor, with cells indexed from 1. The whole-file reader fills a copy, so a damaged file
 * throws before the caller's state changes.
 */
#include "files/competitor_list_file.h"

namespace korvel::files {

void writeCompetitorBlock(RecordWriter& out, const state::TournamentState& t) {
    out.number(t.playerCount);
    for (int i = 1; i <= t.playerCount; ++i)
        out.record({t.playerNames[i], t.playerClubs[i], t.playerRankings[i]});
}

void readCompetitorBlock(RecordReader& in, state::TournamentState& t) {
    // Example: a count of 2 with room for 5 reads two records and empties slots 3 to 5. A count
    // above the capacity throws.
    const int n = in.count(0, t.capacity.maxPlayers);
    for (int i = 1; i <= t.capacity.maxPlayers; ++i) {
        if (i > n) {
            t.playerNames.clear(i);
            t.playerClubs.clear(i);
            t.playerRankings.clear(i);
            continue;
        }
        auto fields = in.next(3);
        t.playerNames[i] = std::move(fields[0]);
        t.playerClubs[i] = std::move(fields[1]);
        t.playerRankings[i] = std::move(fields[2]);
    }
    t.playerCount = n;
}

std::string writeCompetitorListFile(const state::TournamentState& t) {
    RecordWriter out;
    writeCompetitorBlock(out, t);
    return out.bytes();
}

state::TournamentState readCompetitorListFile(std::string_view bytes, const state::TournamentState& base) {
    state::TournamentState staged = base;
    RecordReader in(bytes);
    readCompetitorBlock(in, staged);
    return staged;
}

} // namespace korvel::files

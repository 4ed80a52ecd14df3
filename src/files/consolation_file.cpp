/*
 * Writes and reads the Consolation file: the ranked names, the formula code, then the group or
 * direct-elimination sections that code selects. Reading fills a StagedTournament copied from
 * base, so any FileDamaged leaves the caller's tournament as it was.
 */
#include "files/consolation_file.h"

namespace korvel::files {

using state::TournamentFormula;

std::string writeConsolationFile(const state::TournamentState& t, const StoredRefereeLists& lists,
                                 const EliminationPageLists& page) {
    RecordWriter out;
    out.number(t.playerCount);
    for (int i = 1; i <= t.playerCount; ++i)
        out.record({t.rankedNames[i]});
    out.number(state::code(t.tournamentFormula));
    if (t.tournamentFormula == TournamentFormula::GroupsOf3) {
        // Six referee lists are written, with the window's list i at both i and i+3. The reader
        // keeps only the first three.
        StoredRefereeLists twice(6);
        for (std::size_t i = 0; i < 3 && i < lists.size(); ++i)
            twice[i] = twice[i + 3] = lists[i];
        writeGroupSections(out, t, consolationGroupLayout(3), twice);
    } else if (t.tournamentFormula == TournamentFormula::GroupsOf4) {
        writeGroupSections(out, t, consolationGroupLayout(4), lists);
    } else if (t.tournamentFormula == TournamentFormula::DirectElimination) {
        writeConsolationEliminationSections(out, t, page);
    }
    return out.bytes();
}

StagedTournament readConsolationFile(std::string_view bytes, const state::TournamentState& base) {
    StagedTournament staged{base, {}};
    auto& t = staged.state;
    RecordReader in(bytes);
    const int n = in.count(0, t.capacity.maxPlayers);
    for (int i = 1; i <= t.capacity.maxPlayers; ++i)
        t.rankedNames[i] = i <= n ? in.one() : state::StateValue();
    t.playerCount = n;
    const int formula = in.count(0, 6);
    t.tournamentFormula = static_cast<TournamentFormula>(formula);
    // Code 1 reads groups of 3, code 2 groups of 4 and code 4 direct elimination. Every other code
    // in 0..6 is refused as damaged.
    if (formula == 1 || formula == 2) {
        const auto layout = consolationGroupLayout(formula == 1 ? 3 : 4);
        readGroupSections(in, staged, layout);
        if (formula == 1) staged.refereeLists.resize(3);
    } else if (formula == 4) {
        readConsolationEliminationSections(in, staged);
    } else {
        throw FileDamaged("a Consolation formula this program cannot open");
    }
    return staged;
}

} // namespace korvel::files

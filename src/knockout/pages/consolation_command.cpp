/*
 * Handles "To the consolation tournament" on an Open page. It checks three things in order: no
 * Consolation window is open, the page may transfer, and, when barrage losers join, the relevant
 * round's results are complete. It then gathers the Open state into a TransferInput and builds the
 * consolation list. The list is stored ranked in the consolation state, and the first stage window
 * for the formula chosen by consolationStart is shown. The barrage-losers answer is kept in shared
 * state between presses and is reset to NotAsked once the list is built.
 */
#include "knockout/pages/consolation_command.h"

#include "app/window_catalogue.h"
#include "knockout/bracket_state.h"
#include "registration/pages/registration.h"

namespace korvel::knockout {

using state::BarrageLosersChoice;

namespace {

// Shows the refusal's text and returns true, so the caller can return at once. None shows nothing
// and returns false.
bool refused(app::Context& ctx, TransferRefusal refusal) {
    if (refusal == TransferRefusal::None) return false;
    ctx.attention(std::string(transferRefusalText(refusal)));
    return true;
}

} // namespace

void transferToConsolation(app::Context& ctx, TransferPage page) {
    auto& st = ctx.state;
    const auto& open = st.open;
    auto& consolation = st.consolation;
    // A current window above 0 means the Consolation tournament is already under way; `refused`
    // always returns true for this refusal.
    if (consolation.currentWindow > 0 && refused(ctx, TransferRefusal::ConsolationOpen)) return;
    const bool directElimination = open.tournamentKind == state::TournamentKind::DirectElimination;
    const int finalists = open.finalStagePlayerCount;
    if (refused(ctx, transferPageRefusal(page, finalists, directElimination))) return;

    // The question is asked only while no answer is kept from an earlier press.
    if (st.barrageLosersChoice == BarrageLosersChoice::NotAsked) {
        const bool yes = ctx.forms.msgBox(std::string(kBarrageLosersQuestion), forms::Buttons::YesNo,
                                          std::string(kBarrageLosersTitle)) == forms::Answer::Yes;
        st.barrageLosersChoice = yes ? BarrageLosersChoice::Yes : BarrageLosersChoice::No;
    }
    TransferInput input;
    input.page = page;
    input.directElimination = directElimination;
    input.bracket = readBracket(open);
    input.barrageLosersJoin = st.barrageLosersChoice == BarrageLosersChoice::Yes;
    if (input.barrageLosersJoin) {
        // When no losers' round applies to this page and count, the results check is skipped.
        if (auto round = transferLosersRound(page, finalists);
            round && refused(ctx, transferResultsRefusal(input.bracket, *round))) {
            // The 32nd-finals page keeps the answer for its next press.
            if (page != TransferPage::ThirtySecondFinal)
                st.barrageLosersChoice = BarrageLosersChoice::NotAsked;
            return;
        }
    }
    // Bounded by both the player count and the name array, so each 1-based index read lies within
    // the array.
    for (int i = 1; i <= std::min(open.playerCount, open.playerNames.upper()); ++i)
        input.competitors.push_back(open.playerNames[i].text());
    input.groups = readGroupTable(open);
    input.firstStage = readFirstStage(open);
    const std::vector<std::string> list = consolationList(input);
    // Reset before the size check, so a too-large list also leads to the question being asked
    // again on the next press.
    st.barrageLosersChoice = BarrageLosersChoice::NotAsked;
    if (static_cast<int>(list.size()) > kMaxConsolationPlayers) {
        refused(ctx, TransferRefusal::TooManyPlayers);
        return;
    }

    // Cleared first, so names from an earlier, longer list do not linger past the new count.
    // Entries are 1-based.
    consolation.rankedNames.clear();
    for (std::size_t i = 0; i < list.size(); ++i)
        consolation.rankedNames[static_cast<int>(i) + 1] = list[i];
    consolation.playerCount = static_cast<int>(list.size());

    const ConsolationStart start =
        consolationStart(consolation.playerCount, !registration::consolationWithGroups(ctx));
    if (refused(ctx, start.refusal)) return;
    // The information is shown but does not stop the start.
    if (!start.information.empty()) ctx.attention(start.information);
    consolation.tournamentFormula = start.formula;
    ctx.showStage(app::firstStageWindow(app::kConsolationWindows, start.formula));
}

} // namespace korvel::knockout

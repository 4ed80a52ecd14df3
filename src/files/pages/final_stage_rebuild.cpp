// The knock-out pages rebuilt from a tournament file: the 32nd and 16th finals as they stand, then the
// final-stage page: rows shown by the number of finalists, the stored matches on their rows, the lists
// and the referee candidates of its first rounds.

#include "app/window_catalogue.h"
#include "files/pages/window_rebuild.h"
#include "files/rebuilt_final_stage.h"

#include "groups/pages/group_page.h"
#include "knockout/bracket_page.h"
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "knockout/pages/final_stage_window.h"
#include "knockout/pages/knockout_page_window.h"
#include "state/loading_guard.h"

namespace korvel::files {

using knockout::Level;
using state::LoadingGuard;
using state::TournamentId;

namespace {

void hideRows(forms::Form& page, int from, int to) {
    static const char* const rowControls[] = {"etcnum", "etcg1", "etcg2",   "txtr1",   "txtr2",
                                              "txts1",  "txts2", "Option1", "Option2", "cmbarbitro"};
    for (int row = from; row <= to; ++row)
        for (const char* name : rowControls)
            page.control(name, row).setVisible(false);
}

// One stored match on its row; tie-break scores and marks only for a match level after regulation time.
void fillRow(forms::Form& page, int row, const knockout::Match& m) {
    page.label("etcg1", row).setCaption(m.side1Name);
    page.label("etcg2", row).setCaption(m.side2Name);
    page.textBox("txtr1", row).setText(m.side1Score);
    page.textBox("txtr2", row).setText(m.side2Score);
    if (!m.side1Score.empty() && !m.side2Score.empty() &&
        knockout::compareScores(m.side1Score, m.side2Score) == 0) {
        page.textBox("txts1", row).setText(m.side1TiebreakScore);
        page.textBox("txts2", row).setText(m.side2TiebreakScore);
        if (m.tiebreakKind == state::TiebreakKind::SuddenDeath) page.checkBox("Option1", row).setValue(1);
        if (m.tiebreakKind == state::TiebreakKind::RowShots) page.checkBox("Option2", row).setValue(1);
    }
    page.comboBox("cmbarbitro", row).setText(m.referee);
}

// The 32nd- or 16th-finals page as it stands, every candidate offered on every row; false when the
// program has no such window.
bool showEarlyPage(app::Context& ctx, TournamentId id, bool sixteenth) {
    const app::TournamentWindows& pages = app::windowsOf(id);
    const char* name = sixteenth ? pages.sixteenthFinals : pages.thirtySecondFinals;
    if (!ctx.forms.isRegistered(name)) return false;
    {
        LoadingGuard guard(ctx.state);
        ctx.forms.show(name);
    }
    auto& page = ctx.forms.formAs<knockout::KnockoutPageWindow>(name);
    page.showFromState();
    page.offerEveryCandidate();
    return true;
}

// The final-stage page: rows shown by the number of finalists, the stored matches, the lists and the
// referee offers.
void showFinalStagePage(app::Context& ctx, TournamentId id) {
    const auto& t = ctx.state.tournament(id);
    const int x = t.finalStagePlayerCount;
    const app::TournamentWindows& pages = app::windowsOf(id);
    if (!ctx.forms.isRegistered(pages.finalStage)) return;
    const knockout::Bracket b = knockout::readBracket(t);
    // The rounds the finalists play, as the page counts them: a page annulled before the finalists
    // changed leaves the counts of rounds they no longer play.
    const int k8 = knockout::currentMatchCount(b, Level::EighthFinal);
    const int kq = knockout::currentMatchCount(b, Level::QuarterFinal);
    const int ks = knockout::currentMatchCount(b, Level::SemiFinal);
    {
        LoadingGuard guard(ctx.state);
        ctx.forms.show(pages.finalStage);
    }
    auto& page = ctx.forms.formAs<knockout::FinalStageWindow>(pages.finalStage);
    const bool fromGroups = t.tournamentFormula != state::TournamentFormula::DirectElimination;
    if (x > 8) {
        // After a direct elimination the page leads back to the first stage below 32 finalists.
        if (x <= 16 || (!fromGroups && x < 32)) page.button("Command2").setCaption("To the preliminary heat");
        if (k8 < 8) hideRows(page, k8, 7);
    } else if (x > 4) {
        page.button("Command2").setCaption("To the preliminary heat");
        if (kq < 4) hideRows(page, kq + 8, 11);
        hideRows(page, 0, 7);
    } else if (x > 2) {
        page.button("Command2").setCaption("To the preliminary heat");
        if (ks < 2) hideRows(page, 13, 13);
        hideRows(page, 0, 11);
    }
    // Headed as the page's own set-up heads it: a direct elimination's first stage played its short round.
    page.showBarrageHeading(knockout::barrageRound(!fromGroups, x));
    {
        LoadingGuard guard(ctx.state);
        const struct {
            Level level;
            int count, firstRow;
        } rounds[] = {{Level::EighthFinal, x > 8 ? k8 : 0, 0},
                      {Level::QuarterFinal, x > 4 ? kq : 0, 8},
                      {Level::SemiFinal, ks, 12}};
        for (const auto& r : rounds)
            for (int i = 1; i <= r.count; ++i)
                fillRow(page, r.firstRow + i - 1, *b.match(r.level, i));
        fillRow(page, 14, *b.match(Level::Final, 1));
    }
    std::vector<std::string> sixteenthOffers;
    if (const forms::Form* sixteenth = ctx.forms.find(pages.sixteenthFinals))
        if (const auto* combo = dynamic_cast<const forms::ItemList*>(sixteenth->find("cmbarbitro", 0)))
            sixteenthOffers = combo->texts();
    const RebuiltFinalStageOffers offers = rebuiltFinalStageOffers(t, id, sixteenthOffers);
    groups::page::fillList(page, "lstElenco1", offers.lists.list1);
    groups::page::fillList(page, "lstElenco2", offers.lists.list2);
    for (int row = 0; row < kFinalStageRows; ++row)
        for (const auto& name : offers.referees[static_cast<std::size_t>(row)])
            page.comboBox("cmbarbitro", row).addItem(name);
    page.takeRefereeListsFromPage();
}

} // namespace

EarlyRoundPages earlyRoundPagesOf(TournamentId id) {
    const app::TournamentWindows& pages = app::windowsOf(id);
    return {*pages.thirtySecondFinals != '\0', *pages.sixteenthFinals != '\0'};
}

void rebuildKnockoutPages(app::Context& ctx, TournamentId id) {
    auto& t = ctx.state.tournament(id);
    const ReopenedKnockoutPages reopened = reopenedKnockoutPages(t, id, earlyRoundPagesOf(id));
    t.finalStagePlayerCount = reopened.finalists;
    if (reopened.thirtySecondFinals && !showEarlyPage(ctx, id, false)) return;
    if (reopened.sixteenthFinals && !showEarlyPage(ctx, id, true)) return;
    if (reopened.finalStage) showFinalStagePage(ctx, id);
}

} // namespace korvel::files

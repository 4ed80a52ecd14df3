// The knock-out pages of the whole-tournament printout: the first turn of a direct elimination, the
// 32nd and 16th finals each on a page of its own, then the 8th finals to the final.

#include "printouts/whole_tournament.h"

#include "knockout/first_stage.h"
#include "printouts/knockout_printouts.h"

#include <algorithm>

namespace korvel::printouts {

namespace {

using knockout::Level;

// The gap after each final-stage block but the last; the first-turn and early-round pages pass 0,
// since each holds a single block.
constexpr double kFinalStageGap = 500;

std::vector<MatchRow> rowsOf(const std::vector<knockout::Match>& matches) {
    std::vector<MatchRow> rows;
    for (const knockout::Match& m : matches)
        rows.push_back(matchRowOf(m));
    return rows;
}

// A direct elimination plays only the rounds after its first stage, each at its size.
int eliminationRoundSize(const state::TournamentState& t, Level level) {
    // A player count with no first-stage plan gives size 0, which empties the round.
    const auto plan = knockout::firstStagePlan(t.playerCount);
    return plan ? plan->counts[static_cast<std::size_t>(knockout::levelIndex(level))] : 0;
}

template <typename Rows> void keepAtMost(Rows& rows, int count) {
    // Only shrinks: a round with fewer rows than the size keeps them all, and a negative size
    // clears it.
    if (static_cast<int>(rows.size()) > count) rows.resize(static_cast<std::size_t>(std::max(count, 0)));
}

} // namespace

KnockoutSection openKnockoutSection(bool directElimination) {
    // Fields in order: direct elimination, first-turn title, 32nd finals, 16th finals. Open prints
    // 32nd finals only after groups; Veteran prints 16th but no 32nd; Consolation prints neither.
    return {directElimination, "MATCHES OF THE FIRST TURN", !directElimination, true};
}

KnockoutSection veteranKnockoutSection(bool directElimination) {
    return {directElimination, "MATCH OF THE FIRST TURN", false, true};
}

KnockoutSection consolationKnockoutSection(bool directElimination) {
    return {directElimination, "MATCHES OF THE FIRST TURN", false, false};
}

std::vector<KnockoutPage> knockoutPages(const state::TournamentState& t, const KnockoutSection& section) {
    // Only a direct elimination cuts rows down to its plan's round size; a heat after groups keeps
    // every row the round lists.
    const auto bound = [&](std::vector<MatchRow>& rows, Level level) {
        if (section.directElimination) keepAtMost(rows, eliminationRoundSize(t, level));
    };
    std::vector<KnockoutPage> pages;
    if (section.directElimination)
        pages.push_back(
            {{{true, section.firstTurnTitle, rowsOf(earlyRoundMatches(t, EarlyRound::FirstStage))}},
             " - ",
             0});
    struct Early {
        bool printed;
        EarlyRound round;
        Level level;
        const char* title;
        const char* separator;
    };
    for (const Early& e : {Early{section.thirtySecondFinals, EarlyRound::ThirtySecondFinals,
                                 Level::ThirtySecondFinal, "32TH FINALS", " - "},
                           Early{section.sixteenthFinals, EarlyRound::SixteenthFinals, Level::SixteenthFinal,
                                 "16TH FINALS", "-"}}) {
        if (!e.printed) continue;
        std::vector<MatchRow> rows = rowsOf(earlyRoundMatches(t, e.round));
        bound(rows, e.level);
        // An early round left with no rows after the cut gets no page.
        if (rows.empty()) continue;
        pages.push_back({{{true, earlyRoundTitle(t, e.round, e.title), std::move(rows)}}, e.separator, 0});
    }
    FinalStageList list = finalStageList(t);
    const Level levels[] = {Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal};
    for (std::size_t r = 0; r < 3; ++r)
        bound(list.rounds[r], levels[r]);
    // The final-stage page is appended even when its rounds are empty.
    pages.push_back({finalStageBlocks(list), "-", kFinalStageGap});
    return pages;
}

void drawKnockoutSection(printing::PageWriter& page, const state::TournamentState& t,
                         const KnockoutSection& section) {
    const std::vector<KnockoutPage> pages = knockoutPages(t, section);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Only pages after the first begin a new page, so no empty sheet follows the last one.
        if (i > 0) page.newPage();
        drawRoundBlocks(page, pages[i].blocks, pages[i].gap, pages[i].separator);
    }
}

} // namespace korvel::printouts

/*
 * Works out, from a tournament state just read, which knock-out pages to show again and what the
 * final-stage page offers in its two lists and its referee combos. reopenedKnockoutPages walks the
 * rounds in order and returns at the first whose pairings, or whose earlier results, are
 * incomplete, so a page's flag is set only when every check before it passed.
 * rebuiltFinalStageOffers fills the lists and each row's referee list by where the finalists came
 * from and how many there are. Both take the bracket from knockout::readBracket alone.
 */
#include "files/rebuilt_final_stage.h"

#include "files/elimination_file.h"
#include "knockout/bracket_page.h"
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "knockout/pairing_aids.h"
#include "knockout/referee_lists.h"
#include "knockout/round_ladder.h"

#include <optional>

namespace korvel::files {

using knockout::Level;

namespace {

// Every seat of the matches the finalists play in the round is taken; a round they do not play is no page
// and holds nothing back.
bool paired(const knockout::Bracket& b, Level level) {
    // A match with either name empty is enough to refuse the round; a round whose current count is
    // zero skips the loop and passes.
    for (int i = 1; i <= knockout::currentMatchCount(b, level); ++i) {
        const knockout::Match& m = *b.match(level, i);
        if (m.side1Name.empty() || m.side2Name.empty()) return false;
    }
    return true;
}

bool decided(const std::vector<knockout::Match>& matches) {
    return knockout::checkResults(matches).gap == knockout::ResultGap::None;
}

} // namespace

ReopenedKnockoutPages reopenedKnockoutPages(const state::TournamentState& t, state::TournamentId id,
                                            EarlyRoundPages pages) {
    ReopenedKnockoutPages shown;
    shown.finalists = t.finalStagePlayerCount;
    const bool direct = t.tournamentFormula == state::TournamentFormula::DirectElimination;
    // An undecided first stage returns with every page flag false, though finalists already holds
    // the stored count.
    if (direct && !decided(knockout::readFirstStage(t))) return shown;
    if (direct && id == state::TournamentId::Consolation) shown.finalists = storedQualifiedCount(t, true);
    // With no finalists there is no bracket to rebuild, and all flags stay false.
    if (shown.finalists <= 0) return shown;
    knockout::Bracket b = knockout::readBracket(t);
    // The chosen count is set on the bracket so that each level's current match count below
    // follows it.
    b.finalists = shown.finalists;
    auto played = [&](Level level) { return knockout::currentMatchCount(b, level) > 0; };
    // A direct elimination's first stage stands in the 32nd finals' record: it has no such page.
    const bool thirtySecond = !direct && pages.thirtySecondFinals;
    // Returning here leaves every later flag false, so no page is ever shown after one whose
    // pairings are incomplete.
    if (thirtySecond && !paired(b, Level::ThirtySecondFinal)) return shown;
    shown.thirtySecondFinals = thirtySecond && played(Level::ThirtySecondFinal);
    if (pages.sixteenthFinals && !paired(b, Level::SixteenthFinal)) return shown;
    shown.sixteenthFinals = pages.sixteenthFinals && played(Level::SixteenthFinal);
    if (direct) {
        const auto& sixteenth = b.round(Level::SixteenthFinal).matches;
        // Only the first playedMatchCount matches of the 16th finals must be decided; the rows
        // after them are not checked.
        if (!decided({sixteenth.begin(),
                      sixteenth.begin() + knockout::playedMatchCount(b, Level::SixteenthFinal)}))
            return shown;
    }
    // The final stage opens on the first of these levels that has matches at this count, and its
    // pairings alone decide the flag; when none has matches the flag stays false.
    for (Level level : {Level::EighthFinal, Level::QuarterFinal, Level::SemiFinal})
        if (played(level)) {
            shown.finalStage = paired(b, level);
            break;
        }
    return shown;
}

RebuiltFinalStageOffers rebuiltFinalStageOffers(const state::TournamentState& t, state::TournamentId id,
                                                const std::vector<std::string>& sixteenthOffers) {
    RebuiltFinalStageOffers offers;
    const int x = t.finalStagePlayerCount;
    const bool fromGroups = t.tournamentFormula != state::TournamentFormula::DirectElimination;
    const knockout::Bracket b = knockout::readBracket(t);
    // Puts the same names on rows bracketRow(level, 1) to bracketRow(level, matches); rows never
    // reached keep an empty list.
    auto offer = [&](Level level, int matches, const std::vector<std::string>& names) {
        for (int m = 1; m <= matches; ++m)
            offers.referees[static_cast<std::size_t>(knockout::bracketRow(level, m))] = names;
    };
    if (!fromGroups) {
        // A direct elimination fills list 1 only, from index 1 up to the qualified count the file
        // keeps, and leaves every referee row empty.
        for (int i = 1; i <= storedQualifiedCount(t, id == state::TournamentId::Consolation); ++i)
            offers.lists.list1.push_back(t.firstStageQualifiedNames[i].text());
    } else if (x <= 16) {
        const auto groups = knockout::readGroupTable(t);
        offers.lists = knockout::groupPlayerLists(groups, t.qualifiedPerGroup);
        const auto entries = knockout::groupRefereeEntries(groups, t.qualifiedPerGroup);
        // The byes enter the round after a barrage round, whose rows take the same entries.
        const std::optional<Level> first = knockout::bracketPageFirstRound(x);
        // A page that opens on the final, or on no round, gets no referee entries.
        if (first && *first != Level::Final) {
            offer(*first, knockout::currentMatchCount(b, *first), entries);
            if (knockout::barrageRound(false, x)) {
                const Level next = *knockout::nextLevel(*first);
                offer(next, knockout::fullMatchCount(next), entries);
            }
        }
    } else {
        offers.lists.list1 = knockout::eighthFinalPlayerLists(b).list1;
        knockout::RefereeLists entries;
        // At 32 finalists or more the offered list for the 8th finals stays empty, so the
        // candidates come from the bracket alone.
        if (x < 32) entries.offered[knockout::levelIndex(Level::EighthFinal)] = sixteenthOffers;
        offer(Level::EighthFinal, knockout::fullMatchCount(Level::EighthFinal),
              knockout::refereeCandidates(b, entries, Level::EighthFinal));
    }
    return offers;
}

} // namespace korvel::files

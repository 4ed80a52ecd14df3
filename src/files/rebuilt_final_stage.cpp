#include "files/rebuilt_final_stage.h"

#include "files/elimination_file.h"
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "knockout/pairing_aids.h"
#include "knockout/referee_lists.h"

#include <algorithm>

namespace korvel::files {

using knockout::Level;

namespace {

// Every seat of the matches the finalists play in the round is taken; a round they do not play is no page
// and holds nothing back.
bool paired(const knockout::Bracket& b, Level level) {
    for (int i = 1; i <= knockout::currentMatchCount(b, level); ++i) {
        const knockout::Match& m = *b.match(level, i);
        if (m.side1Name.empty() || m.side2Name.empty()) return false;
    }
    return true;
}

bool decided(const std::vector<knockout::Match>& matches) {
    return std::all_of(matches.begin(), matches.end(),
                       [](const knockout::Match& m) { return knockout::decideMatch(m).decided(); });
}

} // namespace

ReopenedKnockoutPages reopenedKnockoutPages(const state::TournamentState& t, state::TournamentId id,
                                            EarlyRoundPages pages) {
    ReopenedKnockoutPages shown;
    shown.finalists = t.finalStagePlayerCount;
    const bool direct = t.tournamentFormula == state::TournamentFormula::DirectElimination;
    if (direct && !decided(knockout::readFirstStage(t))) return shown;
    if (direct && id == state::TournamentId::Consolation) shown.finalists = storedQualifiedCount(t, true);
    if (shown.finalists <= 0) return shown;
    knockout::Bracket b = knockout::readBracket(t);
    b.finalists = shown.finalists;
    auto played = [&](Level level) { return knockout::currentMatchCount(b, level) > 0; };
    // A direct elimination's first stage stands in the 32nd finals' record: it has no such page.
    const bool thirtySecond = !direct && pages.thirtySecondFinals;
    if (thirtySecond && !paired(b, Level::ThirtySecondFinal)) return shown;
    shown.thirtySecondFinals = thirtySecond && played(Level::ThirtySecondFinal);
    if (pages.sixteenthFinals && !paired(b, Level::SixteenthFinal)) return shown;
    shown.sixteenthFinals = pages.sixteenthFinals && played(Level::SixteenthFinal);
    if (direct) {
        const auto& sixteenth = b.round(Level::SixteenthFinal).matches;
        const long count =
            std::clamp<long>(t.sixteenthFinalMatchCount, 0, static_cast<long>(sixteenth.size()));
        if (!decided({sixteenth.begin(), sixteenth.begin() + count})) return shown;
    }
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
    auto offer = [&](int from, int to, const std::vector<std::string>& names) {
        for (int row = from; row <= to; ++row)
            offers.referees[static_cast<std::size_t>(row)] = names;
    };
    if (!fromGroups) {
        for (int i = 1; i <= storedQualifiedCount(t, id == state::TournamentId::Consolation); ++i)
            offers.lists.list1.push_back(t.firstStageQualifiedNames[i].text());
    } else if (x <= 16) {
        const auto groups = knockout::readGroupTable(t);
        offers.lists = knockout::groupPlayerLists(groups, t.qualifiedPerGroup);
        const auto entries = knockout::groupRefereeEntries(groups, t.qualifiedPerGroup);
        const bool barrages = x != 4 && x != 8 && x != 16;
        if (x > 8) {
            offer(0, knockout::currentMatchCount(b, Level::EighthFinal) - 1, entries);
            if (barrages) offer(8, 11, entries);
        } else if (x > 4) {
            offer(8, knockout::currentMatchCount(b, Level::QuarterFinal) + 7, entries);
            if (barrages) offer(12, 13, entries);
        } else if (x > 2) {
            offer(12, knockout::currentMatchCount(b, Level::SemiFinal) + 11, entries);
            if (barrages) offer(14, 14, entries);
        }
    } else {
        offers.lists.list1 = knockout::eighthFinalPlayerLists(b).list1;
        std::vector<std::string> candidates = x < 32 ? sixteenthOffers : std::vector<std::string>{};
        for (int i = 1; i <= t.sixteenthFinalMatchCount; ++i) {
            const auto decision = knockout::decideMatch(*b.match(Level::SixteenthFinal, i));
            if (decision.decided()) candidates.push_back(decision.loser);
        }
        offer(0, 7, candidates);
    }
    return offers;
}

} // namespace korvel::files

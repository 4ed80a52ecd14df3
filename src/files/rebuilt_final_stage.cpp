#include "files/rebuilt_final_stage.h"

#include "files/elimination_file.h"
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "knockout/pairing_aids.h"
#include "knockout/referee_lists.h"

namespace korvel::files {

using knockout::Level;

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

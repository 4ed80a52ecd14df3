#include "app/window_catalogue.h"

#include <initializer_list>
#include <iterator>

namespace korvel::app {

using state::TournamentFormula;
using state::TournamentId;
using state::TournamentKind;

namespace {

using W = TournamentWindows;

constexpr WindowSlot kEverySlot[] = {&W::generalData,
                                     &W::groupsOf3,
                                     &W::groupsOf4,
                                     &W::groupsOf5,
                                     &W::gameTurnsOf3,
                                     &W::gameTurnsOf4,
                                     &W::directElimination,
                                     &W::singleGroup,
                                     &W::singleGroupStandings,
                                     &W::switzerland,
                                     &W::switzerlandStandings,
                                     &W::thirtySecondFinals,
                                     &W::sixteenthFinals,
                                     &W::finalStage,
                                     &W::predefinition};
// A window added to TournamentWindows is listed above too: the slots fill the struct but for its two
// codes.
static_assert(std::size(kEverySlot) * sizeof(const char*) + 2 * alignof(W) == sizeof(W));

// The stage windows, in the order File Close unloads them where it takes them all.
constexpr WindowSlot kStageSlots[] = {&W::groupsOf3,           &W::groupsOf4,       &W::groupsOf5,
                                      &W::directElimination,   &W::singleGroup,     &W::switzerland,
                                      &W::thirtySecondFinals,  &W::sixteenthFinals, &W::finalStage,
                                      &W::gameTurnsOf3,        &W::gameTurnsOf4,    &W::singleGroupStandings,
                                      &W::switzerlandStandings};

// The names the tournament has among these, in this order.
std::vector<std::string> present(std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* name : names)
        if (*name) out.emplace_back(name);
    return out;
}

std::vector<std::string> stageWindows(const TournamentWindows& w) {
    std::vector<std::string> out;
    for (WindowSlot slot : kStageSlots)
        if (*(w.*slot)) out.emplace_back(w.*slot);
    return out;
}

// The windows a kind's formula runs through, in the order File Close unloads them.
std::vector<std::string> formulaRoute(const TournamentWindows& w, TournamentKind kind) {
    switch (kind) {
    case TournamentKind::GroupsOf3:
    case TournamentKind::GroupsOf4:
        // Both group windows and both game turns, as a composition may mix groups of 3 and 4 and its kind
        // follows the group window active last: a game-turns window left open would show its group window
        // again, which draws a new heat.
        return present({w.groupsOf3, w.groupsOf4, w.gameTurnsOf3, w.gameTurnsOf4, w.thirtySecondFinals,
                        w.sixteenthFinals, w.finalStage, w.predefinition});
    case TournamentKind::GroupsOf5:
        return present({w.groupsOf5, w.thirtySecondFinals, w.sixteenthFinals, w.finalStage, w.predefinition});
    case TournamentKind::DirectElimination:
        // The first stage is the 32nd finals itself, and nothing is predefined after it.
        return present({w.directElimination, w.sixteenthFinals, w.finalStage});
    case TournamentKind::SingleGroup:
        return present({w.singleGroup, w.singleGroupStandings});
    case TournamentKind::Switzerland:
        return present({w.switzerland, w.switzerlandStandings});
    default:
        return {};
    }
}

// The window a kind is shown in: its general data or its first stage; "" for none.
const char* kindWindow(const TournamentWindows& w, TournamentKind kind) {
    switch (kind) {
    case TournamentKind::CompetitorList:
        return w.generalData;
    case TournamentKind::GroupsOf3:
        return w.groupsOf3;
    case TournamentKind::GroupsOf4:
        return w.groupsOf4;
    case TournamentKind::GroupsOf5:
        return w.groupsOf5;
    case TournamentKind::DirectElimination:
        return w.directElimination;
    case TournamentKind::SingleGroup:
        return w.singleGroup;
    case TournamentKind::Switzerland:
        return w.switzerland;
    default:
        return "";
    }
}

} // namespace

const TournamentWindows& windowsOf(TournamentId id) {
    return state::ofTournament(id, kOpenWindows, kVeteranWindows, kConsolationWindows);
}

std::vector<std::string> catalogueNames() {
    std::vector<std::string> names{windows::kFrame, windows::kInformation, windows::kLimits, windows::kMaker};
    for (const TournamentWindows* w : kTournamentWindows)
        for (WindowSlot slot : kEverySlot)
            if (*(w->*slot)) names.emplace_back(w->*slot);
    return names;
}

std::string groupWindow(const TournamentWindows& w, TournamentFormula formula) {
    switch (formula) {
    case TournamentFormula::GroupsOf3:
        return w.groupsOf3;
    case TournamentFormula::GroupsOf4:
        return w.groupsOf4;
    case TournamentFormula::GroupsOf5:
        return w.groupsOf5;
    default:
        return "";
    }
}

std::string firstStageWindow(const TournamentWindows& w, TournamentFormula formula) {
    switch (formula) {
    case TournamentFormula::DirectElimination:
        return w.directElimination;
    case TournamentFormula::SingleGroup:
        return w.singleGroup;
    case TournamentFormula::Switzerland:
        return w.switzerland;
    default:
        return groupWindow(w, formula);
    }
}

std::string stageWindow(TournamentId id, int code) {
    if (id == TournamentId::Consolation) {
        using C = state::ConsolationStageWindow;
        switch (static_cast<C>(code)) {
        case C::GroupsOf3:
            return kConsolationWindows.groupsOf3;
        case C::GroupsOf4:
            return kConsolationWindows.groupsOf4;
        case C::DirectElimination:
            return kConsolationWindows.directElimination;
        case C::FinalStage:
            return kConsolationWindows.finalStage;
        default:
            return "";
        }
    }
    if (id != TournamentId::Open && id != TournamentId::Veteran) return "";
    const TournamentWindows& w = windowsOf(id);
    using S = state::StageWindow;
    switch (static_cast<S>(code)) {
    case S::GeneralData:
        return w.generalData;
    case S::GroupsOf3:
        return w.groupsOf3;
    case S::GroupsOf4:
        return w.groupsOf4;
    case S::GroupsOf5:
        return w.groupsOf5;
    case S::DirectElimination:
        return w.directElimination;
    case S::SingleGroup:
        return w.singleGroup;
    case S::Switzerland:
        return w.switzerland;
    case S::ThirtySecondFinal:
        return w.thirtySecondFinals;
    case S::SixteenthFinal:
        return w.sixteenthFinals;
    case S::FinalStage:
        return w.finalStage;
    }
    return "";
}

std::vector<std::string> inProgressWindows(TournamentId id) {
    return stageWindows(windowsOf(id));
}

std::vector<std::string> fileCloseWindows(TournamentId id, TournamentKind kind) {
    const TournamentWindows& w = windowsOf(id);
    if (w.fileClose == FileCloseScope::EveryStageWhateverKind) return stageWindows(w);
    // A kind the tournament has no window for (none at all, or another tournament's formula) closes nothing.
    if (!*kindWindow(w, kind)) return {};
    if (kind == TournamentKind::CompetitorList) return {w.generalData};
    return w.fileClose == FileCloseScope::FormulaRoute ? formulaRoute(w, kind) : stageWindows(w);
}

} // namespace korvel::app

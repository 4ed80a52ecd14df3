/*
 * Chooses the file kind that the tournament's current window stands for and bundles it as a
 * SaveTarget: an extension, two dialog filters, a confirmation text and title, a list flag, and a
 * writer. Each writer captures the context by reference and runs only when FileCommands::save
 * calls it. It therefore reads the tournament state, and the referee candidates still held by open
 * windows, at the moment of writing. A group kind is refused while the formula names the other
 * group size, and the message is left in refusal; the two-argument saveTarget shows it.
 */
#include "files/pages/save_targets.h"

#include "app/window_catalogue.h"
#include "files/competitor_list_file.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/group_file.h"
#include "files/round_robin_file.h"
#include "knockout/pages/knockout_page_window.h"

namespace korvel::files {

using state::TournamentFormula;
using state::TournamentId;
using state::TournamentKind;

namespace {

// refusedOf4 answers a groups-of-3 kind under a groups-of-4 formula, and refusedOf3 the reverse.
const char* const refusedOf4 = "Save the tournament when you see a window with groups of 4 players.";
const char* const refusedOf3 = "Save the tournament when you see a window with groups of 3 players.";

// The candidate lists of a window's referee combos cmbarbitro1..count; empty when it is not loaded.
StoredRefereeLists comboLists(app::Context& ctx, const std::string& window, int count) {
    // One slot per combo, created even when the window is not loaded, so the writer always gets
    // count lists.
    StoredRefereeLists lists(static_cast<std::size_t>(count));
    const forms::Form* form = ctx.forms.find(window);
    if (!form) return lists;
    // Combos are looked up as cmbarbitro1 to cmbarbitro<count>; one that is missing or not an item
    // list leaves its slot empty.
    for (int k = 1; k <= count; ++k)
        if (const auto* combo =
                dynamic_cast<const forms::ItemList*>(form->find("cmbarbitro" + std::to_string(k))))
            lists[static_cast<std::size_t>(k - 1)] = combo->texts();
    return lists;
}

// The referee candidates and the size of list 1 of a direct-elimination page; a page no longer open
// had its list 1 hold the first half of the ranking order.
EliminationPageLists eliminationPageLists(app::Context& ctx, TournamentId id) {
    EliminationPageLists lists;
    // Fallback for a closed page: the integer half of the players, so 13 players give 6.
    lists.list1Count = ctx.state.tournament(id).playerCount / 2;
    const auto& name = knockout::firstStageProfile(id).name;
    // An open page replaces the empty referee offers and the half-count with what it actually
    // holds.
    if (const auto* page = dynamic_cast<const knockout::KnockoutPageWindow*>(ctx.forms.find(name))) {
        lists.referees = page->refereeOffers();
        if (const auto* list1 = dynamic_cast<const forms::ItemList*>(page->find("lstElenco1")))
            lists.list1Count = list1->count();
    }
    return lists;
}

// lists is the window's number of referee combos; the calls below pass 3 for groups of 3, 6 for
// groups of 4 and 10 for groups of 5.
std::string groupWriter(app::Context& ctx, TournamentId id, const GroupFileLayout& layout,
                        const std::string& window, int lists) {
    return writeGroupFile(ctx.state.tournament(id), layout, comboLists(ctx, window, lists));
}

std::optional<SaveTarget> openTarget(app::Context& ctx, std::string& refusal) {
    const auto& t = ctx.state.open;
    const std::string tournamentSaved = "The tournament is been saved in the file:: ";
    const std::string savedTitle = "Save of tournament OK";
    // The case is chosen by tournamentKind; tournamentFormula only decides the refusals.
    switch (t.tournamentKind) {
    case TournamentKind::CompetitorList:
        // The only Open target marked as a list, so only its save clears playerListUnsaved.
        return SaveTarget{"ind",
                          "Competitors list (*.ind)|*.ind",
                          "List of competitors (*.ind)|*.ind",
                          "The list is been saved in the file: ",
                          "Save of list OK",
                          true,
                          [&ctx] { return writeCompetitorListFile(ctx.state.open); }};
    case TournamentKind::GroupsOf3:
        // A groups-of-3 kind under a groups-of-4 formula yields no target, and refusal asks for a
        // window with groups of 4.
        if (t.tournamentFormula == TournamentFormula::GroupsOf4) {
            refusal = refusedOf4;
            return std::nullopt;
        }
        return SaveTarget{"tre",
                          "Tournament with groups of 3(*.tre)|*.tre",
                          "Tournament with groups of 3 (*.tre)|*.tre",
                          tournamentSaved,
                          savedTitle,
                          false,
                          [&ctx] {
                              return groupWriter(ctx, TournamentId::Open, treLayout(),
                                                 app::kOpenWindows.groupsOf3, 3);
                          }};
    case TournamentKind::GroupsOf4:
        // The mirror case: a groups-of-4 kind under a groups-of-3 formula asks for a window with
        // groups of 3.
        if (t.tournamentFormula == TournamentFormula::GroupsOf3) {
            refusal = refusedOf3;
            return std::nullopt;
        }
        return SaveTarget{"qtr",
                          "Tournament with groups of 4 (*.qtr)|*.qtr",
                          "Tournament with groups of 4 (*.qtr)|*.qtr",
                          tournamentSaved,
                          savedTitle,
                          false,
                          [&ctx] {
                              return groupWriter(ctx, TournamentId::Open, qtrLayout(),
                                                 app::kOpenWindows.groupsOf4, 6);
                          }};
    // Groups of 5 is not checked against the formula.
    case TournamentKind::GroupsOf5:
        return SaveTarget{"cnq",
                          "Tournaments with groups of 5 (*.cnq)|*.cnq",
                          "Tournament with groups of 5 (*.cnq)|*.cnq",
                          tournamentSaved,
                          savedTitle,
                          false,
                          [&ctx] {
                              return groupWriter(ctx, TournamentId::Open, cnqLayout(),
                                                 app::kOpenWindows.groupsOf5, 10);
                          }};
    // The referee offers and list 1 size come from the Open direct-elimination page when it is
    // loaded.
    case TournamentKind::DirectElimination:
        return SaveTarget{"edi",
                          "Tournament with direct elimination (*.edi)|*.edi",
                          "Tournament with direct elimination (*.edi)|*.edi",
                          tournamentSaved,
                          savedTitle,
                          false,
                          [&ctx] {
                              return writeEliminationFile(ctx.state.open,
                                                          eliminationPageLists(ctx, TournamentId::Open));
                          }};
    case TournamentKind::SingleGroup:
        return SaveTarget{"uni",
                          "Tournament with one group (*.uni)|*.uni",
                          "Tournament with one group (*.uni)|*.uni",
                          tournamentSaved,
                          savedTitle,
                          false,
                          [&ctx] { return writeRoundRobinFile(ctx.state.open, false); }};
    // uni and svi share the round-robin writer, and the flag marks the Switzerland file.
    case TournamentKind::Switzerland:
        return SaveTarget{"svi",
                          "Tournament with switzerland formula(*.svi)|*.svi",
                          "Tournament with switzerland formula (*.svi)|*.svi",
                          tournamentSaved,
                          savedTitle,
                          false,
                          [&ctx] { return writeRoundRobinFile(ctx.state.open, true); }};
    // None yields no target and no refusal, so the save does nothing and shows nothing.
    case TournamentKind::None:
        break;
    }
    return std::nullopt;
}

// Four Veteran file kinds with the same two refusals as the Open ones; each uses one filter for
// both Save and Save As.
std::optional<SaveTarget> veteranTarget(app::Context& ctx, std::string& refusal) {
    const auto& t = ctx.state.veteran;
    const std::string tournamentSaved = "The tournament is been saved in the file: ";
    const std::string savedTitle = "Save of tournament OK";
    switch (t.tournamentKind) {
    case TournamentKind::CompetitorList: {
        const std::string filter = "List of competitors (*.ind)|*.ind";
        return SaveTarget{"ind",
                          filter,
                          filter,
                          "The list of competitors is been saved in the file: ",
                          "Save of list OK",
                          true,
                          [&ctx] { return writeCompetitorListFile(ctx.state.veteran); }};
    }
    case TournamentKind::GroupsOf3: {
        if (t.tournamentFormula == TournamentFormula::GroupsOf4) {
            refusal = refusedOf4;
            return std::nullopt;
        }
        const std::string filter = "Tournament with groups of 3 (*.3ve)|*.3ve";
        return SaveTarget{"3ve", filter, filter, tournamentSaved, savedTitle, false, [&ctx] {
                              return groupWriter(ctx, TournamentId::Veteran, veteranLayout(3),
                                                 app::kVeteranWindows.groupsOf3, 3);
                          }};
    }
    case TournamentKind::GroupsOf4: {
        if (t.tournamentFormula == TournamentFormula::GroupsOf3) {
            refusal = refusedOf3;
            return std::nullopt;
        }
        const std::string filter = "Tournament with groups of 4 (*.4ve)|*.4ve";
        // Veteran group layouts come from veteranLayout by group size, with the same 3 and 6 combo
        // counts as the Open windows.
        return SaveTarget{"4ve", filter, filter, tournamentSaved, savedTitle, false, [&ctx] {
                              return groupWriter(ctx, TournamentId::Veteran, veteranLayout(4),
                                                 app::kVeteranWindows.groupsOf4, 6);
                          }};
    }
    case TournamentKind::DirectElimination: {
        const std::string filter = "Tournament with direct elimination (*.eve)|*.eve";
        return SaveTarget{"eve", filter, filter, tournamentSaved, savedTitle, false, [&ctx] {
                              return writeEliminationFile(ctx.state.veteran,
                                                          eliminationPageLists(ctx, TournamentId::Veteran));
                          }};
    }
    // Groups of 5, single group, Switzerland and None have no Veteran file kind: no target and no
    // refusal.
    default:
        return std::nullopt;
    }
}

// Always returns a target, because the consolation tournament has the single .con kind.
SaveTarget consolationTarget(app::Context& ctx) {
    const std::string filter = "Consolation tournament (*.con)|*.con";
    return SaveTarget{"con",
                      filter,
                      filter,
                      "The tournament is been saved in the file:: ",
                      "Save of tournament OK",
                      false,
                      [&ctx] {
                          const auto& t = ctx.state.consolation;
                          // Any formula other than groups of 4 reads the groups-of-3 heat window
                          // and its 3 combos; groups of 4 reads 6.
                          const bool of4 = t.tournamentFormula == TournamentFormula::GroupsOf4;
                          const auto& heats = app::kConsolationWindows;
                          // One file carries both the heat window's combo lists and the
                          // elimination page's lists.
                          return writeConsolationFile(
                              t, comboLists(ctx, of4 ? heats.groupsOf4 : heats.groupsOf3, of4 ? 6 : 3),
                              eliminationPageLists(ctx, TournamentId::Consolation));
                      }};
}

} // namespace

std::optional<SaveTarget> saveTarget(app::Context& ctx, TournamentId id, std::string& refusal) {
    // Cleared first, so a refusal left in the caller's string by an earlier call is not reported
    // again.
    refusal.clear();
    switch (id) {
    case TournamentId::Consolation:
        return consolationTarget(ctx);
    case TournamentId::Veteran:
        return veteranTarget(ctx, refusal);
    // Any id other than Consolation and Veteran is treated as the Open tournament.
    default:
        return openTarget(ctx, refusal);
    }
}

// Shows the refusal, if any, and returns the same optional; a nullopt with no refusal shows
// nothing.
std::optional<SaveTarget> saveTarget(app::Context& ctx, TournamentId id) {
    std::string refusal;
    auto target = saveTarget(ctx, id, refusal);
    if (!refusal.empty()) ctx.attention(refusal);
    return target;
}

} // namespace korvel::files

/*
 * Registers the twin general-data windows and gives other code lookups of them by tournament. The
 * factory lambda builds both profiles once, as function statics on its first call, and hands the
 * Veteran profile to the Veteran id and the Open profile to every other id. Each query looks the
 * window up by name at the time of the call, and the two option queries answer false when it is
 * not loaded.
 */
#include "registration/pages/registration.h"

#include "app/twin_windows.h"

namespace korvel::registration {

using state::TournamentFormula;
using state::TournamentId;

void registerRegistrationWindows(app::Context& ctx) {
    app::registerTwinWindows<GeneralDataWindow>(
        ctx, &app::TournamentWindows::generalData, [](TournamentId id) -> const GeneralDataProfile& {
            static const GeneralDataProfile open = GeneralDataProfile::open();
            static const GeneralDataProfile veteran = GeneralDataProfile::veteran();
            return id == TournamentId::Veteran ? veteran : open;
        });
}

std::string generalDataWindowName(TournamentId tournament) {
    // The Consolation tournament has none of its own: its options live in the Open one.
    return app::windowsOf(tournament == TournamentId::Consolation ? TournamentId::Open : tournament)
        .generalData;
}

std::string firstWindowName(TournamentId tournament, TournamentFormula formula) {
    return app::firstStageWindow(app::windowsOf(tournament), formula);
}

GeneralDataWindow* generalDataWindow(app::Context& ctx, TournamentId tournament) {
    // dynamic_cast yields null both when no form of that name is found and when the form found is
    // not a GeneralDataWindow.
    return dynamic_cast<GeneralDataWindow*>(ctx.forms.find(generalDataWindowName(tournament)));
}

bool seedsDrawn(app::Context& ctx, TournamentId tournament) {
    const GeneralDataWindow* window = generalDataWindow(ctx, tournament);
    return window && window->seedsDrawn();
}

bool consolationWithGroups(app::Context& ctx) {
    const GeneralDataWindow* window = generalDataWindow(ctx, TournamentId::Open);
    return window && window->consolationWithGroups();
}

} // namespace korvel::registration

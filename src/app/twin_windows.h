#pragma once

// Registration of twin windows: one window class, one window per tournament that has it in the catalogue,
// each made from its tournament's profile.

#include "app/context.h"
#include "app/window_catalogue.h"

#include <memory>
#include <stdexcept>

namespace korvel::app {

// Registers a Window under the catalogue's name in `slot` of every tournament that has one, made from
// profileOf(tournament), which must name the same window and outlive the program's windows.
template <class Window, class ProfileOf>
void registerTwinWindows(Context& ctx, WindowSlot slot, ProfileOf profileOf) {
    for (const TournamentWindows* tournament : kTournamentWindows) {
        const char* name = tournament->*slot;
        if (!*name) continue;
        const auto* profile = &profileOf(tournament->tournament);
        if (profile->name != name)
            throw std::logic_error("the profile of " + profile->name + " is not " + name);
        ctx.forms.registerForm(
            name, [&ctx, profile](forms::Application&) { return std::make_unique<Window>(ctx, *profile); });
    }
}

// The profile of each tournament from its accessor, for registerTwinWindows; the Open one answers for any
// other id.
template <class Profile>
auto byTournament(const Profile& (*open)(), const Profile& (*veteran)(), const Profile& (*consolation)()) {
    return [=](state::TournamentId id) -> const Profile& {
        return state::ofTournament(id, open, veteran, consolation)();
    };
}

} // namespace korvel::app

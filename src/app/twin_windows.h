#pragma once

// Registration of twin windows: one window class, one window per profile, each made from its own profile.

#include "app/context.h"

#include <initializer_list>
#include <memory>

namespace korvel::app {

// Registers a Window under each profile's name; the profiles must outlive the program's windows.
template <class Window, class Profile>
void registerTwinWindows(Context& ctx, std::initializer_list<const Profile*> profiles) {
    for (const Profile* profile : profiles)
        ctx.forms.registerForm(profile->name, [&ctx, profile](forms::Application&) {
            return std::make_unique<Window>(ctx, *profile);
        });
}

} // namespace korvel::app

/*
 * Registers the tournament windows by passing the context to the registration module's window
 * registration.
 */
#include "app/window_registry.h"

#include "registration/registration.h"

namespace korvel::app {

void registerTournamentWindows(Context& ctx) {
    (void)ctx;
    registration::registerRegistrationWindows(ctx);
}

} // namespace korvel::app

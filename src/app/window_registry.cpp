#include "app/window_registry.h"

namespace korvel::app {

void registerTournamentWindows(Context& ctx) {
    (void)ctx;
}

} // namespace korvel::app

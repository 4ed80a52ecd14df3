#pragma once

#include "app/context.h"
#include "knockout/consolation_transfer.h"

namespace korvel::knockout {

// "To the consolation tournament" pressed on an Open page: builds the Consolation list, with the
// barrage-losers question, and shows the Consolation Tournament's first window.
void transferToConsolation(app::Context& ctx, TransferPage page);

} // namespace korvel::knockout

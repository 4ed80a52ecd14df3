#pragma once

// The text export as a File Print command: the file dialog, the options the windows hold, the writing.

#include "app/context.h"

namespace korvel::printouts {

// Connects the seven text exports of File Print.
void registerTextExports(app::Context& ctx);

} // namespace korvel::printouts

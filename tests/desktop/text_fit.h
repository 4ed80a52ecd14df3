#pragma once

#include "desktop/front_end.h"

#include <string>
#include <vector>

namespace korvel::desktop::testing {

// Every text a window shows that its control cannot show whole, measured with the font and the room
// the screen gives it: "frmGen.Option12 \"caption\" needs 170 of 160 pixels". Lists and the text of
// boxes the director types into scroll, so they are left out.
std::vector<std::string> textMisfits(FrontEnd& frontEnd, const forms::Form& form);

// Labels, images and lines stacked above a sibling that is a window of its own (buttons, boxes, lists,
// frames): they belong beneath every such control of their container.
std::vector<std::string> layerMisfits(FrontEnd& frontEnd, const forms::Form& form);

} // namespace korvel::desktop::testing

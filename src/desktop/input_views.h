#pragma once

#include "desktop/control_view.h"

namespace korvel::desktop {

// The controls the director types into or picks from: their keys and picks become gestures, and the
// widget only ever shows what the layer holds.
ControlView* createTextBoxView(FrontEnd& frontEnd, forms::TextBox& box, QWidget* parent);
ControlView* createListBoxView(FrontEnd& frontEnd, forms::ListBox& list, QWidget* parent);
ControlView* createComboBoxView(FrontEnd& frontEnd, forms::ComboBox& combo, QWidget* parent);

} // namespace korvel::desktop

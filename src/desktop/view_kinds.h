#pragma once

#include "desktop/control_view.h"

class QLabel;
class QRegion;

namespace korvel::desktop {

// The views of each kind of control. Display views only show what the control holds; input views also
// turn the director's typing and picking into gestures, and their widgets only ever show what the
// layer holds.
// The pixels of a label's letters, in its own coordinates.
QRegion labelInk(const QLabel& label);
ControlView* createLabelView(FrontEnd& frontEnd, forms::Label& label, QWidget* parent);
// Command buttons, check boxes and option buttons.
ControlView* createButtonView(FrontEnd& frontEnd, forms::Control& button, QWidget* parent);
ControlView* createFrameView(FrontEnd& frontEnd, forms::Frame& frame, QWidget* parent);
ControlView* createPictureView(FrontEnd& frontEnd, forms::Picture& picture, QWidget* parent);
ControlView* createLineView(FrontEnd& frontEnd, forms::Line& line, QWidget* parent);
ControlView* createTimerView(FrontEnd& frontEnd, forms::Timer& timer);

ControlView* createTextBoxView(FrontEnd& frontEnd, forms::TextBox& box, QWidget* parent);
ControlView* createListBoxView(FrontEnd& frontEnd, forms::ListBox& list, QWidget* parent);
ControlView* createComboBoxView(FrontEnd& frontEnd, forms::ComboBox& combo, QWidget* parent);

} // namespace korvel::desktop

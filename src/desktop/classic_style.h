#pragma once

class QStyle;

namespace korvel::desktop {

// The classic look the windows were laid out in: Qt's "Windows" style, flat grey controls with sunken
// boxes. Its standard icons (title-bar buttons, the menu bar's extension arrow) are read from their
// image files only when first drawn: reading them at start loads every image format plugin before the
// first window shows. Null when Qt has no "Windows" style.
QStyle* createClassicStyle();

} // namespace korvel::desktop

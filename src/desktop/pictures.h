#pragma once

#include <QPixmap>

#include <string>

namespace korvel::desktop {

// The program's pictures by the names the windows give them ("imgnuovo", "korvel-table", ...), drawn at
// the given size; a null pixmap for a name without a picture.
QPixmap picture(const std::string& name, const QSize& size);

// The icon of the program's windows.
QPixmap programIcon(int size);

} // namespace korvel::desktop

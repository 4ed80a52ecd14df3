#pragma once

#include "forms/printer.h"
#include "forms/types.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

namespace korvel::desktop {

// Twips (1440 to the inch) to pixels at the screen's logical resolution, and back.
int toPixels(double twips);
double toTwips(int pixels);
QRect toPixels(const forms::Rect& r);

// A stored colour (0x00BBGGRR, or a system colour with the high bit set) as the screen shows it.
QColor toQColor(forms::Color c);

Qt::Alignment toQtAlignment(forms::Alignment a);

// Reads the font configuration and hands the system's font library the screen faces the layout's fonts
// need where the system lacks them, so that the font database finds them installed. Runs before the
// application object exists.
void prepareScreenFonts();
// Registers the screen faces the layout's fonts need when the system lacks them (before any is used).
void loadScreenFonts();
// The scalable family to draw a font in: the named one when installed, else a metric-compatible one.
QString installedFamily(const std::string& family);
// A control's font on screen: the layout's face at the window system's pixel size.
QFont toQFont(const forms::Font& f);
QFont toPrinterFont(const forms::PrinterFont& f);
// The font, narrowed just enough for every line of the text to fit room pixels across.
QFont fitted(const QFont& font, const QString& text, int room);
// A caption broken at spaces into lines that fit the width, as command buttons show long captions.
QString wrapped(const QString& text, const QFont& font, int width);
// The font, narrowed just enough for the text, so broken, to lie whole inside room.
QFont fittedWrapped(const QFont& font, const QString& text, QSize room);

// The program's texts are UTF-8 with "\r\n" line breaks.
QString toQString(const std::string& s);
std::string toStdString(const QString& s);
// Offsets inside a text: bytes of the UTF-8 text against positions of the QString.
int toQtOffset(const std::string& utf8, int byteOffset);
int toByteOffset(const QString& text, int qtOffset);

// Windows key codes (what key handlers see) of a Qt key; 0 when the key has none.
int keyCodeOf(int qtKey);
// The Shift argument of key handlers: 1 Shift, 2 Ctrl, 4 Alt.
int shiftOf(Qt::KeyboardModifiers m);

} // namespace korvel::desktop

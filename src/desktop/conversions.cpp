#include "desktop/conversions.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#ifdef KORVEL_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace korvel::desktop {

namespace {
double dotsPerInch() {
    static const double dpi = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInchX() : 96.0;
    }();
    return dpi;
}
} // namespace

int toPixels(double twips) {
    return static_cast<int>(std::lround(twips * dotsPerInch() / 1440.0));
}

double toTwips(int pixels) {
    return pixels * 1440.0 / dotsPerInch();
}

QRect toPixels(const forms::Rect& r) {
    // Edges are rounded, not sizes, so controls that touch in twips touch on screen.
    const int left = toPixels(r.left), top = toPixels(r.top);
    return QRect(left, top, toPixels(r.left + r.width) - left, toPixels(r.top + r.height) - top);
}

QColor toQColor(forms::Color c) {
    if (c & 0x80000000u) {
        // System colours follow the desktop's palette, so controls blend with the style's own drawing.
        const QPalette p = QGuiApplication::palette();
        switch (c & 0xFF) {
        case 0x01:
            return QColor(58, 110, 165); // desktop
        case 0x05:
            return p.color(QPalette::Base);
        case 0x07:
        case 0x08:
            return p.color(QPalette::WindowText);
        case 0x12:
            return p.color(QPalette::ButtonText);
        case 0x0C:
            return QColor(171, 171, 171); // application workspace
        case 0x0D:
            return p.color(QPalette::Highlight);
        case 0x0E:
            return p.color(QPalette::HighlightedText);
        case 0x10:
            return p.color(QPalette::Mid);
        case 0x11:
            return p.color(QPalette::Disabled, QPalette::Text);
        case 0x14:
            return p.color(QPalette::Light);
        case 0x17:
            return p.color(QPalette::ToolTipText);
        case 0x18:
            return p.color(QPalette::ToolTipBase);
        default:
            return p.color(QPalette::Window); // button face, menus and the rest
        }
    }
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

Qt::Alignment toQtAlignment(forms::Alignment a) {
    switch (a) {
    case forms::Alignment::Right:
        return Qt::AlignRight;
    case forms::Alignment::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

namespace {
// The layout's MS Sans Serif, with its own widths: the metric-compatible face Wine ships.
constexpr const char* kWineSansFiles[] = {"/usr/share/wine/fonts/ms_sans_serif.ttf",
                                          "/usr/share/fonts/truetype/wine/ms_sans_serif.ttf"};
} // namespace

namespace {
// Whether the font database holds the family. Read from its list of families: asking the database
// itself runs every substitution of the system's font configuration on each question.
bool installed(const QString& family) {
    for (const QString& known : QFontDatabase::families()) {
        // A family sold by several foundries is listed once for each, as "Family [Foundry]".
        const qsizetype foundry = known.indexOf(" [");
        if (QStringView(known)
                .left(foundry < 0 ? known.size() : foundry)
                .compare(family, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
} // namespace

void prepareScreenFonts() {
#ifdef KORVEL_FONTCONFIG
    if (!FcInit()) return;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("MS Sans Serif"));
    FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = pattern && family ? FcFontList(nullptr, pattern, family) : nullptr;
    const bool installed = found && found->nfont > 0;
    if (found) FcFontSetDestroy(found);
    if (family) FcObjectSetDestroy(family);
    if (pattern) FcPatternDestroy(pattern);
    if (!installed)
        for (const char* file : kWineSansFiles)
            if (FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file))) break;
#endif
}

void loadScreenFonts() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    if (!installed("MS Sans Serif"))
        for (const char* file : kWineSansFiles)
            if (QFontDatabase::addApplicationFont(file) >= 0) break;
}

namespace {

// The families the layout names, each with its metric-compatible stand-ins, best first.
std::vector<QString> standIns(const QString& lower) {
    if (lower.contains("courier") || lower.contains("console") || lower.contains("consolas") ||
        lower.contains("fixedsys") || lower.contains("terminal") || lower.contains("mono"))
        return {"Liberation Mono", "Cousine", "Courier New", "Nimbus Mono PS", "DejaVu Sans Mono"};
    if ((lower.contains("serif") && !lower.contains("sans")) || lower.contains("times") ||
        lower.contains("roman") || lower.contains("georgia") || lower.contains("garamond"))
        return {"Liberation Serif", "Tinos", "Times New Roman", "Nimbus Roman", "DejaVu Serif"};
    return {"Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "Helvetica", "DejaVu Sans"};
}

// The face a font is drawn in. Only scalable faces: the bitmap MS Sans Serif is chosen by screenFont.
QString scalableFamily(const std::string& family) {
    static std::map<std::string, QString> chosen;
    auto known = chosen.find(family);
    if (known != chosen.end()) return known->second;
    const QString name = QString::fromStdString(family);
    QString result;
    if (installed(name) && QFontDatabase::isSmoothlyScalable(name)) result = name;
    for (const QString& c : standIns(name.toLower()))
        if (result.isEmpty() && installed(c)) result = c;
    if (result.isEmpty()) result = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    chosen[family] = result;
    return result;
}

// The pixel height of the em, as the window system rounds a point size.
int emPixels(double points) {
    return std::max(1, static_cast<int>(std::lround(points * dotsPerInch() / 72.0)));
}

// MS Sans Serif comes as bitmaps: the 8 point face (11 pixel em, 13 pixel cell at 96 dots per inch).
bool bitmapSansAt(int em) {
    static const bool present = [] {
        loadScreenFonts();
        return installed("MS Sans Serif") && !QFontDatabase::isSmoothlyScalable("MS Sans Serif");
    }();
    return present && em == 11;
}

QFont scalableFont(const forms::Font& f) {
    const QString family = scalableFamily(f.name);
    QFont font(family);
    // DejaVu runs wider than the families it stands in for: its condensed face keeps captions inside
    // the boxes they were laid out for.
    if (family.startsWith("DejaVu") && family != QString::fromStdString(f.name))
        font.setStretch(QFont::SemiCondensed);
    font.setPixelSize(emPixels(f.size > 0 ? f.size : 8.25));
    font.setBold(f.bold);
    if (f.bold && f.name.find("Black") != std::string::npos) font.setWeight(QFont::Black);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

} // namespace

QString installedFamily(const std::string& family) {
    return scalableFamily(family);
}

QFont toQFont(const forms::Font& f) {
    const int em = emPixels(f.size > 0 ? f.size : 8.25);
    if (f.name == "MS Sans Serif" && !f.bold && !f.italic && bitmapSansAt(em)) {
        QFont font("MS Sans Serif");
        font.setPixelSize(13);
        font.setUnderline(f.underline);
        font.setStyleStrategy(QFont::NoFontMerging);
        return font;
    }
    return scalableFont(f);
}

QFont toPrinterFont(const forms::PrinterFont& f) {
    QFont font = scalableFont(forms::Font{f.name, f.size, f.bold, f.italic, f.underline});
    // On paper sizes are points, whatever the screen's resolution.
    font.setPointSizeF(f.size > 0 ? f.size : 8.25);
    return font;
}

namespace {

// Whether the text, broken at spaces to the width when wrap is set, lies whole inside room.
bool fits(const QFont& font, const QString& text, QSize room, bool wrap) {
    const QFontMetrics fm(font);
    const QStringList lines = (wrap ? wrapped(text, font, room.width()) : text).split('\n');
    for (const QString& line : lines)
        if (fm.horizontalAdvance(line) > room.width()) return false;
    const int high = static_cast<int>(lines.size() - 1) * fm.lineSpacing() + fm.height();
    return !wrap || high <= room.height();
}

QFont narrowedToFit(const QFont& font, const QString& text, QSize room, bool wrap) {
    if (text.isEmpty() || room.width() <= 0 || fits(font, text, room, wrap)) return font;
    // Narrowed, not cut: a scalable face of the same height, squeezed just enough.
    QFont narrow = font;
    if (!QFontDatabase::isSmoothlyScalable(font.family())) {
        narrow = QFont(scalableFamily(font.family().toStdString()));
        narrow.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() - 2 : 11);
        narrow.setUnderline(font.underline());
    }
    for (int stretch = 100; stretch >= 50; stretch -= 2) {
        narrow.setStretch(stretch);
        if (fits(narrow, text, room, wrap)) break;
    }
    return narrow;
}

} // namespace

QString wrapped(const QString& text, const QFont& font, int width) {
    const QFontMetrics fm(font);
    if (width <= 0 || fm.horizontalAdvance(text) <= width || text.contains('\n')) return text;
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + ' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join('\n');
}

QFont fitted(const QFont& font, const QString& text, int room) {
    return narrowedToFit(font, text, QSize(room, 0), false);
}

QFont fittedWrapped(const QFont& font, const QString& text, QSize room) {
    return narrowedToFit(font, text, room, true);
}

QString toQString(const std::string& s) {
    QString text = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    text.replace("\r\n", "\n");
    return text;
}

std::string toStdString(const QString& s) {
    return s.toUtf8().toStdString();
}

int toQtOffset(const std::string& utf8, int byteOffset) {
    if (byteOffset <= 0) return 0;
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(byteOffset), utf8.size());
    return static_cast<int>(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(n)).size());
}

int toByteOffset(const QString& text, int qtOffset) {
    if (qtOffset <= 0) return 0;
    return static_cast<int>(text.left(qtOffset).toUtf8().size());
}

int keyCodeOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return forms::keys::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return forms::keys::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return forms::keys::Enter;
    case Qt::Key_Escape:
        return forms::keys::Escape;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return forms::keys::Left;
    case Qt::Key_Up:
        return forms::keys::Up;
    case Qt::Key_Right:
        return forms::keys::Right;
    case Qt::Key_Down:
        return forms::keys::Down;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return forms::keys::Delete;
    default:
        return 0;
    }
}

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace korvel::desktop

/*
 * Draws the program's pictures with QPainter into transparent pixmaps when they are asked for,
 * instead of loading image files. picture checks the size and sends "korvel-table" to the pitch
 * drawing on a 200 x 140 grid. Other names are looked up in the toolbar table and drawn on a 28 x
 * 27 grid. programIcon draws the same pitch at a square size. All drawing goes through draw, which
 * turns on antialiasing.
 */
#include "desktop/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <map>

namespace korvel::desktop {

namespace {

using Draw = std::function<void(QPainter&)>;

// Toolbar pictures are drawn on a 28 x 27 grid and stretched to the image's size.
void sheet(QPainter& p) {
    // A page outline with its top-right corner cut from (17,2) to (23,8) for a folded corner.
    QPainterPath page;
    page.moveTo(6, 2);
    page.lineTo(17, 2);
    page.lineTo(23, 8);
    page.lineTo(23, 25);
    page.lineTo(6, 25);
    page.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(210, 210, 210));
    // The folded corner, filled grey over the cut.
    p.drawPolygon(QPolygonF({QPointF(17, 2), QPointF(17, 8), QPointF(23, 8)}));
}

void newSheet(QPainter& p) {
    sheet(p);
    // A spark: something new.
    p.setPen(QPen(QColor(230, 160, 0), 2));
    // Horizontal, vertical and two diagonal strokes, all crossing at (14,14).
    p.drawLine(QPointF(9, 14), QPointF(19, 14));
    p.drawLine(QPointF(14, 9), QPointF(14, 19));
    p.drawLine(QPointF(10.5, 10.5), QPointF(17.5, 17.5));
    p.drawLine(QPointF(17.5, 10.5), QPointF(10.5, 17.5));
}

void folder(QPainter& p) {
    p.setPen(QPen(QColor(120, 90, 0), 1.2));
    p.setBrush(QColor(230, 190, 60));
    // The folder's back with its tab, 2 to 23 across.
    p.drawPolygon(QPolygonF(
        {QPointF(2, 7), QPointF(10, 7), QPointF(12, 9), QPointF(23, 9), QPointF(23, 23), QPointF(2, 23)}));
    p.setBrush(QColor(250, 215, 100));
    // The open front flap, slanted so its top reaches x = 27, past the back.
    p.drawPolygon(QPolygonF({QPointF(5, 13), QPointF(27, 13), QPointF(23, 23), QPointF(2, 23)}));
}

void disk(QPainter& p) {
    p.setPen(QPen(QColor(20, 30, 80), 1.2));
    p.setBrush(QColor(40, 70, 160));
    // The disk body, its white label, the grey shutter, and the slot in the shutter.
    p.drawRoundedRect(QRectF(3, 2, 22, 23), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 14, 9));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(8, 16, 12, 9));
    p.setBrush(QColor(40, 70, 160));
    p.drawRect(QRectF(15, 17.5, 3, 6));
}

void printerPicture(QPainter& p) {
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    p.setBrush(Qt::white);
    // Paper going in at the top, the printer body, and the printed sheet with two text lines
    // below.
    p.drawRect(QRectF(8, 2, 12, 9));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(2, 10, 24, 10), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 16, 14, 9));
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(QPointF(9, 19), QPointF(19, 19));
    p.drawLine(QPointF(9, 22), QPointF(17, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 40));
    // The green lamp, drawn without an outline.
    p.drawEllipse(QPointF(22.5, 13), 1.3, 1.3);
}

void cup(QPainter& p) {
    p.setPen(QPen(QColor(130, 90, 0), 1.2));
    p.setBrush(QColor(240, 190, 40));
    QPainterPath bowl;
    bowl.moveTo(7, 3);
    bowl.lineTo(21, 3);
    // The bowl runs from the rim at y = 3 down to the foot at (14,15) in two mirrored curves.
    bowl.cubicTo(21, 12, 18, 15, 14, 15);
    bowl.cubicTo(10, 15, 7, 12, 7, 3);
    p.drawPath(bowl);
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. The left handle is the half from 90 to 270
    // degrees; the right one starts at 270.
    p.drawArc(QRectF(2, 4, 7, 7), 90 * 16, 180 * 16);
    p.drawArc(QRectF(19, 4, 7, 7), 270 * 16, 180 * 16);
    p.setBrush(QColor(240, 190, 40));
    // The stem, then the base.
    p.drawRect(QRectF(12.5, 15, 3, 5));
    p.drawRect(QRectF(8, 20, 12, 4));
}

// A table-football pitch seen from above: the cloth, its markings, the goals and the figures of both
// teams on their bases, and the ball.
void table(QPainter& p, const QSizeF& size) {
    // Scales the 200 x 140 grid to the requested size. Each axis is scaled separately, so a square
    // size stretches the pitch.
    p.scale(size.width() / 200.0, size.height() / 140.0);
    p.setPen(QPen(QColor(70, 40, 10), 3));
    p.setBrush(QColor(120, 75, 30));
    // The wooden frame, then the green cloth inset 10 to 12 units.
    p.drawRoundedRect(QRectF(2, 2, 196, 136), 6, 6);
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(30, 140, 60));
    p.drawRect(QRectF(12, 10, 176, 120));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(100, 10), QPointF(100, 130));
    p.drawEllipse(QPointF(100, 70), 16, 16);
    // Penalty areas and goal areas at both ends, each centred on y = 70.
    p.drawRect(QRectF(12, 40, 26, 60));
    p.drawRect(QRectF(162, 40, 26, 60));
    p.drawRect(QRectF(12, 55, 9, 30));
    p.drawRect(QRectF(179, 55, 9, 30));
    p.setPen(QPen(QColor(230, 230, 230), 2));
    // The goals sit just outside the cloth, 24 units high.
    p.drawRect(QRectF(5, 58, 7, 24));
    p.drawRect(QRectF(188, 58, 7, 24));
    // Places for one team's eight figures in its own half.
    const QPointF home[] = {{22, 70}, {48, 45}, {48, 95}, {72, 30}, {70, 70}, {72, 110}, {92, 55}, {92, 88}};
    for (const QPointF& at : home) {
        for (int side = 0; side < 2; ++side) {
            // The other team is mirrored through the centre (100,70). For example, (22,70) becomes
            // (178,70) and (48,45) becomes (152,95).
            const QPointF c = side == 0 ? at : QPointF(200 - at.x(), 140 - at.y());
            p.setPen(QPen(Qt::black, 0.8));
            p.setBrush(side == 0 ? QColor(200, 40, 40) : QColor(40, 70, 200));
            p.drawEllipse(c, 5.5, 5.5);
            p.setBrush(Qt::white);
            p.drawEllipse(c, 2, 2);
        }
    }
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 0.8));
    // The ball, a little off the centre spot.
    p.drawEllipse(QPointF(108, 76), 3, 3);
}

const std::map<std::string, Draw>& toolbarPictures() {
    // Built once, on the first call. An unknown name is not found here, and picture then returns a
    // null pixmap.
    static const std::map<std::string, Draw> pictures = {
        {"imgnuovo", newSheet},        {"imgapri", folder}, {"imgsalva", disk},
        {"imgstampa", printerPicture}, {"imgfsin", cup},
    };
    return pictures;
}

QPixmap draw(const QSize& size, const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(size);
    // The pixmap starts transparent, so whatever the drawing leaves unpainted shows through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return pixmap;
}

} // namespace

QPixmap picture(const std::string& name, const QSize& size) {
    // A zero or negative size gives a null pixmap, before any name is looked up.
    if (size.isEmpty()) return {};
    if (name == "korvel-table") return draw(size, [&](QPainter& p) { table(p, QSizeF(size)); });
    auto it = toolbarPictures().find(name);
    if (it == toolbarPictures().end()) return {};
    return draw(size, [&](QPainter& p) {
        // Example: a 56 x 54 image scales the grid by 2 on both axes.
        p.scale(size.width() / 28.0, size.height() / 27.0);
        it->second(p);
    });
}

QPixmap programIcon(int size) {
    // The icon is square, so the pitch is stretched to fit it.
    return draw(QSize(size, size), [&](QPainter& p) { table(p, QSizeF(size, size)); });
}

} // namespace korvel::desktop

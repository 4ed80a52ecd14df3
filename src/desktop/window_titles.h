#pragma once

// Titles as the window manager shows them: the program's name, a frame's title that names its maximised
// child, and windows wide enough for their title bars to show their titles whole.

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace korvel::desktop {

// The program's name, which titles and messages without one of their own show, and its windows' icon
// where there is a screen. Only the name: Qt adds a display name to every window's title.
void nameProgram();

// Keeps a frame's title at what title() gives. Qt's sub-windows write the frame's title themselves as
// they are maximised, hidden and closed, and a hidden one puts back the title it found on showing,
// which leaves "Korvel" alone over the child now in front.
class FrameTitle : public QObject {
  public:
    FrameTitle(QWidget& frame, std::function<QString()> title);
    // Shows title() now.
    void update();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& frame_;
    std::function<QString()> title_;
    bool writing_ = false;
};

// The width a window needs for a window manager's title bar to show the title whole: the title in a
// bold face of the desktop's font, beside the bar's icon and three buttons.
int titleBarWidth(const QString& title, const QWidget& window);

// The top-left corner of the screen the window `over` stands on; the primary screen's without one.
QPoint screenCorner(const QWidget* over);

// Places a window not yet shown with its outer corner, title bar and border included, at the screen
// point, and gives it that outer size if one is given: the window manager, which frames it only as it
// shows, is told the point is the frame's. A window of a fixed size keeps its size fixed.
void placeOuterCorner(QWidget& window, const QPoint& corner, std::optional<QSize> outerSize = std::nullopt);

// A message box at least as wide as its title bar needs: a short text would leave a short title "...".
class TitledMessageBox : public QMessageBox {
  public:
    explicit TitledMessageBox(QWidget* parent) : QMessageBox(parent) {}

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool widened_ = false;
};

} // namespace korvel::desktop

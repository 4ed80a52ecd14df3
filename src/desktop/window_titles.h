#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace korvel::desktop {

// Titles as the window manager shows them: the program's name, and a frame's title that names its
// maximised child.

// The program's name, which titles and messages without one of their own show, and its windows' icon.
// Only the name: Qt adds a display name to every window's title.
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

} // namespace korvel::desktop

#pragma once

#include "forms/application.h"
#include "forms/services.h"

#include <QStringList>

#include <string>

class QWidget;

namespace korvel::desktop {

// Message boxes as QMessageBox: the title (the program's name when the window gives none), the text and
// the buttons asked for; the first button is the default.
class DesktopMessages : public forms::MessageService {
  public:
    forms::Answer show(const forms::MessageRequest& request) override;
};

// The input box as QInputDialog, its corner at the place given on the screen of the program's windows;
// nullopt when cancelled.
class DesktopInput : public forms::InputService {
  public:
    std::optional<std::string> ask(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText,
                                   std::optional<forms::ScreenPlace> place) override;
};

// Open and save dialogs as QFileDialog, with the window's filters, preset name, starting folder, and its
// overwrite and must-exist flags. A save writes the chosen name as files::withExtension makes it, and
// asks before replacing that file.
class DesktopFileDialog : public forms::FileDialogService {
  public:
    std::optional<forms::FileDialogResult> ask(const forms::FileDialogRequest& request) override;
};

class DesktopBeeper : public forms::Beeper {
  public:
    void beep() override;
};

// "Desc (*.tre)|*.tre|List (*.ind)|*.ind" as Qt's name filters: "Desc (*.tre)", "List (*.ind)".
QStringList nameFilters(const std::string& filter);

// The window dialogs open over: the active window of the program.
QWidget* dialogParent();

// Real dialogs, the system printer, the system clock and a Mersenne-twister random source.
forms::Services desktopServices();

} // namespace korvel::desktop

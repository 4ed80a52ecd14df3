#pragma once

#include "forms/application.h"
#include "forms/gestures.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

namespace korvel::desktop {

class ControlView;
class FormView;
class FrameTitle;

// The Qt front end of the forms layer: every loaded window of the application on screen, kept in step
// with its controls and menus as code changes them, and every gesture of the director sent back through
// forms::Gestures. Knows nothing of tournaments.
class FrontEnd : public QObject, public forms::Observer {
  public:
    explicit FrontEnd(forms::Application& app);
    ~FrontEnd() override;
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    forms::Application& app() { return app_; }
    forms::Gestures& gestures() { return gestures_; }

    // Runs one gesture of the director. A failure is shown in a message box and kept in errors(); the
    // program goes on.
    void run(const std::function<void()>& gesture);
    const std::vector<std::string>& errors() const { return errors_; }
    // Off in tests, which read errors() instead of a box.
    bool showErrors = true;
    // What "Quit" does; by default it ends the event loop.
    std::function<void()> onQuit;

    // True while the screen is being brought in step with the windows: widget signals then are echoes,
    // not gestures.
    bool syncing() const { return syncDepth_ > 0; }

    // Sizes and places the frame on a screen of that free area: large enough for its children's area
    // where the screen has the room, else its designed size kept on the screen. Done when it loads.
    void fitFrame(const QRect& screen);

    // Views, for the desktop's own use and for tests.
    QMainWindow* frameWindow() const;
    QMdiArea* mdiArea() const;
    // The window on screen showing a form: its sub-window in the frame, or its own window.
    QWidget* windowOf(const std::string& formName) const;
    FormView* viewOf(const forms::Form& form) const;
    QWidget* widgetOf(const forms::Control& control) const;
    QAction* actionOf(const std::string& menuEntry) const;
    // The frame's title: its caption, and the caption of the child it shows maximised.
    QString frameTitle() const;

    // Drag and drop between controls, inside the program: a picture of the source follows the pointer
    // and the release over a control drops it there.
    void beginDrag(ControlView& source, const QPoint& hotSpot, const QPoint& global);
    void moveDrag(const QPoint& global);
    void endDrag(ControlView& source, const QPoint& global);
    // A close box pressed: windows with a control box unload, others stay; the frame's ends the program
    // as Quit does.
    void closeRequested(const std::string& formName);

    // forms::Observer
    void formLoaded(forms::Form& form) override;
    void formShown(forms::Form& form) override;
    void formChanged(forms::Form& form) override;
    void formHidden(forms::Form& form) override;
    void formUnloading(forms::Form& form) override;
    void activeChildChanged(forms::Form* form) override;
    void controlAdded(forms::Control& control) override;
    void controlChanged(forms::Control& control) override;
    void focusChanged(forms::Control& control) override;
    void menuChanged(forms::MenuEntry& entry) override;
    void quitRequested() override;

    class SyncScope {
      public:
        explicit SyncScope(FrontEnd& f) : f_(f) { ++f_.syncDepth_; }
        ~SyncScope() { --f_.syncDepth_; }

      private:
        FrontEnd& f_;
    };

  private:
    struct Window {
        FormView* view = nullptr;
        QPointer<QWidget> outer; // sub-window, own window or the frame's main window
    };
    void buildMenus(forms::Form& frame);
    void addMenuEntries(QMenu* menu, const forms::MenuEntry& parent);
    void syncMenu(const forms::MenuEntry& entry);
    void subWindowActivated(QMdiSubWindow* sub);
    void reportError(const std::string& what);
    const Window* find(const forms::Form& form) const;
    void showFrameTitle();

    forms::Application& app_;
    forms::Gestures gestures_;
    std::map<const forms::Form*, Window> windows_;
    std::map<const forms::MenuEntry*, QAction*> actions_;
    QPointer<QMainWindow> frameWindow_;
    QPointer<QMdiArea> mdiArea_;
    QPointer<FrameTitle> frameTitle_;
    std::vector<std::string> errors_;
    int syncDepth_ = 0;
    // The picture of the control being dragged, and where the pointer holds it.
    QPointer<QWidget> dragPicture_;
    QPoint dragHotSpot_;
};

} // namespace korvel::desktop

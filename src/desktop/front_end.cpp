#include "desktop/front_end.h"

#include "desktop/classic_style.h"
#include "desktop/control_view.h"
#include "desktop/conversions.h"
#include "desktop/form_view.h"
#include "desktop/pictures.h"
#include "desktop/window_titles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

namespace korvel::desktop {

using forms::Form;
using forms::FormRole;

namespace {

// The three kinds of window on screen hand their close box to the front end, which asks the layer.
template <typename Base> class Closable : public Base {
  public:
    Closable(FrontEnd& f, std::string form, QWidget* parent = nullptr)
        : Base(parent), f_(f), form_(std::move(form)) {}

  protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        // The layer decides; the window goes when its form unloads.
        QTimer::singleShot(0, &f_, [f = &f_, name = form_] { f->closeRequested(name); });
    }

  private:
    FrontEnd& f_;
    std::string form_;
};

QScrollArea* scrolled(FormView* view) {
    auto* scroll = new QScrollArea;
    scroll->setWidget(view);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setBackgroundRole(QPalette::Window);
    return scroll;
}

Qt::WindowFlags chrome(const Form& form, Qt::WindowFlags kind) {
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

FrontEnd::FrontEnd(forms::Application& app) : app_(app), gestures_(app) {
    // The classic look the windows were laid out in: flat grey controls with sunken boxes, whose
    // borders leave the texts the room the layout gave them.
    if (QStyle* classic = createClassicStyle()) QApplication::setStyle(classic);
    // Menus, title bars and messages in the windows' own face, as the layout was drawn with them: the
    // start then loads one face where it loaded two.
    QApplication::setFont(toQFont(forms::Font{}));
    // The menu bar stays in the frame, whose size is worked out with it (a desktop's global menu would
    // take it out, and asking the desktop for one costs the start a session-bus connection).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    onQuit = [] { QCoreApplication::exit(0); };
    app_.setObserver(this);
    // Windows loaded before the front end came: the frame first, so children find it.
    std::vector<Form*> loaded;
    for (const auto& name : app_.registeredNames())
        if (Form* f = app_.find(name)) loaded.push_back(f);
    std::stable_partition(loaded.begin(), loaded.end(), [](Form* f) { return f->role() == FormRole::Frame; });
    for (Form* f : loaded)
        formLoaded(*f);
    for (Form* f : loaded)
        formShown(*f);
    activeChildChanged(app_.activeChild());
}

FrontEnd::~FrontEnd() {
    app_.setObserver(nullptr);
    for (auto& [form, window] : windows_)
        window.view->detach();
    std::vector<QPointer<QWidget>> outers;
    for (auto& [form, window] : windows_)
        outers.push_back(window.outer);
    windows_.clear();
    actions_.clear();
    delete frameWindow_.data();
    for (auto& outer : outers)
        delete outer.data();
}

void FrontEnd::run(const std::function<void()>& gesture) {
    try {
        gesture();
    } catch (const std::exception& e) {
        reportError(e.what());
    } catch (...) {
        reportError("unknown failure");
    }
}

void FrontEnd::reportError(const std::string& what) {
    errors_.push_back(what);
    std::cerr << "korvel: " << what << '\n';
    if (!showErrors || QCoreApplication::closingDown()) return;
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                         "The program could not complete the last action:\n" + toQString(what));
}

QMainWindow* FrontEnd::frameWindow() const {
    return frameWindow_.data();
}

QMdiArea* FrontEnd::mdiArea() const {
    return mdiArea_.data();
}

const FrontEnd::Window* FrontEnd::find(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : &it->second;
}

QWidget* FrontEnd::windowOf(const std::string& formName) const {
    const Form* form = app_.find(formName);
    const Window* w = form ? find(*form) : nullptr;
    return w ? w->outer.data() : nullptr;
}

FormView* FrontEnd::viewOf(const Form& form) const {
    const Window* w = find(form);
    return w ? w->view : nullptr;
}

QWidget* FrontEnd::widgetOf(const forms::Control& control) const {
    FormView* view = viewOf(control.form());
    ControlView* cv = view ? view->viewOf(control) : nullptr;
    return cv ? cv->widget() : nullptr;
}

QString FrontEnd::frameTitle() const {
    const Form* frame = app_.frame();
    QString title = frame ? toQString(frame->caption()) : QString();
    const Form* child = app_.activeChild();
    const Window* w = child ? find(*child) : nullptr;
    const auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->outer.data()) : nullptr;
    if (sub && sub->isVisible() && sub->isMaximized()) title += " - [" + toQString(child->caption()) + "]";
    return title;
}

void FrontEnd::showFrameTitle() {
    if (frameTitle_) frameTitle_->update();
}

QAction* FrontEnd::actionOf(const std::string& menuEntry) const {
    Form* frame = app_.frame();
    forms::MenuEntry* entry = frame ? frame->findMenu(menuEntry) : nullptr;
    auto it = entry ? actions_.find(entry) : actions_.end();
    return it == actions_.end() ? nullptr : it->second;
}

// ---- Windows ------------------------------------------------------------------------------------

void FrontEnd::formLoaded(Form& form) {
    if (find(form)) return;
    SyncScope scope(*this);
    auto* view = new FormView(*this, form);
    Window window{view, nullptr};
    const QString caption = toQString(form.caption());
    const QSize design = toPixels(form.rect()).size();
    if (form.role() == FormRole::Frame) {
        auto* main = new Closable<QMainWindow>(*this, form.name());
        main->setCentralWidget(view);
        // Drawn only where the application has no icon of its own for its windows to take.
        if (QApplication::windowIcon().isNull()) main->setWindowIcon(QIcon(programIcon(64)));
        frameWindow_ = main;
        mdiArea_ = view->mdiArea();
        mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        connect(mdiArea_, &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow* s) { subWindowActivated(s); });
        window.outer = main;
        windows_[&form] = window;
        buildMenus(form);
    } else if (form.role() == FormRole::Child && mdiArea_) {
        auto* sub = new Closable<QMdiSubWindow>(*this, form.name());
        sub->setWidget(scrolled(view));
        sub->setWindowFlags(chrome(form, Qt::SubWindow) |
                            (form.controlBox ? Qt::WindowMinMaxButtonsHint : Qt::WindowFlags()));
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        mdiArea_->addSubWindow(sub);
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this] { showFrameTitle(); });
        sub->hide();
        window.outer = sub;
        windows_[&form] = window;
    } else {
        auto* top = new Closable<QWidget>(*this, form.name(), frameWindow_.data());
        top->setWindowFlags(chrome(form, Qt::Dialog));
        auto* layout = new QVBoxLayout(top);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scrolled(view));
        window.outer = top;
        windows_[&form] = window;
    }
    window.outer->setWindowTitle(caption);
    if (form.role() == FormRole::Frame)
        frameTitle_ = new FrameTitle(*window.outer, [this] { return frameTitle(); });
    view->build();
    if (form.role() == FormRole::Frame) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        fitFrame(screen ? screen->availableGeometry() : QRect(QPoint(0, 0), design));
    }
    if (form.role() == FormRole::TopLevel || (form.role() == FormRole::Child && !mdiArea_)) {
        // A window of its own is laid out by its outer measures, title bar and border included, from the
        // screen's corner; what its size does not hold scrolls, as in every window.
        QWidget& top = *window.outer;
        if (form.fixedBorder) top.setFixedSize(design);
        placeOuterCorner(top, screenCorner(frameWindow_) + toPixels(form.rect()).topLeft(), design);
    }
}

void FrontEnd::fitFrame(const QRect& screen) {
    Form* frame = app_.frame();
    QMainWindow* main = frameWindow_.data();
    if (!frame || !main || !mdiArea_) return;
    const QSize design = toPixels(frame->rect()).size();
    // What the menu bar and the strips take, at the designed size.
    main->resize(design);
    main->layout()->activate();
    if (QLayout* strips = main->centralWidget()->layout()) strips->activate();
    const QSize chrome = main->size() - mdiArea_->maximumViewportSize();
    const QSize decoration = main->frameGeometry().size() - main->size();
    const QSize children(toPixels(frame->childArea.width), toPixels(frame->childArea.height));
    const QSize roomy = design.expandedTo(children + chrome);
    const bool fits = roomy.width() + decoration.width() <= screen.width() &&
                      roomy.height() + decoration.height() <= screen.height();
    const QSize size = fits ? roomy : design.boundedTo(screen.size());
    main->resize(size);
    // At its designed place, moved back only as far as keeps it whole on the screen.
    QPoint at = screen.topLeft() + QPoint(toPixels(frame->rect().left), toPixels(frame->rect().top));
    at.setX(
        std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width() - decoration.width())));
    at.setY(
        std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height() - decoration.height())));
    main->move(at);
}

void FrontEnd::formShown(Form& form) {
    const Window* w = find(form);
    if (!w || !w->outer) return;
    SyncScope scope(*this);
    w->outer->setWindowTitle(toQString(form.caption()));
    if (app_.find(form.name()) != &form || !app_.isShown(form.name())) return;
    w->view->syncBackground();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->outer.data())) {
        sub->showMaximized();
        sub->raise();
    } else {
        w->outer->show();
        w->outer->raise();
        w->outer->activateWindow();
    }
    showFrameTitle();
}

void FrontEnd::formChanged(Form& form) {
    // Only the look changes: a window behind others stays behind.
    const Window* w = find(form);
    if (!w || !w->outer) return;
    SyncScope scope(*this);
    w->outer->setWindowTitle(toQString(form.caption()));
    w->view->syncBackground();
    showFrameTitle();
}

void FrontEnd::formHidden(Form& form) {
    const Window* w = find(form);
    if (!w || !w->outer) return;
    SyncScope scope(*this);
    w->outer->hide();
    showFrameTitle();
}

void FrontEnd::formUnloading(Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    SyncScope scope(*this);
    it->second.view->detach();
    QPointer<QWidget> outer = it->second.outer;
    windows_.erase(it);
    if (&form == app_.frame()) actions_.clear();
    if (outer) {
        // The window may be handling the very event that unloaded it: it goes when the event is over.
        outer->hide();
        outer->deleteLater();
    }
    showFrameTitle();
}

void FrontEnd::activeChildChanged(Form* form) {
    if (!form || !mdiArea_) return;
    const Window* w = find(*form);
    auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->outer.data()) : nullptr;
    if (!sub) return;
    SyncScope scope(*this);
    // Qt restores the windows behind a maximised one, and leaves them so when the one in front goes.
    if (!sub->isVisible() || !sub->isMaximized()) sub->showMaximized();
    mdiArea_->setActiveSubWindow(sub);
    // Qt gives a sub-window that comes back a focus of its own choosing: the window keeps the layer's.
    if (forms::Control* focused = form->focused()) focusChanged(*focused);
    showFrameTitle();
}

void FrontEnd::subWindowActivated(QMdiSubWindow* sub) {
    showFrameTitle();
    if (syncing() || !sub) return;
    Form* active = app_.activeChild();
    const Window* w = active ? find(*active) : nullptr;
    if (!w || w->outer == sub) return;
    // Only the layer moves between child windows (Window menu, buttons): the frame keeps its choice.
    QTimer::singleShot(0, this, [this] { activeChildChanged(app_.activeChild()); });
}

void FrontEnd::closeRequested(const std::string& formName) {
    Form* form = app_.find(formName);
    if (!form) return;
    if (form->controlBox || form->role() == FormRole::Frame) run([&] { gestures_.closeWindow(*form); });
}

// ---- Controls -----------------------------------------------------------------------------------

void FrontEnd::controlAdded(forms::Control& control) {
    if (FormView* view = viewOf(control.form())) {
        SyncScope scope(*this);
        view->addControl(control);
    }
}

void FrontEnd::controlChanged(forms::Control& control) {
    if (FormView* view = viewOf(control.form())) {
        SyncScope scope(*this);
        view->controlChanged(control);
    }
}

void FrontEnd::focusChanged(forms::Control& control) {
    FormView* view = viewOf(control.form());
    if (ControlView* cv = view ? view->viewOf(control) : nullptr) {
        SyncScope scope(*this);
        cv->takeFocus();
    }
}

void FrontEnd::quitRequested() {
    if (onQuit) onQuit();
}

// ---- Menus --------------------------------------------------------------------------------------

void FrontEnd::buildMenus(Form& frame) {
    QMenuBar* bar = frameWindow_->menuBar();
    for (const auto& top : frame.menus()) {
        QMenu* menu = bar->addMenu(toQString(top->caption()));
        actions_[top.get()] = menu->menuAction();
        addMenuEntries(menu, *top);
        syncMenu(*top);
    }
}

void FrontEnd::addMenuEntries(QMenu* menu, const forms::MenuEntry& parent) {
    for (const auto& entry : parent.entries()) {
        QAction* action = nullptr;
        if (!entry->entries().empty()) {
            QMenu* sub = menu->addMenu(toQString(entry->caption()));
            action = sub->menuAction();
            addMenuEntries(sub, *entry);
        } else {
            action = menu->addAction(toQString(entry->caption()));
            connect(action, &QAction::triggered, this, [this, name = entry->name()] {
                run([&] { gestures_.chooseMenu(name); });
                // Qt ticks a checkable entry by itself: show the layer's tick again.
                if (Form* f = app_.frame())
                    if (forms::MenuEntry* m = f->findMenu(name)) {
                        SyncScope scope(*this);
                        syncMenu(*m);
                    }
            });
        }
        actions_[entry.get()] = action;
        syncMenu(*entry);
    }
}

void FrontEnd::syncMenu(const forms::MenuEntry& entry) {
    auto it = actions_.find(&entry);
    if (it == actions_.end()) return;
    QAction* action = it->second;
    action->setSeparator(entry.isSeparator());
    if (!entry.isSeparator()) action->setText(toQString(entry.caption()));
    action->setVisible(entry.visible());
    action->setEnabled(entry.enabled());
    action->setCheckable(entry.checked());
    action->setChecked(entry.checked());
}

void FrontEnd::menuChanged(forms::MenuEntry& entry) {
    SyncScope scope(*this);
    syncMenu(entry);
}

// ---- Drag and drop ------------------------------------------------------------------------------

void FrontEnd::beginDrag(ControlView& source, const QPoint& hotSpot, const QPoint& global) {
    QWidget* widget = source.widget();
    if (!widget || dragPicture_) return;
    auto* picture =
        new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->setAttribute(Qt::WA_ShowWithoutActivating);
    picture->setPixmap(widget->grab());
    picture->setWindowOpacity(0.7);
    dragPicture_ = picture;
    dragHotSpot_ = hotSpot;
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
    moveDrag(global);
    picture->show();
}

void FrontEnd::moveDrag(const QPoint& global) {
    if (dragPicture_) dragPicture_->move(global - dragHotSpot_);
}

void FrontEnd::endDrag(ControlView& source, const QPoint& global) {
    if (!dragPicture_) return;
    delete dragPicture_.data();
    QApplication::restoreOverrideCursor();
    forms::Control* from = source.control();
    if (!from) return;
    // The control under the pointer takes the drop; over a hidden or disabled one, its container does;
    // over a window's background or outside the program the drag ends without a drop.
    forms::Control* onto = nullptr;
    for (QWidget* w = QApplication::widgetAt(global); w && !onto; w = w->parentWidget()) {
        if (dynamic_cast<FormView*>(w) || w->isWindow()) break;
        ControlView* view = ControlView::of(w);
        forms::Control* c = view ? view->control() : nullptr;
        if (c && c->usable()) onto = c;
    }
    run([&] {
        if (onto)
            gestures_.drag(*from, *onto);
        else
            gestures_.dragNowhere(*from);
    });
}

} // namespace korvel::desktop

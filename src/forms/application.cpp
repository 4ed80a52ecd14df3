/*
 * Manages the program's windows by name: factories registered once, forms loaded from them, a
 * shown flag for each, and the z-order and active window among child forms. load creates a form
 * and runs its Load handler; show loads it, marks it shown and activates a child; hide and unload
 * take it out and pass activation to the front of the z-order. Each of these opens an EventScope,
 * and an unloaded form is moved to a discard list that is emptied only when the outermost scope
 * closes. An optional observer hears of every load, show, hide, unload, change of active child and
 * quit request.
 */
#include "forms/application.h"

#include <algorithm>

namespace korvel::forms {

Services Services::headless() {
    Services s;
    s.messages = std::make_unique<ScriptedMessages>();
    s.input = std::make_unique<ScriptedInput>();
    s.files = std::make_unique<ScriptedFileDialog>();
    s.printer = std::make_unique<RecordingPrinter>();
    s.clock = std::make_unique<FixedClock>();
    s.random = std::make_unique<ScriptedRandom>();
    s.beeper = std::make_unique<CountingBeeper>();
    return s;
}

Application::Application(Services services) : services_(std::move(services)) {}

// The observer is cleared first so that destroying the forms reports nothing, and no QueryUnload
// or Unload handler is called.
Application::~Application() {
    // Destroy in reverse z-order without running handlers: the program is ending.
    observer_ = nullptr;
    loaded_.clear();
    discarded_.clear();
}

Application::EventScope::EventScope(Application& app) : app_(app) {
    ++app_.eventDepth_;
}

Application::EventScope::~EventScope() {
    // Nested scopes occur, since show calls load, which opens its own; discarded forms live until
    // the outermost one closes.
    if (--app_.eventDepth_ == 0) app_.collect();
}

void Application::collect() {
    discarded_.clear();
}

void Application::registerForm(const std::string& name, FormFactory factory) {
    factories_[name] = std::move(factory);
}

std::vector<std::string> Application::registeredNames() const {
    std::vector<std::string> names;
    for (const auto& [name, f] : factories_)
        names.push_back(name);
    return names;
}

Form* Application::find(const std::string& name) const {
    auto it = loaded_.find(name);
    return it == loaded_.end() ? nullptr : it->second.get();
}

Form& Application::form(const std::string& name) const {
    Form* f = find(name);
    if (!f) throw FormsError("window " + name + " is not loaded");
    return *f;
}

Form& Application::load(const std::string& name) {
    // An already loaded form is returned as it is, and its Load handler does not run again.
    if (Form* f = find(name)) return *f;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw FormsError("no window named " + name);
    EventScope scope(*this);
    std::unique_ptr<Form> created = factory->second(*this);
    Form& f = *created;
    // The form is stored, unshown, before onLoad runs, so that the handler can find it or unload
    // it.
    loaded_[name] = std::move(created);
    shown_[name] = false;
    if (f.role() == FormRole::Frame) frame_ = &f;
    if (observer_) observer_->formLoaded(f);
    f.onLoad();
    return f;
}

Form& Application::show(const std::string& name) {
    EventScope scope(*this);
    Form& f = load(name);
    // The Load handler may have unloaded the window again.
    if (find(name) != &f) throw FormsError("window " + name + " unloaded itself while loading");
    shown_[name] = true;
    if (observer_) observer_->formShown(f);
    // Only child forms enter the z-order and take activation; any other role is just marked shown.
    if (f.role() == FormRole::Child) activate(&f);
    // A window coming up puts the focus on the first stop of its tab order, as a desktop window does;
    // one brought back keeps the control it had.
    if (find(name) == &f && isShown(name) && !f.focused())
        if (Control* first = f.nextInTabOrder(nullptr)) f.setFocus(*first);
    return f;
}

bool Application::isShown(const std::string& name) const {
    auto it = shown_.find(name);
    return find(name) && it != shown_.end() && it->second;
}

void Application::activate(Form* f) {
    if (active_ == f) {
        // Already active: only make sure it is in front.
        removeFromZOrder(f);
        zOrder_.insert(zOrder_.begin(), f);
        return;
    }
    Form* old = active_;
    removeFromZOrder(f);
    zOrder_.insert(zOrder_.begin(), f);
    // active_ is set before the old window's Deactivate runs; if that handler activates another
    // window, the check below returns without announcing this one.
    active_ = f;
    if (old) old->onDeactivate();
    // A Deactivate handler may have shown yet another window.
    if (active_ != f) return;
    if (observer_) observer_->activeChildChanged(f);
    f->onActivate();
}

void Application::removeFromZOrder(Form* f) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), f), zOrder_.end());
}

void Application::hide(const std::string& name) {
    Form* f = find(name);
    if (!f || !isShown(name)) return;
    EventScope scope(*this);
    shown_[name] = false;
    if (observer_) observer_->formHidden(*f);
    // Hiding a form that is not a child only clears its flag.
    if (f->role() != FormRole::Child) return;
    removeFromZOrder(f);
    if (active_ == f) {
        active_ = nullptr;
        f->onDeactivate();
        // The check on active_ keeps a window activated by the Deactivate handler instead of the
        // front one.
        if (!zOrder_.empty() && !active_) activate(zOrder_.front());
    }
}

bool Application::unload(const std::string& name) {
    Form* f = find(name);
    if (!f) return true;
    EventScope scope(*this);
    bool cancel = false;
    f->onQueryUnload(cancel);
    // Only a cancelling QueryUnload makes unload return false; a name not loaded counts as
    // unloaded.
    if (cancel) return false;
    f->onUnload();
    // The Unload handler may have unloaded the window itself.
    auto it = loaded_.find(name);
    if (it == loaded_.end() || it->second.get() != f) return true;
    if (observer_) observer_->formUnloading(*f);
    const bool wasActive = active_ == f;
    removeFromZOrder(f);
    // The form is kept, not destroyed, because its own handlers may still be running on the stack.
    discarded_.push_back(std::move(it->second));
    loaded_.erase(it);
    shown_.erase(name);
    if (frame_ == f) frame_ = nullptr;
    if (wasActive) {
        active_ = nullptr;
        if (observer_) observer_->activeChildChanged(nullptr);
        if (!zOrder_.empty()) activate(zOrder_.front());
    }
    return true;
}

std::function<double()> Application::startDraw() {
    RandomSource& source = random();
    source.seed(clock().highResolutionTicks());
    // The returned function refers to the random source by reference, so it is valid only while
    // these services live.
    return [&source] { return source.next(); };
}

Answer Application::msgBox(const std::string& text, Buttons buttons, const std::string& title) {
    return messages().show(MessageRequest{text, title, buttons});
}

void Application::quit() {
    // Only the flag and the observer are touched; no window is unloaded here.
    quit_ = true;
    if (observer_) observer_->quitRequested();
}

} // namespace korvel::forms

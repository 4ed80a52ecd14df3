#pragma once

#include "forms/form.h"
#include "forms/printer.h"
#include "forms/services.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace korvel::forms {

// What a front end needs to mirror the headless windows. Every method has an empty default.
class Observer {
  public:
    virtual ~Observer() = default;
    virtual void formLoaded(Form&) {}
    virtual void formShown(Form&) {}
    // Caption or background colour of a window changed.
    virtual void formChanged(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formUnloading(Form&) {}
    virtual void activeChildChanged(Form*) {}
    virtual void controlAdded(Control&) {}
    virtual void controlChanged(Control&) {}
    // The control a window's focus ended on after a focus move (its GotFocus has run).
    virtual void focusChanged(Control&) {}
    virtual void menuChanged(MenuEntry&) {}
    virtual void quitRequested() {}
};

struct Services {
    std::unique_ptr<MessageService> messages;
    std::unique_ptr<InputService> input;
    std::unique_ptr<FileDialogService> files;
    std::unique_ptr<Printer> printer;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<Beeper> beeper;

    // Scripted dialogs, a recording printer, a fixed clock and a scripted random source.
    static Services headless();
};

using FormFactory = std::function<std::unique_ptr<Form>(Application&)>;

// The windows of the program and the services they use. Windows are singletons by name: unloaded,
// loaded and hidden, or shown. Child windows live in the frame window's z-order, one of them active.
class Application {
  public:
    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void registerForm(const std::string& name, FormFactory factory);
    bool isRegistered(const std::string& name) const { return factories_.count(name) != 0; }
    std::vector<std::string> registeredNames() const;

    // The loaded window of that name, or null.
    Form* find(const std::string& name) const;
    bool isLoaded(const std::string& name) const { return find(name) != nullptr; }
    // The loaded window; touching an unloaded one is an error of the caller.
    Form& form(const std::string& name) const;
    template <typename T> T& formAs(const std::string& name) const {
        auto* typed = dynamic_cast<T*>(&form(name));
        if (!typed) throw FormsError(name + " is not of the expected window class");
        return *typed;
    }

    // Loads when not loaded (the Load handler runs once) and returns the window, possibly hidden.
    Form& load(const std::string& name);
    // Loads when needed, shows, brings to the front and activates.
    Form& show(const std::string& name);
    void hide(const std::string& name);
    // Runs the window's unload handlers and discards it with its controls and working values.
    // False when the window kept itself loaded.
    bool unload(const std::string& name);
    bool isShown(const std::string& name) const;

    Form* frame() const { return frame_; }
    Form* activeChild() const { return active_; }
    // Shown child windows, front first.
    const std::vector<Form*>& zOrder() const { return zOrder_; }

    // Services.
    MessageService& messages() { return *services_.messages; }
    InputService& input() { return *services_.input; }
    FileDialogService& files() { return *services_.files; }
    Printer& printer() { return *services_.printer; }
    Clock& clock() { return *services_.clock; }
    RandomSource& random() { return *services_.random; }
    void beep() { services_.beeper->beep(); }
    Services& services() { return services_; }
    // The values r in [0, 1) of one draw: the generator is seeded once from the clock here, not before
    // every pick (an unchanged clock would repeat the pick).
    std::function<double()> startDraw();
    Answer msgBox(const std::string& text, Buttons buttons = Buttons::OK, const std::string& title = "");

    // Ends the program at once: no unload steps.
    void quit();
    bool quitRequested() const { return quit_; }

    void setObserver(Observer* o) { observer_ = o; }
    Observer* observer() const { return observer_; }

    // A running handler may unload its own window: windows are destroyed only when no event is running.
    class EventScope {
      public:
        explicit EventScope(Application& app);
        ~EventScope();

      private:
        Application& app_;
    };

  private:
    void activate(Form* form);
    void removeFromZOrder(Form* form);
    void collect();

    Services services_;
    std::map<std::string, FormFactory> factories_;
    std::map<std::string, std::unique_ptr<Form>> loaded_;
    std::map<std::string, bool> shown_;
    std::vector<std::unique_ptr<Form>> discarded_;
    std::vector<Form*> zOrder_;
    Form* frame_ = nullptr;
    Form* active_ = nullptr;
    Observer* observer_ = nullptr;
    int eventDepth_ = 0;
    bool quit_ = false;
};

} // namespace korvel::forms

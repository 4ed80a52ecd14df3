/*
 * A test window and a harness for the forms tests are kept here. The harness owns an application
 * on headless services, the gestures that act on it and the event log. window registers a name
 * with a factory that builds a TestForm around that log and runs the test's builder on it, so
 * every load makes fresh controls. TestForm writes its window events into the log by name, and
 * logged wires a control's Change and Click there too.
 */
#pragma once

#include "forms/application.h"
#include "forms/gestures.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace korvel::forms::testing {

// A window whose controls the test builds, with every event written into a shared log.
class TestForm : public Form {
  public:
    // log_ refers to the harness's log, which lives as long as the application and therefore
    // outlives every form it builds.
    TestForm(Application& app, const std::string& name, FormRole role, std::vector<std::string>& log)
        : Form(app, name, role), log_(log) {}
    void onLoad() override { log_.push_back(name() + ".Load"); }
    void onUnload() override {
        log_.push_back(name() + ".Unload");
        // The hook runs after Unload is logged, so whatever it does appears after that entry; the
        // windows tests rely on that order.
        if (unloadHook) unloadHook();
    }
    void onActivate() override { log_.push_back(name() + ".Activate"); }
    void onDeactivate() override { log_.push_back(name() + ".Deactivate"); }
    void onDragCancel(Control& c) override { log_.push_back(name() + ".DragCancel " + c.name()); }
    void onMouseMove() override { log_.push_back(name() + ".MouseMove"); }
    std::function<void()> unloadHook;

    // Wires Change and Click of a control into the log.
    template <typename T> T& logged(const std::string& controlName, Control* container = nullptr) {
        T& c = add<T>(controlName, -1, container);
        c.onChange = [this, controlName] { log_.push_back(controlName + ".Change"); };
        c.onClick = [this, controlName] { log_.push_back(controlName + ".Click"); };
        return c;
    }

  private:
    std::vector<std::string>& log_;
};

struct Harness {
    Harness() : app(Services::headless()), gestures(app) {}
    void window(const std::string& name, FormRole role = FormRole::Child,
                std::function<void(TestForm&)> build = {}) {
        // The factory copies the builder and runs it at each load, so a window unloaded and shown
        // again gets the builder's controls but nothing added to it later.
        app.registerForm(name, [this, name, role, build](Application& a) {
            auto f = std::make_unique<TestForm>(a, name, role, log);
            if (build) build(*f);
            return f;
        });
    }
    TestForm& form(const std::string& name) { return app.formAs<TestForm>(name); }
    // The cast takes the message service of the headless services to be a ScriptedMessages.
    ScriptedMessages& messages() { return static_cast<ScriptedMessages&>(app.messages()); }

    // Declared before gestures, which is built from app and must find it already constructed.
    Application app;
    Gestures gestures;
    std::vector<std::string> log;
};

} // namespace korvel::forms::testing

#pragma once

// The runner of one scenario: a headless program with its scripted services, the scenario's folder, and
// the lines played one by one. Shared by the scenario files, the verbs and the random runs.

#include "app/top/korvel_app.h"
#include "forms/gestures.h"
#include "scenario/random_gestures.h"
#include "scenario/reopen_cache.h"
#include "scenario/scenario.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvel::scenario {

// A step that did not hold: "line: what was expected, what was there".
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The text between double quotes, as a failure shows what was expected and what was there.
std::string quote(const std::string& s);

// A fresh folder of its own in the temporary folder for the named scenario.
std::filesystem::path makeFolder(const std::string& name);

class Runner {
  public:
    explicit Runner(std::filesystem::path folder);

    void run(const std::vector<std::string>& lines);
    // One line of a scenario, numbered as the given line of the script.
    void runLine(const std::string& text, int number);
    [[noreturn]] void fail(const std::string& what);

    app::KorvelApp& program() { return *app_; }
    std::function<void(const Line&, app::KorvelApp&, const std::filesystem::path&)> afterStep;

    // What File Save would write now, each file opened in a program just started.
    std::string reopenFailure() { return reopened_.failure(*app_, folder_); }

    // The files of the folder the program wrote: all but those write-file made and nothing changed.
    std::map<std::string, std::string> writtenFiles() const;

  private:
    static std::string stripCr(const std::string& s);
    const std::string& arg(const Line& line, std::size_t i);
    forms::Form& window(const std::string& name);
    // "W.C" or "W.C(i)".
    forms::Control& control(const std::string& ref);
    int itemIndex(forms::Control& c, const std::string& item);

    // A line played by the function of its verb.
    void step(const Line& line);

    // The verbs that script the world.
    void random(const Line& line);
    void answer(const Line& line);
    void input(const Line& line);
    void chooseFile(const Line& line);
    void randomAnswers(const Line& line);

    // The gestures.
    void menu(const Line& line);
    void click(const Line& line);
    void dblClick(const Line& line);
    void select(const Line& line);
    void type(const Line& line);
    void key(const Line& line);
    void drag(const Line& line);
    void focus(const Line& line);
    void hover(const Line& line);
    void registerPlayers(const Line& line);
    void activate(const Line& line);
    void tick(const Line& line);

    // The checks.
    void expectControl(const Line& line);
    void expectItems(const Line& line);
    void expectFocus(const Line& line);
    void expectStatus(const Line& line);
    void expectActive(const Line& line);
    void expectOpen(const Line& line);
    void expectClosed(const Line& line);
    void expectMenu(const Line& line);
    void expectMessage(const Line& line);
    void expectNoMessage(const Line& line);
    void expectPrinted(const Line& line);
    void expectPages(const Line& line);
    void expectQuit(const Line& line);
    void checkInvariants(const Line& line);
    void checkReopen(const Line& line);

    std::filesystem::path resolve(const std::string& name) const;
    // The body's lines ended by CR LF, then `after` as it stands.
    void writeFile(const std::string& name, const std::vector<std::string>& body, const std::string& after);
    void expectFile(const std::string& name, const std::vector<std::string>& body);

    std::filesystem::path folder_;
    std::map<std::filesystem::path, std::string> scripted_; // what write-file put into each file
    ReopenCache reopened_;
    std::unique_ptr<app::KorvelApp> app_;
    std::unique_ptr<forms::Gestures> gestures_;
    forms::ScriptedMessages* messages_ = nullptr;
    forms::ScriptedInput* input_ = nullptr;
    forms::ScriptedFileDialog* files_ = nullptr;
    forms::RecordingPrinter* printer_ = nullptr;
    forms::ScriptedRandom* random_ = nullptr;
    std::unique_ptr<RandomAnswers> randomAnswers_;
    std::size_t checkedMessages_ = 0;
    int current_ = 0;
};

} // namespace korvel::scenario

#include "scenario/scenario.h"

#include "app/top/korvel_app.h"
#include "forms/gestures.h"
#include "scenario/random_gestures.h"
#include "scenario/reopen_check.h"
#include "scenario/save_names.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace korvel::scenario {

namespace fs = std::filesystem;
using namespace korvel::forms;

Line tokenize(const std::string& text, int number) {
    Line line;
    line.number = number;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
            ++i;
            continue;
        }
        if (text[i] == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    const char e = text[i + 1];
                    word += e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    i += 2;
                } else if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += text[i++];
                }
            }
            if (!closed) throw std::runtime_error("unterminated string");
            line.words.push_back(word);
            line.quoted.push_back(true);
            continue;
        }
        if (text[i] == '#' && line.words.empty()) break;
        std::string word;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
            word += text[i++];
        line.words.push_back(word);
        line.quoted.push_back(false);
    }
    return line;
}

namespace {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quote(const std::string& s) {
    return "\"" + s + "\"";
}

long parseColor(const std::string& word) {
    std::string w = word;
    if (w.size() > 2 && (w.rfind("&H", 0) == 0 || w.rfind("&h", 0) == 0)) {
        w = w.substr(2);
        if (!w.empty() && w.back() == '&') w.pop_back();
        return std::stol(w, nullptr, 16);
    }
    if (w.rfind("0x", 0) == 0) return std::stol(w.substr(2), nullptr, 16);
    return std::stol(w);
}

const std::map<std::string, int>& keyNames() {
    static const std::map<std::string, int> names = {
        {"Enter", keys::Enter},         {"Up", keys::Up},         {"Down", keys::Down},
        {"Left", keys::Left},           {"Right", keys::Right},   {"Tab", keys::Tab},
        {"Backspace", keys::Backspace}, {"Delete", keys::Delete}, {"Escape", keys::Escape}};
    return names;
}

class Runner {
  public:
    explicit Runner(fs::path folder) : folder_(std::move(folder)) {
        auto services = Services::headless();
        messages_ = static_cast<ScriptedMessages*>(services.messages.get());
        input_ = static_cast<ScriptedInput*>(services.input.get());
        files_ = static_cast<ScriptedFileDialog*>(services.files.get());
        printer_ = static_cast<RecordingPrinter*>(services.printer.get());
        random_ = static_cast<ScriptedRandom*>(services.random.get());
        files_->baseFolder = folder_.string();
        services.files = std::make_unique<SavedNameDialog>(std::move(services.files));
        app_ = std::make_unique<app::KorvelApp>(std::move(services));
        gestures_ = std::make_unique<Gestures>(app_->forms());
        app_->start();
    }

    void run(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            current_ = static_cast<int>(i) + 1;
            Line line = tokenize(lines[i], current_);
            if (line.words.empty()) continue;
            const std::string& verb = line.words[0];
            if (verb == "write-file" || verb == "expect-file") {
                std::vector<std::string> body;
                std::size_t j = i + 1;
                while (j < lines.size() && stripCr(lines[j]) != "END")
                    body.push_back(stripCr(lines[j++]));
                if (j == lines.size()) fail("no END for " + verb);
                i = j;
                if (verb == "write-file")
                    writeFile(arg(line, 1), body);
                else
                    expectFile(arg(line, 1), body);
            } else {
                step(line);
            }
            if (afterStep) afterStep(line, *app_, folder_);
        }
        if (randomAnswers_) return;
        if (checkedMessages_ < messages_->shown.size())
            fail("message not checked: " + quote(messages_->shown[checkedMessages_].request.text));
        if (messages_->pendingAnswers() > 0) fail("an answer was given for a message box that never asked");
    }

    [[noreturn]] void fail(const std::string& what) { throw Failure(std::to_string(current_) + ": " + what); }

    // One line of a scenario, numbered as the given line of the script.
    void runLine(const std::string& text, int number) {
        current_ = number;
        Line line = tokenize(text, number);
        if (!line.words.empty()) step(line);
    }

    app::KorvelApp& program() { return *app_; }
    std::function<void(const Line&, app::KorvelApp&, const fs::path&)> afterStep;

    // What File Save would write now, each file opened in a program just started; written beside the
    // scenario's folder, whose files the run itself reads.
    std::string reopenFailure() {
        const fs::path aside = folder_.string() + "-reopened";
        fs::create_directories(aside);
        std::string failure;
        for (const SavedFile& file : filesToSave(*app_)) {
            // A file already checked in this run, unchanged since, holds as it did.
            std::string key =
                std::to_string(static_cast<int>(file.tournament)) + file.extension + "\n" + file.bytes;
            if (reopened_.count(key) != 0) continue;
            failure = scenario::reopenFailure(file, aside);
            if (!failure.empty()) break;
            reopened_.insert(std::move(key));
        }
        std::error_code ec;
        fs::remove_all(aside, ec);
        return failure;
    }

    // The files of the folder the program wrote: all but those write-file made and nothing changed.
    std::map<std::string, std::string> writtenFiles() const {
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ec)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const auto scripted = scripted_.find(entry.path());
            if (scripted != scripted_.end() && scripted->second == bytes) continue;
            files[fs::relative(entry.path(), folder_).string()] = std::move(bytes);
        }
        return files;
    }

  private:
    static std::string stripCr(const std::string& s) {
        return !s.empty() && s.back() == '\r' ? s.substr(0, s.size() - 1) : s;
    }

    const std::string& arg(const Line& line, std::size_t i) {
        if (i >= line.words.size()) fail("missing argument " + std::to_string(i) + " of " + line.words[0]);
        return line.words[i];
    }

    Form& window(const std::string& name) {
        Form* f = app_->forms().find(name);
        if (!f) fail("window " + name + " is not open");
        return *f;
    }

    // "W.C" or "W.C(i)".
    Control& control(const std::string& ref) {
        const auto dot = ref.find('.');
        if (dot == std::string::npos) fail("expected WINDOW.CONTROL, got " + ref);
        Form& f = window(ref.substr(0, dot));
        std::string name = ref.substr(dot + 1);
        int index = -1;
        if (auto open = name.find('('); open != std::string::npos && name.back() == ')') {
            index = std::stoi(name.substr(open + 1, name.size() - open - 2));
            name = name.substr(0, open);
        }
        Control* c = f.find(name, index);
        if (!c) fail(f.name() + " has no control " + ref.substr(dot + 1));
        return *c;
    }

    int itemIndex(Control& c, const std::string& item) {
        auto* list = dynamic_cast<ItemList*>(&c);
        if (!list) fail(c.qualifiedName() + " has no items");
        const int i = list->find(item);
        if (i < 0) fail(c.qualifiedName() + " has no item " + quote(item));
        return i;
    }

    void step(const Line& line) {
        const std::string& verb = line.words[0];
        auto& forms = app_->forms();
        if (verb == "random") {
            for (std::size_t i = 1; i < line.words.size(); ++i)
                random_->push(std::stod(line.words[i]));
        } else if (verb == "answer") {
            const std::string& a = arg(line, 1);
            if (a == "Yes")
                messages_->nextAnswer(Answer::Yes);
            else if (a == "No")
                messages_->nextAnswer(Answer::No);
            else if (a == "OK")
                messages_->nextAnswer(Answer::OK);
            else if (a == "Cancel")
                messages_->nextAnswer(Answer::Cancel);
            else
                fail("unknown answer " + a);
        } else if (verb == "input") {
            if (!line.quoted.at(1) && arg(line, 1) == "cancel")
                input_->nextAnswer(std::nullopt);
            else
                input_->nextAnswer(arg(line, 1));
        } else if (verb == "choose-file") {
            if (!line.quoted.at(1) && arg(line, 1) == "cancel")
                files_->nextAnswer(std::nullopt);
            else
                files_->nextAnswer(arg(line, 1));
        } else if (verb == "random-answers") {
            randomAnswers_ = std::make_unique<RandomAnswers>(std::stoull(arg(line, 1)), folder_);
            randomAnswers_->install(*messages_, *input_, *files_);
        } else if (verb == "check-invariants") {
            const std::string broken = brokenInvariant(app_->state());
            if (!broken.empty()) fail("broken invariant: " + broken);
        } else if (verb == "check-reopen") {
            const std::string failure = reopenFailure();
            if (!failure.empty()) fail(failure);
        } else if (verb == "menu") {
            gestures_->chooseMenu(arg(line, 1));
        } else if (verb == "click") {
            gestures_->click(control(arg(line, 1)));
        } else if (verb == "dblclick") {
            Control& c = control(arg(line, 1));
            if (line.words.size() > 2) {
                gestures_->dblClickItem(c, itemIndex(c, line.words[2]));
            } else {
                gestures_->doubleClick(c);
            }
        } else if (verb == "select") {
            Control& c = control(arg(line, 1));
            gestures_->clickItem(c, itemIndex(c, arg(line, 2)));
        } else if (verb == "type") {
            gestures_->typeText(control(arg(line, 1)), arg(line, 2));
        } else if (verb == "key") {
            auto it = keyNames().find(arg(line, 2));
            if (it == keyNames().end()) fail("unknown key " + arg(line, 2));
            gestures_->key(control(arg(line, 1)), it->second);
        } else if (verb == "drag") {
            Control& source = control(arg(line, 1));
            if (arg(line, 2) == "nowhere")
                gestures_->dragNowhere(source);
            else
                gestures_->drag(source, control(arg(line, 2)));
        } else if (verb == "focus") {
            gestures_->focus(control(arg(line, 1)));
        } else if (verb == "hover") {
            const std::string& ref = arg(line, 1);
            if (ref.find('.') == std::string::npos)
                gestures_->hoverForm(window(ref));
            else
                gestures_->hover(control(ref));
        } else if (verb == "register-players") {
            registerPlayers(line);
        } else if (verb == "activate") {
            gestures_->activate(arg(line, 1));
        } else if (verb == "tick") {
            gestures_->tickTimers(line.words.size() > 1 ? std::stoi(line.words[1]) : 1);
        } else if (verb == "expect") {
            expectControl(line);
        } else if (verb == "expect-items") {
            Control& c = control(arg(line, 1));
            auto* list = dynamic_cast<ItemList*>(&c);
            if (!list) fail(c.qualifiedName() + " has no items");
            std::vector<std::string> wanted(line.words.begin() + 2, line.words.end());
            if (list->texts() != wanted)
                fail("items of " + arg(line, 1) + ": expected " + join(wanted) + ", found " +
                     join(list->texts()));
        } else if (verb == "expect-focus") {
            Control& c = control(arg(line, 1));
            Control* focused = c.form().focused();
            if (focused != &c)
                fail("focus: expected " + arg(line, 1) + ", found " +
                     (focused ? focused->qualifiedName() : "nothing"));
        } else if (verb == "expect-status") {
            Form* frame = forms.frame();
            const std::string shown = frame ? frame->label("etcStato").caption() : "";
            if (shown != arg(line, 1))
                fail("status bar: expected " + quote(arg(line, 1)) + ", found " + quote(shown));
        } else if (verb == "expect-active") {
            Form* active = forms.activeChild();
            const std::string name = active ? active->name() : "nothing";
            if (name != arg(line, 1)) fail("active window: expected " + arg(line, 1) + ", found " + name);
        } else if (verb == "expect-open") {
            if (!forms.isLoaded(arg(line, 1))) fail(arg(line, 1) + " is not open");
        } else if (verb == "expect-closed") {
            if (forms.isLoaded(arg(line, 1))) fail(arg(line, 1) + " is open");
        } else if (verb == "expect-menu") {
            expectMenu(line);
        } else if (verb == "expect-message") {
            expectMessage(line);
        } else if (verb == "expect-no-message") {
            if (checkedMessages_ < messages_->shown.size())
                fail("unexpected message " + quote(messages_->shown[checkedMessages_].request.text));
        } else if (verb == "expect-printed") {
            expectPrinted(arg(line, 1));
        } else if (verb == "expect-pages") {
            if (printer_->jobs.empty()) fail("nothing was printed");
            const auto pages = printer_->jobs.back().pages.size();
            if (pages != std::stoul(arg(line, 1)))
                fail("pages: expected " + arg(line, 1) + ", found " + std::to_string(pages));
        } else if (verb == "expect-quit") {
            if (!forms.quitRequested()) fail("the program did not end");
        } else {
            fail("unknown verb " + verb);
        }
    }

    // Competitors typed into a general-data window's entry boxes and saved one by one.
    void registerPlayers(const Line& line) {
        Form& f = window(arg(line, 1));
        const int count = std::stoi(arg(line, 2));
        const std::string prefix = line.words.size() > 3 ? line.words[3] : "Player ";
        for (int i = 1; i <= count; ++i) {
            gestures_->typeText(f.control("txtnome"), prefix + std::to_string(i));
            gestures_->typeText(f.control("txtrank"), std::to_string(i));
            gestures_->click(f.control("Command2"));
        }
    }

    static std::string join(const std::vector<std::string>& items) {
        std::string out = "[";
        for (std::size_t i = 0; i < items.size(); ++i)
            out += (i ? ", " : "") + quote(items[i]);
        return out + "]";
    }

    void expectControl(const Line& line) {
        Control& c = control(arg(line, 1));
        const std::string& what = arg(line, 2);
        const std::string ref = arg(line, 1);
        if (line.quoted.at(2)) {
            if (c.displayText() != what)
                fail(ref + ": expected " + quote(what) + ", found " + quote(c.displayText()));
            return;
        }
        bool ok = false;
        std::string found;
        if (what == "checked" || what == "unchecked") {
            bool on = false;
            if (auto* box = dynamic_cast<CheckBox*>(&c))
                on = box->checked();
            else if (auto* opt = dynamic_cast<OptionButton*>(&c))
                on = opt->value();
            else
                fail(ref + " cannot be checked");
            ok = on == (what == "checked");
            found = on ? "checked" : "unchecked";
        } else if (what == "enabled" || what == "disabled") {
            ok = c.enabled() == (what == "enabled");
            found = c.enabled() ? "enabled" : "disabled";
        } else if (what == "visible" || what == "hidden") {
            ok = c.visible() == (what == "visible");
            found = c.visible() ? "visible" : "hidden";
        } else if (what == "backcolor") {
            const long wanted = parseColor(arg(line, 3));
            ok = static_cast<long>(c.backColor()) == wanted;
            found = "backcolor " + std::to_string(c.backColor());
        } else {
            fail("unknown expectation " + what);
        }
        if (!ok) fail(ref + ": expected " + what + ", found " + found);
    }

    void expectMenu(const Line& line) {
        Form* frame = app_->forms().frame();
        if (!frame) fail("no frame window");
        MenuEntry& m = frame->menu(arg(line, 1));
        const std::string& what = arg(line, 2);
        bool ok = false;
        if (what == "checked")
            ok = m.checked();
        else if (what == "unchecked")
            ok = !m.checked();
        else if (what == "visible")
            ok = m.visible();
        else if (what == "hidden")
            ok = !m.visible();
        else if (what == "enabled")
            ok = m.enabled();
        else if (what == "disabled")
            ok = !m.enabled();
        else
            fail("unknown menu expectation " + what);
        if (!ok) fail("menu " + arg(line, 1) + " is not " + what);
    }

    void expectMessage(const Line& line) {
        if (checkedMessages_ >= messages_->shown.size())
            fail("expected message " + quote(arg(line, 1)) + ", none shown");
        const auto& shown = messages_->shown[checkedMessages_++].request;
        // The bare word any takes whatever words the box had; only its title is then checked.
        const bool anyText = !line.quoted.at(1) && arg(line, 1) == "any";
        // {folder} stands for the scenario's own folder, where its relative file names lead.
        std::string expected = arg(line, 1);
        if (const auto at = expected.find("{folder}"); at != std::string::npos)
            expected.replace(at, 8, folder_.string());
        if (!anyText && shown.text != expected)
            fail("message: expected " + quote(expected) + ", found " + quote(shown.text));
        if (line.words.size() > 3 && line.words[2] == "title" && shown.title != line.words[3])
            fail("message title: expected " + quote(line.words[3]) + ", found " + quote(shown.title));
    }

    void expectPrinted(const std::string& text) {
        if (printer_->jobs.empty()) fail("nothing was printed");
        for (const auto& page : printer_->jobs.back().pages)
            for (const auto& item : page.items)
                if (item.text == text) return;
        fail("not printed: " + quote(text));
    }

    fs::path resolve(const std::string& name) const {
        fs::path p(name);
        return p.is_relative() ? folder_ / p : p;
    }

    void writeFile(const std::string& name, const std::vector<std::string>& body) {
        std::string bytes;
        for (const auto& l : body)
            bytes += l + "\r\n";
        std::ofstream(resolve(name), std::ios::binary) << bytes;
        scripted_[resolve(name)] = bytes;
    }

    void expectFile(const std::string& name, const std::vector<std::string>& body) {
        std::ifstream in(resolve(name), std::ios::binary);
        if (!in) fail("file " + quote(name) + " does not exist");
        std::vector<std::string> lines;
        std::string l;
        while (std::getline(in, l))
            lines.push_back(stripCr(l));
        if (lines != body) {
            for (std::size_t i = 0; i < std::max(lines.size(), body.size()); ++i) {
                const std::string want = i < body.size() ? body[i] : "(end of file)";
                const std::string got = i < lines.size() ? lines[i] : "(end of file)";
                if (want != got)
                    fail("file " + quote(name) + " line " + std::to_string(i + 1) + ": expected " +
                         quote(want) + ", found " + quote(got));
            }
        }
    }

    fs::path folder_;
    std::map<fs::path, std::string> scripted_; // what write-file put into each file
    std::set<std::string> reopened_;           // the files check-reopen has found holding
    std::unique_ptr<app::KorvelApp> app_;
    std::unique_ptr<Gestures> gestures_;
    ScriptedMessages* messages_ = nullptr;
    ScriptedInput* input_ = nullptr;
    ScriptedFileDialog* files_ = nullptr;
    RecordingPrinter* printer_ = nullptr;
    ScriptedRandom* random_ = nullptr;
    std::unique_ptr<RandomAnswers> randomAnswers_;
    std::size_t checkedMessages_ = 0;
    int current_ = 0;
};

fs::path makeFolder(const std::string& name) {
    static int counter = 0;
    fs::path folder =
        fs::temp_directory_path() / ("korvel-scenario-" + fs::path(name).stem().string() + "-" +
                                     std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

} // namespace

Outcome runScenario(const std::string& name, const std::string& text, const ScenarioOptions& options) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    const fs::path folder = makeFolder(name);
    Outcome outcome;
    try {
        Runner runner(folder);
        runner.afterStep = options.afterStep;
        try {
            runner.run(lines);
        } catch (const Failure&) {
            throw;
        } catch (const std::exception& e) {
            runner.fail(e.what());
        }
        if (options.keepWrittenFiles) outcome.writtenFiles = runner.writtenFiles();
    } catch (const Failure& f) {
        outcome.passed = false;
        outcome.failure = name + ":" + f.what();
    } catch (const std::exception& e) {
        outcome.passed = false;
        outcome.failure = name + ": " + e.what();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return outcome;
}

// The points of a random run at which its files are opened again, the last at its end.
constexpr int kReopenChecks = 4;

RandomOutcome runRandomGestures(const RandomRun& run) {
    RandomOutcome outcome;
    std::istringstream in(run.startText);
    for (std::string l; std::getline(in, l);)
        outcome.replay.push_back(l);
    const fs::path folder = makeFolder(run.name);
    try {
        Runner runner(folder);
        try {
            runner.run(outcome.replay);
        } catch (const std::exception& e) {
            throw Failure(std::string("the start scenario failed: ") + e.what());
        }
        outcome.replay.push_back("random-answers " + std::to_string(run.seed));
        runner.runLine(outcome.replay.back(), static_cast<int>(outcome.replay.size()));
        GestureGenerator generator(run.seed);
        // What the program would save is opened again at a few points of the run and at its end.
        const int reopenEvery = std::max(1, run.gestures / kReopenChecks);
        auto reopenCheck = [&] {
            const std::string failure = runner.reopenFailure();
            if (failure.empty()) return;
            outcome.replay.push_back("check-reopen");
            runner.runLine(outcome.replay.back(), static_cast<int>(outcome.replay.size()));
        };
        for (int i = 0; i < run.gestures && !runner.program().forms().quitRequested(); ++i) {
            std::string gesture = generator.next(runner.program().forms());
            if (gesture.empty()) break;
            outcome.replay.push_back(gesture);
            const int number = static_cast<int>(outcome.replay.size());
            try {
                runner.runLine(gesture, number);
            } catch (const Failure&) {
                throw;
            } catch (const std::exception& e) {
                runner.fail(std::string("an exception escaped: ") + e.what());
            }
            const std::string broken = brokenInvariant(runner.program().state());
            if (!broken.empty()) {
                outcome.replay.push_back("check-invariants");
                runner.fail("broken invariant: " + broken);
            }
            if ((i + 1) % reopenEvery == 0) reopenCheck();
        }
        reopenCheck();
    } catch (const Failure& f) {
        outcome.passed = false;
        outcome.failure = run.name + " seed " + std::to_string(run.seed) + ":" + f.what();
    } catch (const std::exception& e) {
        outcome.passed = false;
        outcome.failure = run.name + " seed " + std::to_string(run.seed) + ": " + e.what();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return outcome;
}

Outcome runScenarioFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, path + ": cannot be read", {}};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return runScenario(path, buffer.str());
}

} // namespace korvel::scenario

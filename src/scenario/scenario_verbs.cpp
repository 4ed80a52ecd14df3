// The verbs of the scenario language: the director's gestures, the answers scripted ahead of the program's
// questions, and the checks of what the program shows.

#include "scenario/scenario_runner.h"

#include <map>

namespace korvel::scenario {

using namespace korvel::forms;

namespace {

// Accepts "&H" hex with an optional trailing &, "0x" hex, or decimal. E.g. "&HFF&" gives 255,
// "0x10" gives 16, "12" gives 12. A word that is not a number makes std::stol throw
// std::invalid_argument rather than a Failure.
long parseColor(const std::string& word) {
    std::string w = word;
    // The length test sends a bare "&H" on to the decimal parse.
    if (w.size() > 2 && (w.rfind("&H", 0) == 0 || w.rfind("&h", 0) == 0)) {
        w = w.substr(2);
        if (!w.empty() && w.back() == '&') w.pop_back();
        return std::stol(w, nullptr, 16);
    }
    if (w.rfind("0x", 0) == 0) return std::stol(w.substr(2), nullptr, 16);
    return std::stol(w);
}

// Only these nine names are known; the key verb fails on any other.
const std::map<std::string, int>& keyNames() {
    static const std::map<std::string, int> names = {
        {"Enter", keys::Enter},         {"Up", keys::Up},         {"Down", keys::Down},
        {"Left", keys::Left},           {"Right", keys::Right},   {"Tab", keys::Tab},
        {"Backspace", keys::Backspace}, {"Delete", keys::Delete}, {"Escape", keys::Escape}};
    return names;
}

// E.g. {a, b} gives ["a", "b"], with each item quoted; an empty list gives [].
std::string join(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? ", " : "") + quote(items[i]);
    return out + "]";
}

} // namespace

void Runner::step(const Line& line) {
    using Verb = void (Runner::*)(const Line&);
    // The table is built on the first call and then shared. Each verb word maps to the member
    // function that plays it.
    static const std::map<std::string, Verb> verbs = {
        {"random", &Runner::random},
        {"answer", &Runner::answer},
        {"input", &Runner::input},
        {"choose-file", &Runner::chooseFile},
        {"random-answers", &Runner::randomAnswers},
        {"menu", &Runner::menu},
        {"click", &Runner::click},
        {"dblclick", &Runner::dblClick},
        {"select", &Runner::select},
        {"type", &Runner::type},
        {"key", &Runner::key},
        {"drag", &Runner::drag},
        {"focus", &Runner::focus},
        {"hover", &Runner::hover},
        {"register-players", &Runner::registerPlayers},
        {"activate", &Runner::activate},
        {"tick", &Runner::tick},
        {"expect", &Runner::expectControl},
        {"expect-items", &Runner::expectItems},
        {"expect-focus", &Runner::expectFocus},
        {"expect-status", &Runner::expectStatus},
        {"expect-active", &Runner::expectActive},
        {"expect-open", &Runner::expectOpen},
        {"expect-closed", &Runner::expectClosed},
        {"expect-menu", &Runner::expectMenu},
        {"expect-message", &Runner::expectMessage},
        {"expect-no-message", &Runner::expectNoMessage},
        {"expect-printed", &Runner::expectPrinted},
        {"expect-pages", &Runner::expectPages},
        {"expect-quit", &Runner::expectQuit},
        {"check-invariants", &Runner::checkInvariants},
        {"check-reopen", &Runner::checkReopen},
    };
    // Callers skip blank lines, so words[0] is always there.
    const auto verb = verbs.find(line.words[0]);
    if (verb == verbs.end()) fail("unknown verb " + line.words[0]);
    (this->*verb->second)(line);
}

// The script of the world.

void Runner::random(const Line& line) {
    // Each word after the verb is queued as a number in the order written; e.g. "random 0.5 0.25"
    // pushes 0.5 and then 0.25.
    for (std::size_t i = 1; i < line.words.size(); ++i)
        random_->push(std::stod(line.words[i]));
}

// Queues the answer for a coming message box. Only these four words are accepted, and their case
// must match.
void Runner::answer(const Line& line) {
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
}

void Runner::input(const Line& line) {
    // A bare cancel queues no answer, which stands for the box being cancelled; a quoted "cancel"
    // is queued as typed text.
    if (!line.quoted.at(1) && arg(line, 1) == "cancel")
        input_->nextAnswer(std::nullopt);
    else
        input_->nextAnswer(arg(line, 1));
}

void Runner::chooseFile(const Line& line) {
    // As with input, a bare cancel cancels the dialog, while a quoted "cancel" is taken as a file
    // name.
    if (!line.quoted.at(1) && arg(line, 1) == "cancel")
        files_->nextAnswer(std::nullopt);
    else
        files_->nextAnswer(arg(line, 1));
}

void Runner::randomAnswers(const Line& line) {
    // Word 1 is the seed. Setting randomAnswers_ also turns off run's closing message checks.
    randomAnswers_ = std::make_unique<RandomAnswers>(std::stoull(arg(line, 1)), folder_);
    randomAnswers_->install(*messages_, *input_, *files_);
}

// The gestures.

void Runner::menu(const Line& line) {
    gestures_->chooseMenu(arg(line, 1));
}

void Runner::click(const Line& line) {
    gestures_->click(control(arg(line, 1)));
}

// With a third word, the named item is double-clicked; otherwise the control itself is.
void Runner::dblClick(const Line& line) {
    Control& c = control(arg(line, 1));
    if (line.words.size() > 2) {
        gestures_->dblClickItem(c, itemIndex(c, line.words[2]));
    } else {
        gestures_->doubleClick(c);
    }
}

void Runner::select(const Line& line) {
    Control& c = control(arg(line, 1));
    // The item is found by its text, and the gesture clicks it as a user would.
    gestures_->clickItem(c, itemIndex(c, arg(line, 2)));
}

void Runner::type(const Line& line) {
    gestures_->typeText(control(arg(line, 1)), arg(line, 2));
}

void Runner::key(const Line& line) {
    // The key name is checked before the control is looked up, so an unknown key fails even when
    // the control reference is also wrong.
    auto it = keyNames().find(arg(line, 2));
    if (it == keyNames().end()) fail("unknown key " + arg(line, 2));
    gestures_->key(control(arg(line, 1)), it->second);
}

void Runner::drag(const Line& line) {
    Control& source = control(arg(line, 1));
    // A control reference always has a dot, so the bare word nowhere cannot clash with one.
    if (arg(line, 2) == "nowhere")
        gestures_->dragNowhere(source);
    else
        gestures_->drag(source, control(arg(line, 2)));
}

void Runner::focus(const Line& line) {
    gestures_->focus(control(arg(line, 1)));
}

void Runner::hover(const Line& line) {
    const std::string& ref = arg(line, 1);
    // A reference without a dot names a whole window.
    if (ref.find('.') == std::string::npos)
        gestures_->hoverForm(window(ref));
    else
        gestures_->hover(control(ref));
}

// Competitors typed into a general-data window's entry boxes and saved one by one.
void Runner::registerPlayers(const Line& line) {
    // E.g. "register-players Data 3" types Player 1 with rank 1, Player 2 with rank 2 and Player 3
    // with rank 3, clicking Command2 after each. Word 3 replaces the prefix, and a count of 0
    // types nothing.
    Form& f = window(arg(line, 1));
    const int count = std::stoi(arg(line, 2));
    const std::string prefix = line.words.size() > 3 ? line.words[3] : "Player ";
    for (int i = 1; i <= count; ++i) {
        gestures_->typeText(f.control("txtnome"), prefix + std::to_string(i));
        gestures_->typeText(f.control("txtrank"), std::to_string(i));
        gestures_->click(f.control("Command2"));
    }
}

void Runner::activate(const Line& line) {
    gestures_->activate(arg(line, 1));
}

void Runner::tick(const Line& line) {
    // Without a count, one tick is played.
    gestures_->tickTimers(line.words.size() > 1 ? std::stoi(line.words[1]) : 1);
}

// The checks.

void Runner::expectControl(const Line& line) {
    Control& c = control(arg(line, 1));
    const std::string& what = arg(line, 2);
    const std::string ref = arg(line, 1);
    // A quoted word is compared with the control's display text, so expect Main.txt "checked"
    // checks text, while a bare word names a state such as checked, enabled or visible.
    if (line.quoted.at(2)) {
        if (c.displayText() != what)
            fail(ref + ": expected " + quote(what) + ", found " + quote(c.displayText()));
        return;
    }
    bool ok = false;
    std::string found;
    if (what == "checked" || what == "unchecked") {
        bool on = false;
        // Check boxes use their check state and option buttons their value; any other control
        // fails here.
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
        // backcolor takes its value from word 3 in any form parseColor accepts, and compares it as
        // a long.
        const long wanted = parseColor(arg(line, 3));
        ok = static_cast<long>(c.backColor()) == wanted;
        found = "backcolor " + std::to_string(c.backColor());
    } else {
        fail("unknown expectation " + what);
    }
    if (!ok) fail(ref + ": expected " + what + ", found " + found);
}

void Runner::expectItems(const Line& line) {
    Control& c = control(arg(line, 1));
    auto* list = dynamic_cast<ItemList*>(&c);
    if (!list) fail(c.qualifiedName() + " has no items");
    // The whole list must match in order. A line with no words after the reference expects an
    // empty list.
    std::vector<std::string> wanted(line.words.begin() + 2, line.words.end());
    if (list->texts() != wanted)
        fail("items of " + arg(line, 1) + ": expected " + join(wanted) + ", found " + join(list->texts()));
}

void Runner::expectFocus(const Line& line) {
    Control& c = control(arg(line, 1));
    // Focus is looked up in the control's own window, so this does not check which window is
    // active.
    Control* focused = c.form().focused();
    if (focused != &c)
        fail("focus: expected " + arg(line, 1) + ", found " +
             (focused ? focused->qualifiedName() : "nothing"));
}

void Runner::expectStatus(const Line& line) {
    Form* frame = app_->forms().frame();
    // Without a frame window the status counts as empty, so expect-status "" holds then.
    const std::string shown = frame ? frame->label("etcStato").caption() : "";
    if (shown != arg(line, 1))
        fail("status bar: expected " + quote(arg(line, 1)) + ", found " + quote(shown));
}

void Runner::expectActive(const Line& line) {
    Form* active = app_->forms().activeChild();
    // With no active child the name is "nothing", so "expect-active nothing" holds.
    const std::string name = active ? active->name() : "nothing";
    if (name != arg(line, 1)) fail("active window: expected " + arg(line, 1) + ", found " + name);
}

void Runner::expectOpen(const Line& line) {
    if (!app_->forms().isLoaded(arg(line, 1))) fail(arg(line, 1) + " is not open");
}

void Runner::expectClosed(const Line& line) {
    if (app_->forms().isLoaded(arg(line, 1))) fail(arg(line, 1) + " is open");
}

void Runner::expectMenu(const Line& line) {
    Form* frame = app_->forms().frame();
    if (!frame) fail("no frame window");
    // The menu entry is looked up on the frame window only.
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

void Runner::expectMessage(const Line& line) {
    // Messages are checked in the order shown, each one at most once.
    if (checkedMessages_ >= messages_->shown.size())
        fail("expected message " + quote(arg(line, 1)) + ", none shown");
    // The counter moves on before the comparison, so a failed check still uses up that message.
    const auto& shown = messages_->shown[checkedMessages_++].request;
    // The bare word any takes whatever words the box had; only its title is then checked.
    const bool anyText = !line.quoted.at(1) && arg(line, 1) == "any";
    // {folder} stands for the scenario's own folder, where its relative file names lead.
    std::string expected = arg(line, 1);
    // Only the first {folder} is replaced. E.g. with folder /tmp/x, "{folder}/a.txt" becomes
    // "/tmp/x/a.txt".
    if (const auto at = expected.find("{folder}"); at != std::string::npos)
        expected.replace(at, 8, folder_.string());
    if (!anyText && shown.text != expected)
        fail("message: expected " + quote(expected) + ", found " + quote(shown.text));
    // The title is checked only when word 2 is title and word 3 follows it.
    if (line.words.size() > 3 && line.words[2] == "title" && shown.title != line.words[3])
        fail("message title: expected " + quote(line.words[3]) + ", found " + quote(shown.title));
}

void Runner::expectNoMessage(const Line&) {
    // Only messages not yet matched by expect-message count here.
    if (checkedMessages_ < messages_->shown.size())
        fail("unexpected message " + quote(messages_->shown[checkedMessages_].request.text));
}

void Runner::expectPrinted(const Line& line) {
    const std::string& text = arg(line, 1);
    if (printer_->jobs.empty()) fail("nothing was printed");
    // Only the last print job is searched, on every page, for an item whose text is exactly the
    // word.
    for (const auto& page : printer_->jobs.back().pages)
        for (const auto& item : page.items)
            if (item.text == text) return;
    fail("not printed: " + quote(text));
}

void Runner::expectPages(const Line& line) {
    if (printer_->jobs.empty()) fail("nothing was printed");
    const auto pages = printer_->jobs.back().pages.size();
    // Counts the pages of the last job only.
    if (pages != std::stoul(arg(line, 1)))
        fail("pages: expected " + arg(line, 1) + ", found " + std::to_string(pages));
}

void Runner::expectQuit(const Line&) {
    if (!app_->forms().quitRequested()) fail("the program did not end");
}

void Runner::checkInvariants(const Line&) {
    // An empty answer means every invariant holds.
    const std::string broken = brokenInvariant(app_->state());
    if (!broken.empty()) fail("broken invariant: " + broken);
}

void Runner::checkReopen(const Line&) {
    // reopenFailure returns an empty string when reopening matched.
    const std::string failure = reopenFailure();
    if (!failure.empty()) fail(failure);
}

} // namespace korvel::scenario

/*
 * Generates random user gestures for scenario runs, answers the message, input and file dialogs at
 * random, and checks the program state for broken rules. GestureGenerator turns the application's
 * shown windows and usable controls into one gesture line per call. Every choice is drawn from the
 * generator's own engine. RandomAnswers writes a damaged file of every kind into its folder when
 * built, then installs handlers for any dialog a scenario left unscripted; these handlers share a
 * second engine. brokenInvariant returns the first violated rule as a message, or an empty text
 * when none is found.
 */
#include "scenario/random_gestures.h"

#include "groups/heat_state.h"

#include <fstream>
#include <set>

namespace korvel::scenario {

using namespace korvel::forms;

namespace {

// What a director types: the boxes' own fare, and what breaks careless parsing (signs, decimals, huge
// numbers, quotes, non-ASCII letters, texts far longer than any box).
const std::vector<std::string>& typedTexts() {
    // Built once on first call and shared by the gesture generator and the input handler.
    static const std::vector<std::string> texts = {"",
                                                   "0",
                                                   "1",
                                                   "2",
                                                   "3",
                                                   "5",
                                                   "9",
                                                   "10",
                                                   "12",
                                                   "99",
                                                   "100",
                                                   "201",
                                                   "-1",
                                                   "2.9",
                                                   "1,5",
                                                   "0001",
                                                   "abc",
                                                   "T",
                                                   "T1",
                                                   "S2",
                                                   "Q3",
                                                   "O",
                                                   " ",
                                                   "\"",
                                                   "a\"b",
                                                   "M\xC3\xBCller",
                                                   "\xC3\xB1",
                                                   "99999999999999999999999",
                                                   "2147483648",
                                                   "Player 1",
                                                   std::string(300, 'x'),
                                                   std::string(40, '7')};
    return texts;
}

// Key names sent with the "key" gesture.
const std::vector<std::string> kKeys = {"Enter", "Up",     "Down",      "Left",  "Right",
                                        "Tab",   "Delete", "Backspace", "Escape"};

std::string ref(const Form& f, const Control& c) {
    // Gesture target: the form's name, a dot, then the control's qualified name.
    return f.name() + "." + c.qualifiedName();
}

// The extensions a file dialog's filter offers: "List (*.ind)|*.ind|All (*.*)|*.*" gives ind.
std::vector<std::string> filterExtensions(const std::string& filter) {
    std::vector<std::string> extensions;
    for (const FilterEntry& entry : filterEntries(filter)) {
        const std::string& patterns = entry.patterns;
        // Each pattern list is scanned for every "*.", and the extension runs to the next ';',
        // blank or end: "*.ind;*.tre" gives ind and tre, while "*.*" gives "*", which is skipped.
        std::size_t at = 0;
        while ((at = patterns.find("*.", at)) != std::string::npos) {
            at += 2;
            std::string ext;
            while (at < patterns.size() && patterns[at] != ';' && patterns[at] != ' ')
                ext += patterns[at++];
            if (!ext.empty() && ext != "*") extensions.push_back(ext);
        }
    }
    return extensions;
}

const std::vector<std::string> kFileKinds = {"ind", "tre", "qtr", "cnq", "edi", "uni", "svi",
                                             "3ve", "4ve", "eve", "con", "tur", "doc"};

// Damaged contents, one per file kind in turn: empty, junk bytes, a huge count, a cut-off text.
std::string damagedContent(std::size_t i) {
    // The index is taken modulo 5, so the thirteen kinds cycle through the five contents: ind, uni
    // and con get the empty file.
    switch (i % 5) {
    case 0:
        return "";
    case 1:
        // The explicit length keeps the zero bytes inside the text.
        return std::string("\x00\xff\xfe junk \x01\x02", 12) + "\r\n\"unterminated\r\n";
    case 2:
        return "999999999\r\n\"Player 1\",\"Club\",\"1\"\r\n";
    case 3:
        return "3\r\n\"Player 1\",\"\",\"1\"\r\n\"Player 2";
    default:
        return "-5\r\n2147483648\r\n,,,\r\n\"a\"\"b\"\r\n";
    }
}

} // namespace

std::string quoted(const std::string& text) {
    // Writes text as a quoted gesture argument. Quote and backslash get a backslash before them,
    // and carriage return and line feed become \r and \n, so each gesture stays on one line.
    // Example: a"b becomes "a\"b" inside outer quotes.
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\r') {
            out += "\\r";
            continue;
        }
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        out += ch;
    }
    return out + "\"";
}

std::size_t GestureGenerator::pick(std::size_t count) {
    // Uniform over 0..count-1; the callers pass a non-zero count.
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng_);
}

bool GestureGenerator::chance(int percent) {
    // pick(100) gives 0..99, so chance(15) is true for 15 of the 100 values.
    return static_cast<int>(pick(100)) < percent;
}

std::string GestureGenerator::text() {
    // 15 times in 100 the text is a fresh number of 1 to 4 digits, such as "407"; otherwise it is
    // one of the fixed texts.
    if (chance(15)) {
        std::string digits;
        const std::size_t n = 1 + pick(4);
        for (std::size_t i = 0; i < n; ++i)
            digits += static_cast<char>('0' + pick(10));
        return digits;
    }
    return typedTexts()[pick(typedTexts().size())];
}

std::string GestureGenerator::menuEntry(const Form& frame) {
    std::vector<const MenuEntry*> entries;
    // open is a stack, so every menu and submenu is visited depth first. Only leaves that are not
    // separators and are choosable are collected.
    std::vector<const MenuEntry*> open;
    for (const auto& m : frame.menus())
        open.push_back(m.get());
    while (!open.empty()) {
        const MenuEntry* m = open.back();
        open.pop_back();
        for (const auto& e : m->entries())
            open.push_back(e.get());
        // Quit ends the run; it is tried by the scenarios.
        if (m->entries().empty() && !m->isSeparator() && m->choosable() && m->name() != "mnufesci")
            entries.push_back(m);
    }
    // No such entry gives an empty gesture, which next treats as no menu gesture.
    if (entries.empty()) return "";
    return "menu " + entries[pick(entries.size())]->name();
}

std::string GestureGenerator::onControl(const Form& f, const Control& c,
                                        const std::vector<const Control*>& usable) {
    const std::string r = ref(f, c);
    const auto* items = dynamic_cast<const ItemList*>(&c);
    // One roll picks the gesture by bands. For a text box, 0-54 types, 55-84 presses a key, 85-91
    // focuses, 92-95 hovers and 96-99 double-clicks.
    const int roll = static_cast<int>(pick(100));
    switch (c.kind()) {
    case ControlKind::TextBox:
        if (roll < 55) return "type " + r + " " + quoted(text());
        if (roll < 85) return "key " + r + " " + kKeys[pick(kKeys.size())];
        if (roll < 92) return "focus " + r;
        return roll < 96 ? "hover " + r : "dblclick " + r;
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
        // A list with items selects or double-clicks a random item 60 times in 100; an empty list
        // goes on to the type, key and hover bands.
        if (items && items->count() > 0 && roll < 60) {
            const std::string item = items->texts()[pick(static_cast<std::size_t>(items->count()))];
            return (chance(50) ? "select " : "dblclick ") + r + " " + quoted(item);
        }
        if (c.kind() == ControlKind::ComboBox && roll < 80) return "type " + r + " " + quoted(text());
        if (roll < 90) return "key " + r + " " + kKeys[pick(kKeys.size())];
        return "hover " + r;
    case ControlKind::Timer:
        // A timer gets a tick of 1 to 3.
        return "tick " + std::to_string(1 + pick(3));
    case ControlKind::Frame:
    case ControlKind::Line:
        return "hover " + r;
    case ControlKind::CommandButton:
        if (roll < 80) return "click " + r;
        if (roll < 88) return "key " + r + " Enter";
        return roll < 94 ? "hover " + r : "dblclick " + r;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        return roll < 85 ? "click " + r : "hover " + r;
    case ControlKind::Label:
    case ControlKind::PictureBox:
    case ControlKind::Image:
        if (roll < 30) {
            // usable holds c itself, so it is never empty here, and the target may be c.
            const Control* target = usable[pick(usable.size())];
            return "drag " + r + " " + ref(f, *target);
        }
        if (roll < 40) return "drag " + r + " nowhere";
        if (roll < 70) return "click " + r;
        if (roll < 85) return "dblclick " + r;
        return "hover " + r;
    }
    return "hover " + r;
}

std::string GestureGenerator::next(const Application& app) {
    const Form* frame = app.frame();
    std::vector<const Form*> windows;
    for (const std::string& name : app.registeredNames()) {
        const Form* f = app.find(name);
        // Only shown top-level forms count as windows of their own; the first of them takes the
        // gestures.
        if (f && f->role() == FormRole::TopLevel && app.isShown(name)) windows.push_back(f);
    }
    const bool ownWindow = !windows.empty();
    const Form* active = app.activeChild();

    const int roll = static_cast<int>(pick(100));
    // Rolls 0-5 try a menu entry. When the frame offers none, the roll goes on, and 0-7 may still
    // hover the active child.
    if (frame && roll < 6) {
        std::string m = menuEntry(*frame);
        if (!m.empty()) return m;
    }
    // Windows have no close box and are switched through the menus and their own buttons only.
    if (roll < 8 && active) return "hover " + active->name();

    // A window of its own takes most of the gestures while it is up, else the active child does.
    const Form* f = frame;
    // Choice of form: a window of its own 75 times in 100, else the active child 85 times in 100,
    // else the frame.
    if (ownWindow && chance(75))
        f = windows.front();
    else if (active && chance(85))
        f = active;
    // No form at all gives an empty gesture.
    if (!f) return "";
    std::vector<const Control*> usable;
    for (const auto& c : f->controls())
        if (c->usable()) usable.push_back(c.get());
    // A form with no usable control falls back to a menu entry, which may itself be empty.
    if (usable.empty()) return frame ? menuEntry(*frame) : "";
    return onControl(*f, *usable[pick(usable.size())], usable);
}

RandomAnswers::RandomAnswers(std::uint64_t seed, std::filesystem::path folder)
    : rng_(seed ^ 0x9E3779B97F4A7C15ull), folder_(std::move(folder)) {
    // One file named damaged.<kind> per kind, for the open dialog to return.
    for (std::size_t i = 0; i < kFileKinds.size(); ++i) {
        std::ofstream out(folder_ / ("damaged." + kFileKinds[i]), std::ios::binary);
        out << damagedContent(i);
    }
}

void RandomAnswers::install(ScriptedMessages& messages, ScriptedInput& input, ScriptedFileDialog& files) {
    // The three handlers reach this object's engine through this, so the object must outlive the
    // handlers it installs.
    auto pick = [this](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng_);
    };
    messages.unscripted = [pick](const MessageRequest& request) {
        // Any of the buttons' answers, each equally likely.
        const auto& answers = answersOf(request.buttons);
        return answers[pick(answers.size())];
    };
    input.unscripted = [pick](const std::string&) -> std::optional<std::string> {
        // One time in five no text, else one of the typed texts.
        if (pick(5) == 0) return std::nullopt;
        return typedTexts()[pick(typedTexts().size())];
    };
    files.unscripted = [this, pick](const FileDialogRequest& request) -> std::optional<std::string> {
        // One time in four no file. Extensions come from the dialog's filter, or from every known
        // kind when the filter names none.
        if (pick(4) == 0) return std::nullopt;
        std::vector<std::string> extensions = filterExtensions(request.filter);
        if (extensions.empty()) extensions = kFileKinds;
        const std::string ext = extensions[pick(extensions.size())];
        // A save always goes to saved.<ext>. An open picks that saved file half the time when it
        // exists, else the damaged file of that kind.
        if (request.save) return "saved." + ext;
        const bool saved = std::filesystem::exists(folder_ / ("saved." + ext));
        return (saved && pick(2) == 0 ? "saved." : "damaged.") + ext;
    };
}

namespace {

std::string checkTournament(const std::string& which, const state::TournamentState& t) {
    const auto& cap = t.capacity;
    // Each count is checked against the tournament's capacity, and the first failure comes back as
    // a message naming the tournament.
    if (t.playerCount < 0 || t.playerCount > cap.maxPlayers)
        return which + " player count " + std::to_string(t.playerCount) + " beyond its capacity";
    if (t.groupCount < 0 || t.groupCount > cap.maxGroups)
        return which + " group count " + std::to_string(t.groupCount) + " beyond its capacity";
    if (t.groupsOf3Count < 0 || t.groupsOf4Count < 0 || t.groupsOf3Count + t.groupsOf4Count > cap.maxGroups)
        return which + " groups of 3 and 4 counted beyond the capacity";
    // Finalists are bounded to 64 here, not by the capacity.
    if (t.finalStagePlayerCount < 0 || t.finalStagePlayerCount > 64)
        return which + " finalist count " + std::to_string(t.finalStagePlayerCount) + " out of range";
    const std::pair<int, const state::KnockoutRound*> rounds[] = {
        {t.thirtySecondFinalMatchCount, &t.thirtySecondFinal},
        {t.sixteenthFinalMatchCount, &t.sixteenthFinal},
        {t.eighthFinalMatchCount, &t.eighthFinal},
        {t.quarterFinalMatchCount, &t.quarterFinal},
        {t.semiFinalMatchCount, &t.semiFinal}};
    // A knock-out match count may not exceed the size of its round.
    for (const auto& [count, round] : rounds)
        if (count < 0 || count > round->size())
            return which + " knock-out match count " + std::to_string(count) + " beyond its round";
    std::set<std::string> competitors;
    // The competitors are the ranked names and player names of places 1..playerCount, each bounded
    // by its table's size.
    const int listed = std::min(t.playerCount, t.rankedNames.upper());
    for (int i = 1; i <= listed; ++i) {
        competitors.insert(t.rankedNames[i].text());
        if (i <= t.playerNames.upper()) competitors.insert(t.playerNames[i].text());
    }
    std::string stranger;
    // The callback returns true to go on and false to stop at the first group member who is not a
    // competitor; that member's message is returned, and with no stranger the result stays empty.
    groups::everyNameInGroups(t, groups::GroupNames::Members, [&](int g, const std::string& name) {
        if (competitors.count(name) != 0) return true;
        stranger =
            which + " group " + std::to_string(g) + " holds " + quoted(name) + ", who is not a competitor";
        return false;
    });
    return stranger;
}

} // namespace

std::string brokenInvariant(const state::ProgramState& st) {
    // A raised loading flag is reported before any tournament is checked.
    if (st.loadingFlag != 0) return "the loading guard stayed raised";
    // The tournaments are checked in this order, and the first failure is returned.
    for (auto [which, t] : {std::pair<const char*, const state::TournamentState*>{"Open", &st.open},
                            {"Veteran", &st.veteran},
                            {"Consolation", &st.consolation}}) {
        std::string broken = checkTournament(which, *t);
        if (!broken.empty()) return broken;
    }
    return "";
}

} // namespace korvel::scenario

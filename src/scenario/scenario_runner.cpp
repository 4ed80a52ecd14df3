// The runner's program and folder: the folder made fresh for each run, the program's scripted services,
// the lines played in turn, and the files a scenario writes and expects in its folder.

#include "scenario/scenario_runner.h"

#include "scenario/save_names.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace korvel::scenario {

namespace fs = std::filesystem;
using namespace korvel::forms;

std::string quote(const std::string& s) {
    return "\"" + s + "\"";
}

fs::path makeFolder(const std::string& name) {
    static int counter = 0;
    fs::path folder =
        fs::temp_directory_path() / ("korvel-scenario-" + fs::path(name).stem().string() + "-" +
                                     std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Whatever is already at that path is removed first, so each run starts from an empty folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

Runner::Runner(fs::path folder) : folder_(std::move(folder)) {
    auto services = Services::headless();
    // The casts rely on Services::headless() filling each slot with these scripted types. The
    // pointers are taken before the services move into the program, and they stay valid because
    // moving a unique_ptr leaves its object where it is.
    messages_ = static_cast<ScriptedMessages*>(services.messages.get());
    input_ = static_cast<ScriptedInput*>(services.input.get());
    files_ = static_cast<ScriptedFileDialog*>(services.files.get());
    printer_ = static_cast<RecordingPrinter*>(services.printer.get());
    random_ = static_cast<ScriptedRandom*>(services.random.get());
    // The base folder is set on the inner scripted dialog before SavedNameDialog wraps it, because
    // files_ keeps pointing at that inner dialog after the wrap.
    files_->baseFolder = folder_.string();
    services.files = std::make_unique<SavedNameDialog>(std::move(services.files));
    // The stem drops the scenario name's folder and extension; the process id and this process's
    // counter keep two runs of the same scenario apart. E.g. "tests/open.scn" on the third call in
    // process 4242 gives korvel-scenario-open-4242-3.
    app_ = std::make_unique<app::KorvelApp>(std::move(services));
    gestures_ = std::make_unique<Gestures>(app_->forms());
    app_->start();
}

// Lines are numbered from 1. A write-file or expect-file line takes the following lines, up to a
// line reading END (a trailing CR ignored), as its body, and the loop then resumes after END. E.g.
// write-file at index 3 with END at index 6 takes indices 4 and 5 as its body; i becomes 6, so the
// next round reads index 7.
void Runner::run(const std::vector<std::string>& lines) {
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
            // current_ still holds the opening line's number, so this failure points at the
            // block's first line.
            if (j == lines.size()) fail("no END for " + verb);
            i = j;
            if (verb == "write-file")
                writeFile(arg(line, 1), body, line.words.size() > 2 ? arg(line, 2) : "");
            else
                expectFile(arg(line, 1), body);
        } else {
            step(line);
        }
        // Runs after each played line and after each whole block, but not after blank lines, which
        // the continue above skips.
        if (afterStep) afterStep(line, *app_, folder_);
    }
    // Once RandomAnswers is installed it answers the message boxes, so the closing checks on
    // unchecked messages and unused answers are skipped.
    if (randomAnswers_) return;
    // At the end, each shown message must have been matched by an expect-message line, and each
    // scripted answer must have been used. These failures carry the last line's number.
    if (checkedMessages_ < messages_->shown.size())
        fail("message not checked: " + quote(messages_->shown[checkedMessages_].request.text));
    if (messages_->pendingAnswers() > 0) fail("an answer was given for a message box that never asked");
}

void Runner::fail(const std::string& what) {
    throw Failure(std::to_string(current_) + ": " + what);
}

void Runner::runLine(const std::string& text, int number) {
    current_ = number;
    Line line = tokenize(text, number);
    if (!line.words.empty()) step(line);
}

std::map<std::string, std::string> Runner::writtenFiles() const {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // With an error code, a folder that cannot be read yields an empty map instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder_, ec)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto scripted = scripted_.find(entry.path());
        // scripted_ is keyed by resolve(name), i.e. folder_ / name for a relative name. A file
        // whose bytes still equal what write-file put there is left out; a changed or new file is
        // kept, keyed by its path relative to the folder.
        if (scripted != scripted_.end() && scripted->second == bytes) continue;
        files[fs::relative(entry.path(), folder_).string()] = std::move(bytes);
    }
    return files;
}

std::string Runner::stripCr(const std::string& s) {
    return !s.empty() && s.back() == '\r' ? s.substr(0, s.size() - 1) : s;
}

const std::string& Runner::arg(const Line& line, std::size_t i) {
    // Word 0 is the verb, so the message names the verb whose argument is missing.
    if (i >= line.words.size()) fail("missing argument " + std::to_string(i) + " of " + line.words[0]);
    return line.words[i];
}

Form& Runner::window(const std::string& name) {
    Form* f = app_->forms().find(name);
    if (!f) fail("window " + name + " is not open");
    return *f;
}

// Splits at the first dot. E.g. "Main.txt(2)" looks up window Main, control txt, index 2; without
// parentheses the index stays -1.
Control& Runner::control(const std::string& ref) {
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

int Runner::itemIndex(Control& c, const std::string& item) {
    auto* list = dynamic_cast<ItemList*>(&c);
    if (!list) fail(c.qualifiedName() + " has no items");
    const int i = list->find(item);
    if (i < 0) fail(c.qualifiedName() + " has no item " + quote(item));
    return i;
}

fs::path Runner::resolve(const std::string& name) const {
    fs::path p(name);
    // Relative names lead into the scenario folder; absolute names are used as they stand.
    return p.is_relative() ? folder_ / p : p;
}

void Runner::writeFile(const std::string& name, const std::vector<std::string>& body,
                       const std::string& after) {
    std::string bytes;
    // E.g. body {"a","b"} with after "x" gives "a\r\nb\r\nx". A body with no lines writes only
    // `after`.
    for (const auto& l : body)
        bytes += l + "\r\n";
    bytes += after;
    std::ofstream(resolve(name), std::ios::binary) << bytes;
    // The bytes are recorded so that writtenFiles can leave out files the program did not touch.
    scripted_[resolve(name)] = bytes;
}

void Runner::expectFile(const std::string& name, const std::vector<std::string>& body) {
    std::ifstream in(resolve(name), std::ios::binary);
    if (!in) fail("file " + quote(name) + " does not exist");
    std::vector<std::string> lines;
    std::string l;
    // Dropping a trailing CR lets both CR LF and LF files match the body.
    while (std::getline(in, l))
        lines.push_back(stripCr(l));
    if (lines != body) {
        for (std::size_t i = 0; i < std::max(lines.size(), body.size()); ++i) {
            const std::string want = i < body.size() ? body[i] : "(end of file)";
            const std::string got = i < lines.size() ? lines[i] : "(end of file)";
            if (want != got)
                fail("file " + quote(name) + " line " + std::to_string(i + 1) + ": expected " + quote(want) +
                     ", found " + quote(got));
        }
    }
}

} // namespace korvel::scenario

#include "forms/services.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace korvel::forms {

const std::vector<Answer>& answersOf(Buttons buttons) {
    // The vectors are static, so the returned references stay valid.
    static const std::vector<Answer> ok{Answer::OK}, okCancel{Answer::OK, Answer::Cancel},
        yesNo{Answer::Yes, Answer::No}, yesNoCancel{Answer::Yes, Answer::No, Answer::Cancel};
    switch (buttons) {
    case Buttons::OKCancel:
        return okCancel;
    case Buttons::YesNo:
        return yesNo;
    case Buttons::YesNoCancel:
        return yesNoCancel;
    case Buttons::OK:
        break;
    }
    return ok;
}

std::vector<FilterEntry> filterEntries(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Splits at every '|' and keeps empty parts: "A|*.a|B" gives A, *.a and B, and the unpaired B
    // is dropped. An empty filter gives no entries.
    for (std::size_t bar; (bar = filter.find('|', from)) != std::string::npos; from = bar + 1)
        parts.push_back(filter.substr(from, bar - from));
    parts.push_back(filter.substr(from));
    std::vector<FilterEntry> entries;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({parts[i], parts[i + 1]});
    return entries;
}

std::string filterExtension(const std::string& filter, int index) {
    const std::vector<FilterEntry> entries = filterEntries(filter);
    if (entries.empty()) return "";
    const int count = static_cast<int>(entries.size());
    // The index is clamped: 0 reads entry 1, and 5 with two entries reads entry 2.
    const std::string& pattern = entries[static_cast<std::size_t>(std::clamp(index, 1, count) - 1)].patterns;
    // "*.TRE" gives "tre". "*.*" and "*.tre;*.ind" fail the alphanumeric test and give "", and
    // "*." is too short.
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0) return "";
    std::string extension = pattern.substr(2);
    const bool plain =
        std::all_of(extension.begin(), extension.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!plain) return "";
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string savedExtension(const FileDialogRequest& request, int index) {
    return request.nameAsChosen ? "" : filterExtension(request.filter, index);
}

Answer ScriptedMessages::show(const MessageRequest& request) {
    Answer answer = Answer::OK;
    if (!answers_.empty()) {
        // The answer is taken off the queue before it is checked, so an answer the box does not
        // offer is still used up and recorded before the throw.
        answer = answers_.front();
        answers_.pop_front();
        const auto& offered = answersOf(request.buttons);
        if (std::find(offered.begin(), offered.end(), answer) == offered.end()) {
            shown.push_back({request, answer});
            throw UnscriptedDialog("an answer the box does not offer: \"" + request.text + "\"");
        }
    } else if (request.buttons != Buttons::OK && unscripted) {
        answer = unscripted(request);
    } else if (request.buttons != Buttons::OK) {
        shown.push_back({request, Answer::Cancel});
        throw UnscriptedDialog("unanswered question: \"" + request.text + "\"");
    }
    shown.push_back({request, answer});
    return answer;
}

std::optional<std::string> ScriptedInput::ask(const std::string& prompt, const std::string&,
                                              const std::string&, std::optional<ScreenPlace> place) {
    prompts.push_back(prompt);
    places.push_back(place);
    // The prompt and place are recorded before answering, even when this throws. The title and
    // default text are ignored.
    if (answers_.empty() && unscripted) return unscripted(prompt);
    if (answers_.empty()) throw UnscriptedDialog("unanswered input box: \"" + prompt + "\"");
    auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<FileDialogResult> ScriptedFileDialog::ask(const FileDialogRequest& request) {
    requests.push_back(request);
    std::optional<std::string> answer;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    } else if (unscripted) {
        answer = unscripted(request);
    } else {
        throw UnscriptedDialog("unanswered file dialog: \"" + request.title + "\"");
    }
    // A nullopt answer cancels; so does a missing file when the request needs one. No filter
    // extension is added to the name.
    if (!answer) return std::nullopt;
    std::filesystem::path path(*answer);
    if (path.is_relative() && !baseFolder.empty()) path = std::filesystem::path(baseFolder) / path;
    if (request.fileMustExist && !std::filesystem::exists(path)) return std::nullopt;
    return FileDialogResult{path.string(), path.filename().string()};
}

std::uint64_t SystemClock::highResolutionTicks() const {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

double ScriptedRandom::next() {
    if (!values_.empty()) {
        double r = values_.front();
        values_.pop_front();
        return r;
    }
    // Once the script runs out, values come from an engine seeded with a constant.
    return std::generate_canonical<double, 53>(engine_);
}

double MersenneRandom::next() {
    double r = std::generate_canonical<double, 53>(engine_);
    // generate_canonical may round up to 1.0 on some libraries.
    return r >= 1.0 ? 0.0 : r;
}

} // namespace korvel::forms

#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace korvel::forms {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel };
enum class Answer { OK, Cancel, Yes, No };

// The answers a box with these buttons can give, in the order of its buttons.
const std::vector<Answer>& answersOf(Buttons buttons);

struct MessageRequest {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::OK;
};

// Modal message boxes.
class MessageService {
  public:
    virtual ~MessageService() = default;
    virtual Answer show(const MessageRequest& request) = 0;
};

// A place on the screen, in twips from its top-left corner.
struct ScreenPlace {
    int left = 0, top = 0;
    bool operator==(const ScreenPlace&) const = default;
};

// Modal text input box with its top-left corner at the place given (nullopt: where the system puts
// it); nullopt when cancelled.
class InputService {
  public:
    virtual ~InputService() = default;
    virtual std::optional<std::string> ask(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText,
                                           std::optional<ScreenPlace> place) = 0;
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    // Pairs of description and patterns: "Tournament (*.tre)|*.tre|List (*.ind)|*.ind".
    std::string filter;
    int filterIndex = 1;
    std::string fileName; // preset name
    std::string initialDir;
    bool overwritePrompt = false;
    bool fileMustExist = false;
    // A save names the file exactly as typed or picked, without the filter's extension: for a file the
    // program never opens again, which needs no extension of a kind.
    bool nameAsChosen = false;
};

// One entry of a dialog's filter.
struct FilterEntry {
    std::string description; // "Tournament (*.tre)"
    std::string patterns;    // "*.tre", or several separated by ';'
};

// The entries of a filter, in order; a description without its patterns is no entry.
std::vector<FilterEntry> filterEntries(const std::string& filter);

// The lower-case extension that entry `index` (from 1; out of range, the nearest entry, as the dialog
// shows it) names as its single pattern ("tre"); "" for an entry of several patterns or of any extension.
std::string filterExtension(const std::string& filter, int index);

// The extension a save through `request` gives a name chosen under filter entry `index`: that entry's, or
// none when the request keeps the name as chosen.
std::string savedExtension(const FileDialogRequest& request, int index);

struct FileDialogResult {
    std::string path;     // full path
    std::string fileName; // name with extension, no folder
};

// Open and save dialogs; nullopt when cancelled.
class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    virtual std::optional<FileDialogResult> ask(const FileDialogRequest& request) = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
    // A fast-moving count for seeding draws.
    virtual std::uint64_t highResolutionTicks() const = 0;
};

// Random values r in [0, 1).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint64_t seed) = 0;
    virtual double next() = 0;
};

class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

// ---- Headless implementations -------------------------------------------------------------------

// Message boxes answered from a script of next answers; every box shown is kept for checking. A box
// with only OK needs no scripted answer; a question without one is a failure of the script.
class ScriptedMessages : public MessageService {
  public:
    struct Shown {
        MessageRequest request;
        Answer answer;
    };
    Answer show(const MessageRequest& request) override;
    void nextAnswer(Answer a) { answers_.push_back(a); }
    // Answers a question that has no scripted answer; unset, such a question fails the script.
    std::function<Answer(const MessageRequest&)> unscripted;
    std::vector<Shown> shown;
    std::size_t pendingAnswers() const { return answers_.size(); }

  private:
    std::deque<Answer> answers_;
};

struct UnscriptedDialog : std::exception {
    explicit UnscriptedDialog(std::string m) : message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

class ScriptedInput : public InputService {
  public:
    std::optional<std::string> ask(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText, std::optional<ScreenPlace> place) override;
    void nextAnswer(std::optional<std::string> a) { answers_.push_back(std::move(a)); }
    std::function<std::optional<std::string>(const std::string& prompt)> unscripted;
    // Of every box shown, in order.
    std::vector<std::string> prompts;
    std::vector<std::optional<ScreenPlace>> places;

  private:
    std::deque<std::optional<std::string>> answers_;
};

class ScriptedFileDialog : public FileDialogService {
  public:
    std::optional<FileDialogResult> ask(const FileDialogRequest& request) override;
    // A relative name resolves inside the base folder.
    void nextAnswer(std::optional<std::string> path) { answers_.push_back(std::move(path)); }
    std::function<std::optional<std::string>(const FileDialogRequest&)> unscripted;
    std::string baseFolder;
    std::vector<FileDialogRequest> requests;

  private:
    std::deque<std::optional<std::string>> answers_;
};

class SystemClock : public Clock {
  public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    std::uint64_t highResolutionTicks() const override;
};

// A settable clock for tests.
class FixedClock : public Clock {
  public:
    std::chrono::system_clock::time_point now() const override { return time; }
    std::uint64_t highResolutionTicks() const override { return ++ticks; }
    std::chrono::system_clock::time_point time{};
    mutable std::uint64_t ticks = 1;
};

// Gives the scripted values first, then a generator with a fixed seed (the seed calls are ignored so a
// script stays repeatable).
class ScriptedRandom : public RandomSource {
  public:
    void seed(std::uint64_t) override {}
    double next() override;
    void push(double r) { values_.push_back(r); }

  private:
    std::deque<double> values_;
    std::mt19937_64 engine_{20261214};
};

class MersenneRandom : public RandomSource {
  public:
    void seed(std::uint64_t s) override { engine_.seed(s); }
    double next() override;

  private:
    std::mt19937_64 engine_{std::random_device{}()};
};

class CountingBeeper : public Beeper {
  public:
    void beep() override { ++count; }
    int count = 0;
};

} // namespace korvel::forms

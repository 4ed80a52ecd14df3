#pragma once

#include <string>

namespace korvel::state {

// One cell of the tournament state: empty, a whole number or a text. The three are kept apart because
// the tournament files store them differently (nothing, a bare number, a quoted text).
class StateValue {
  public:
    enum class Kind { Empty, Number, Text };

    StateValue() = default;
    StateValue(long number) : kind_(Kind::Number), number_(number) {}
    StateValue(int number) : kind_(Kind::Number), number_(number) {}
    StateValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    StateValue(const char* text) : kind_(Kind::Text), text_(text) {}

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    // The text as shown: a number in decimal, empty as "".
    std::string text() const;
    // The numeric value as a reader takes it: the leading number of a text, 0 for empty or a letter.
    long number() const;

    void clear() { *this = StateValue(); }

    // Empty equals 0 and equals ""; a number equals a text only through the text's own digits.
    friend bool operator==(const StateValue& a, const StateValue& b);
    friend bool operator==(const StateValue& a, long n) { return a.isText() ? false : a.number_ == n; }
    friend bool operator==(const StateValue& a, int n) { return a == static_cast<long>(n); }
    friend bool operator==(const StateValue& a, const std::string& s) {
        return a.isNumber() ? false : a.text_ == s;
    }
    friend bool operator==(const StateValue& a, const char* s) { return a == std::string(s); }

  private:
    Kind kind_ = Kind::Empty;
    long number_ = 0;
    std::string text_;
};

// Leading integer of a text the way the tournament readers take it: optional blanks and sign, then
// digits; anything else counts 0.
long leadingNumber(const std::string& text);

} // namespace korvel::state

#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace korvel::state {

// One cell of the tournament state: empty, a whole number or a text. The three are kept apart because
// the tournament files store them differently (nothing, a bare number, a quoted text).
//
// A cell is 16 bytes: the kind, then the number or a text of up to 14 bytes in place; only a longer text
// goes to the heap. The state holds tens of thousands of cells, most of them empty or short.
class alignas(8) StateValue {
  public:
    enum class Kind : unsigned char { Empty, Number, Text };

    StateValue() noexcept {}
    StateValue(long number) noexcept : kind_(Kind::Number) { storeNumber(number); }
    StateValue(int number) noexcept : StateValue(static_cast<long>(number)) {}
    StateValue(const std::string& text) { storeText(text); }
    StateValue(const char* text) { storeText(text); }

    // Copies of numbers and short texts are plain byte copies: the state copies tens of thousands.
    StateValue(const StateValue& other) {
        if (other.onHeap())
            copyFromHeap(other);
        else
            copyBytes(other);
    }
    StateValue(StateValue&& other) noexcept { takeFrom(other); }
    StateValue& operator=(const StateValue& other) {
        if (this == &other) return *this;
        if (!onHeap() && !other.onHeap())
            copyBytes(other);
        else
            *this = StateValue(other);
        return *this;
    }
    StateValue& operator=(StateValue&& other) noexcept {
        if (this != &other) {
            release();
            takeFrom(other);
        }
        return *this;
    }
    ~StateValue() { release(); }

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }

    // The text as shown: a number in decimal, empty as "".
    std::string text() const;
    // The numeric value as a reader takes it: the leading number of a text, 0 for empty or a letter.
    long number() const;

    void clear() noexcept;

    // Empty equals 0 and equals "". A number never equals a text, not even the text of its own digits
    // (3 and "3" differ): the files keep the two apart.
    friend bool operator==(const StateValue& a, const StateValue& b);
    friend bool operator==(const StateValue& a, long n) { return a.isText() ? false : a.number() == n; }
    friend bool operator==(const StateValue& a, int n) { return a == static_cast<long>(n); }
    friend bool operator==(const StateValue& a, const std::string& s) { return a.holdsText(s); }
    friend bool operator==(const StateValue& a, const char* s) { return a.holdsText(s); }

  private:
    static constexpr std::size_t kInPlace = 14;
    static constexpr unsigned char kOnHeap = 0xFF;
    static constexpr std::size_t kWordAt = 6; // bytes_ offset of the number or the heap address

    bool onHeap() const { return size_ == kOnHeap; }
    std::string* heapText() const;
    long storedNumber() const;
    void storeNumber(long number);
    void storeText(std::string_view text);
    // The text of a text cell ("" for an empty one).
    std::string_view view() const;
    bool holdsText(std::string_view s) const { return isNumber() ? false : view() == s; }
    void copyFromHeap(const StateValue& other);
    void copyBytes(const StateValue& other) noexcept {
        kind_ = other.kind_;
        size_ = other.size_;
        std::memcpy(bytes_, other.bytes_, kInPlace);
    }
    void takeFrom(StateValue& other) noexcept {
        copyBytes(other);
        other.kind_ = Kind::Empty;
        other.size_ = 0;
    }
    void release() noexcept {
        if (onHeap()) deleteHeapText();
    }
    void deleteHeapText() noexcept;

    Kind kind_ = Kind::Empty;
    unsigned char size_ = 0; // length of a text in place; kOnHeap for one on the heap
    char bytes_[kInPlace] = {};
};

static_assert(sizeof(StateValue) == 16);

// Leading integer of a text the way the tournament readers take it: optional blanks and sign, then
// digits; anything else counts 0.
long leadingNumber(std::string_view text);

} // namespace korvel::state

/*
 * Stores, reads and compares the three kinds of StateValue cell. A number, or the address of a
 * heap text, lives in the word at kWordAt inside bytes_ and is moved in and out with memcpy, since
 * bytes_ is a char array. A short text fills bytes_ from its start, with size_ as its length.
 * leadingNumber gives a text its numeric reading, which number() uses.
 */
#include "state/state_value.h"

#include <cctype>
#include <cstring>

namespace korvel::state {

long leadingNumber(std::string_view text) {
    // Blanks, then one sign, then digits: " -42x" gives -42, while "+" or "x5" gives 0.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        // Stops once the value passes 1 000 000 000, keeping the digit that passed it, so a run of
        // ten or more digits never grows the value further.
        if (value > 1000000000L) break;
        ++i;
    }
    return negative ? -value : value;
}

void StateValue::clear() noexcept {
    release();
    kind_ = Kind::Empty;
    size_ = 0;
}

std::string* StateValue::heapText() const {
    std::string* text = nullptr;
    std::memcpy(&text, bytes_ + kWordAt, sizeof text);
    return text;
}

long StateValue::storedNumber() const {
    long number = 0;
    std::memcpy(&number, bytes_ + kWordAt, sizeof number);
    return number;
}

void StateValue::storeNumber(long number) {
    std::memcpy(bytes_ + kWordAt, &number, sizeof number);
}

void StateValue::storeText(std::string_view text) {
    kind_ = Kind::Text;
    // storeText writes over the cell without releasing what it held, so each caller starts from a
    // cell that holds no heap text.
    if (text.size() <= kInPlace) {
        size_ = static_cast<unsigned char>(text.size());
        if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
        return;
    }
    auto* onHeap = new std::string(text);
    std::memcpy(bytes_ + kWordAt, &onHeap, sizeof onHeap);
    size_ = kOnHeap;
}

std::string_view StateValue::view() const {
    if (kind_ != Kind::Text) return {};
    return onHeap() ? std::string_view(*heapText()) : std::string_view(bytes_, size_);
}

void StateValue::copyFromHeap(const StateValue& other) {
    storeText(*other.heapText());
}

void StateValue::deleteHeapText() noexcept {
    delete heapText();
}

std::string StateValue::text() const {
    switch (kind_) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        return std::to_string(storedNumber());
    case Kind::Text:
        return std::string(view());
    }
    return {};
}

long StateValue::number() const {
    switch (kind_) {
    case Kind::Empty:
        return 0;
    case Kind::Number:
        return storedNumber();
    case Kind::Text:
        return leadingNumber(view());
    }
    return 0;
}

bool operator==(const StateValue& a, const StateValue& b) {
    using K = StateValue::Kind;
    // Empty equals a number 0 or a text ""; when only b is empty, the call swaps the operands so
    // the line above handles it.
    if (a.kind_ == K::Empty && b.kind_ == K::Empty) return true;
    if (a.kind_ == K::Empty) return b.kind_ == K::Number ? b.storedNumber() == 0 : b.view().empty();
    if (b.kind_ == K::Empty) return b == a;
    if (a.kind_ == K::Number && b.kind_ == K::Number) return a.storedNumber() == b.storedNumber();
    if (a.kind_ == K::Text && b.kind_ == K::Text) return a.view() == b.view();
    return false;
}

} // namespace korvel::state

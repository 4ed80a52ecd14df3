#include "state/state_value.h"

#include <cctype>

namespace korvel::state {

long leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        if (value > 1000000000L) break;
        ++i;
    }
    return negative ? -value : value;
}

std::string StateValue::text() const {
    switch (kind_) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        return std::to_string(number_);
    case Kind::Text:
        return text_;
    }
    return {};
}

long StateValue::number() const {
    switch (kind_) {
    case Kind::Empty:
        return 0;
    case Kind::Number:
        return number_;
    case Kind::Text:
        return leadingNumber(text_);
    }
    return 0;
}

bool operator==(const StateValue& a, const StateValue& b) {
    using K = StateValue::Kind;
    if (a.kind_ == K::Empty && b.kind_ == K::Empty) return true;
    if (a.kind_ == K::Empty) return b.kind_ == K::Number ? b.number_ == 0 : b.text_.empty();
    if (b.kind_ == K::Empty) return b == a;
    if (a.kind_ == K::Number && b.kind_ == K::Number) return a.number_ == b.number_;
    if (a.kind_ == K::Text && b.kind_ == K::Text) return a.text_ == b.text_;
    return false;
}

} // namespace korvel::state

/*
 * Turns the director's typed answer into a report count. leadingValue reads the leading number of
 * the text by hand. readReportCount rounds that number down and bounds it to 1..kMaxReports,
 * returning either the count or the refusal text to show.
 */
#include "printouts/report_count.h"

#include <cmath>

namespace korvel::printouts {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

double leadingValue(std::string_view text) {
    // Blanks are dropped everywhere, not only in front, so "1 2" reads as 12 and "- 5" as -5.
    std::string compact;
    for (char c : text)
        if (!isBlank(c)) compact += c;
    std::size_t i = 0;
    double sign = 1;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-') sign = -1;
        ++i;
    }
    // Digits are accumulated by hand so that the reading does not follow the system's locale.
    double value = 0;
    bool digits = false;
    for (; i < compact.size() && isDigit(compact[i]); ++i) {
        value = value * 10 + (compact[i] - '0');
        digits = true;
    }
    if (i < compact.size() && compact[i] == '.') {
        double scale = 0.1;
        for (++i; i < compact.size() && isDigit(compact[i]); ++i) {
            value += (compact[i] - '0') * scale;
            scale /= 10;
            digits = true;
        }
    }
    // A lone sign or point, such as "-" or ".", has no digits and reads as 0.
    if (!digits) return 0;
    if (i < compact.size() &&
        (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
        std::size_t j = i + 1;
        int expSign = 1;
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) {
            if (compact[j] == '-') expSign = -1;
            ++j;
        }
        int exponent = 0;
        bool expDigits = false;
        for (; j < compact.size() && isDigit(compact[j]); ++j) {
            // Digits past an exponent of 10000 are still consumed but no longer added, so the int
            // cannot overflow; a text such as "5E" without exponent digits keeps 5.
            if (exponent < 10000) exponent = exponent * 10 + (compact[j] - '0');
            expDigits = true;
        }
        if (expDigits) value *= std::pow(10.0, expSign * exponent);
    }
    return sign * value;
}

ReportCount readReportCount(const std::optional<std::string>& answer) {
    // Cancel gives no answer and reads as an empty text, hence 0; floor turns 2.9 into 2 and -0.5
    // into -1.
    const double n = std::floor(leadingValue(answer.value_or("")));
    // A negated test, so a NaN is refused too: "0E99999" multiplies 0 by an infinite power.
    if (!(n >= 1)) return {0, std::string(kTooFewReports)};
    // An infinite value from a huge exponent is refused here as above 200.
    if (n > kMaxReports) return {0, std::string(kTooManyReports)};
    return {static_cast<int>(n), ""};
}

} // namespace korvel::printouts

#pragma once

// How many blank referee reports the director asks for: the answer of the input box read as a number,
// bounded before it is used.

#include <optional>
#include <string>
#include <string_view>

namespace korvel::printouts {

inline constexpr int kMaxReports = 200;

inline constexpr std::string_view kReportCountPrompt = "How many reports do you have to print?.";
inline constexpr std::string_view kReportCountTitle = "Print reports";
inline constexpr std::string_view kReportCountDefault = "3";
inline constexpr std::string_view kTooFewReports = "It isn't possible to print that number of reports.";
inline constexpr std::string_view kTooManyReports =
    "It isn't possible to print more than 200 reports at a time.";

// The leading number of a text: blanks anywhere are skipped, then an optional sign, digits with at most
// one decimal point and an optional exponent (E or D), up to the first character that cannot continue
// it; 0 when the text does not begin with a number.
double leadingValue(std::string_view text);

// The count to print, or the refusal to show (titled "ATTENTION"): the answer rounded down; below 1
// (Cancel, an empty answer or letters included) and above kMaxReports are refused.
struct ReportCount {
    int count = 0;
    std::string refusal; // empty when the reports are printed
};
ReportCount readReportCount(const std::optional<std::string>& answer);

} // namespace korvel::printouts

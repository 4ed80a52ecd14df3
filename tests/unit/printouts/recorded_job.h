#pragma once

// Reading a recorded print job in tests: texts with their places, lines, and the lowest mark of a page.

#include "forms/printer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace korvel::printouts::testing {

using Job = forms::RecordingPrinter::Job;
using Page = forms::RecordingPrinter::Page;
using Item = forms::RecordingPrinter::Item;
using LineItem = forms::RecordingPrinter::LineItem;

// The items of a page that read exactly `text`.
inline std::vector<Item> itemsReading(const Page& page, const std::string& text) {
    std::vector<Item> found;
    for (const Item& i : page.items)
        if (i.text == text) found.push_back(i);
    return found;
}

inline const Item* itemAt(const Page& page, double x, double y) {
    for (const Item& i : page.items)
        if (i.x == x && i.y == y) return &i;
    return nullptr;
}

inline bool hasLine(const Page& page, double x1, double y1, double x2, double y2) {
    return std::any_of(page.lines.begin(), page.lines.end(), [&](const LineItem& l) {
        return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
    });
}

// The lowest point any text (its line height included) or line reaches on the page.
inline double lowestMark(const Page& page) {
    double low = 0;
    for (const Item& i : page.items)
        if (!i.text.empty()) low = std::max(low, i.y + forms::approximateTextHeight(i.font));
    for (const LineItem& l : page.lines)
        low = std::max({low, l.y1, l.y2});
    return low;
}

inline double centredX(double centre, const std::string& text, double size, bool bold) {
    return centre - forms::approximateTextWidth(text, {"Times New Roman", size, bold, false, false}) / 2;
}

} // namespace korvel::printouts::testing

/*
 * Printer::print moves the current position after each text. RecordingPrinter stores the text and
 * lines it draws, page by page and job by job, and opens a new job the first time it draws after
 * an endDoc.
 */
#include "forms/printer.h"

namespace korvel::forms {

void Printer::print(const std::string& text, bool newLine) {
    drawText(currentX, currentY, text);
    if (newLine) {
        currentX = 0;
        // The line advance uses textHeight, which for the recording printer depends only on the
        // font.
        currentY += textHeight(text);
    } else {
        currentX += textWidth(text);
    }
}

double approximateTextWidth(const std::string& text, const PrinterFont& font) {
    // Half an em per glyph; a point is 20 twips.
    const double glyph = font.size * 20 * (font.bold ? 0.55 : 0.5);
    return glyph * static_cast<double>(text.size());
}

double approximateTextHeight(const PrinterFont& font) {
    return font.size * 20 * 1.2;
}

RecordingPrinter::Job& RecordingPrinter::current() {
    // A job opens lazily with one page. Calling newPage before any drawing therefore leaves an
    // empty first page.
    if (!open_) {
        jobs.emplace_back();
        jobs.back().pages.emplace_back();
        open_ = true;
    }
    return jobs.back();
}

void RecordingPrinter::drawText(double x, double y, const std::string& text) {
    current().pages.back().items.push_back({x, y, text, font});
}

void RecordingPrinter::line(double x1, double y1, double x2, double y2) {
    current().pages.back().lines.push_back({x1, y1, x2, y2});
}

void RecordingPrinter::newPage() {
    current().pages.emplace_back();
    currentX = 0;
    currentY = 0;
}

bool RecordingPrinter::endDoc() {
    current().ended = true;
    open_ = false;
    currentX = 0;
    currentY = 0;
    // The job stays in jobs marked ended even when it fails; the flag clears after one use.
    if (failNextJob) {
        failNextJob = false;
        return false;
    }
    return true;
}

} // namespace korvel::forms

/*
 * Wraps a PageSurface with the positioning rules every printout shares. preamble must run first,
 * because centred reads the page width it stores. nextRow pages by the running y against the
 * RowLayout limits, and newPage counts the pages.
 */
#include "printing/page_writer.h"

namespace korvel::printing {

PageWriter::PageWriter(PageSurface& surface, RowLayout rows) : surface_(surface), rows_(rows) {}

void PageWriter::preamble() {
    surface_.setFontName("Times New Roman");
    surface_.setFontSize(8);
    // The empty line moves the position to the start of the next line before any text is placed.
    surface_.printLine("");
    surface_.setUnderline(false);
    surface_.setBold(false);
    // centred uses this stored width, so a title centred before preamble would be centred on 0.
    pageWidth_ = surface_.scaleWidth();
    pages_ = 1;
}

void PageWriter::setFont(double size, bool bold, bool underline) {
    surface_.setFontSize(size);
    surface_.setBold(bold);
    surface_.setUnderline(underline);
}

void PageWriter::setBold(bool bold) {
    surface_.setBold(bold);
}

void PageWriter::text(double x, double y, const std::string& s) {
    surface_.printAt(x, y, s);
}

void PageWriter::centred(double y, const std::string& title) {
    // For example, a page width of 11000 and a title 2000 wide give x = 5500 - 1000 = 4500.
    text(pageWidth_ / 2 - surface_.textWidth(title) / 2, y, title);
}

void PageWriter::centredAt(double centre, double y, const std::string& s) {
    text(centre - surface_.textWidth(s) / 2, y, s);
}

double PageWriter::textWidth(const std::string& s) const {
    return surface_.textWidth(s);
}

double PageWriter::lineHeight() const {
    return surface_.textHeight();
}

void PageWriter::line(double x1, double y1, double x2, double y2) {
    surface_.line(x1, y1, x2, y2);
}

void PageWriter::box(double left, double top, double right, double bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

double PageWriter::pageHeight() const {
    return surface_.scaleHeight();
}

double PageWriter::nextRow() {
    y_ += rows_.lineStep;
    // With the default layout, y = 14400 becomes 14700, passes 14500, and the row is placed at
    // 1500 on a new page; the step is not added again after the break.
    if (y_ > rows_.bottomLimit) {
        newPage();
        y_ = rows_.rowsTop;
    }
    return y_;
}

void PageWriter::newPage() {
    surface_.newPage();
    // Counts up from the 1 set in preamble, so pages() gives the number of the page now in use.
    ++pages_;
}

bool PageWriter::endDoc() {
    return surface_.endDoc();
}

} // namespace korvel::printing

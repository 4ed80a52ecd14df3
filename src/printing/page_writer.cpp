#include "printing/page_writer.h"

namespace korvel::printing {

PageWriter::PageWriter(forms::Printer& printer, RowLayout rows) : printer_(printer), rows_(rows) {}

void PageWriter::preamble() {
    printer_.font.name = "Times New Roman";
    printer_.font.size = 8;
    printer_.print("");
    printer_.font.underline = false;
    printer_.font.bold = false;
    pageWidth_ = printer_.scaleWidth();
    pages_ = 1;
}

void PageWriter::setFont(double size, bool bold, bool underline) {
    printer_.font.size = size;
    printer_.font.bold = bold;
    printer_.font.underline = underline;
}

void PageWriter::setBold(bool bold) {
    printer_.font.bold = bold;
}

void PageWriter::text(double x, double y, const std::string& s) {
    printer_.currentX = x;
    printer_.currentY = y;
    printer_.print(s, false);
}

void PageWriter::centred(double y, const std::string& title) {
    text(pageWidth_ / 2 - printer_.textWidth(title) / 2, y, title);
}

void PageWriter::centredAt(double centre, double y, const std::string& s) {
    text(centre - printer_.textWidth(s) / 2, y, s);
}

double PageWriter::textWidth(const std::string& s) const {
    return printer_.textWidth(s);
}

double PageWriter::lineHeight() const {
    return printer_.textHeight();
}

void PageWriter::line(double x1, double y1, double x2, double y2) {
    printer_.line(x1, y1, x2, y2);
}

void PageWriter::box(double left, double top, double right, double bottom) {
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

double PageWriter::pageHeight() const {
    return printer_.scaleHeight();
}

double PageWriter::nextRow() {
    y_ += rows_.lineStep;
    if (y_ > rows_.bottomLimit) {
        newPage();
        y_ = rows_.rowsTop;
    }
    return y_;
}

void PageWriter::newPage() {
    printer_.newPage();
    ++pages_;
}

bool PageWriter::endDoc() {
    return printer_.endDoc();
}

} // namespace korvel::printing

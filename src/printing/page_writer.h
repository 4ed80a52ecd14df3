#pragma once

#include "printing/page_surface.h"

#include <string>

namespace korvel::printing {

// Where the rows of a printout run: a row goes to a new page when its position passes the bottom limit.
struct RowLayout {
    double lineStep = 300;      // twips added to the running position before each row
    double bottomLimit = 14500; // a row whose position exceeds this goes to the next page
    double rowsTop = 1500;      // running position of the first row on a following page
};

// The one way every printout lays out its pages: positions in twips from the top-left corner of the
// printable area, texts placed at explicit positions without moving to a new line, titles centred by
// their printed width, rows paged by the running position.
class PageWriter {
  public:
    PageWriter(PageSurface& surface, RowLayout rows);

    // Opens the job: Times New Roman 8, an empty line, underline and bold off, the page width read.
    void preamble();

    void setFont(double size, bool bold, bool underline = false);
    void setBold(bool bold);
    void text(double x, double y, const std::string& s);
    // At x = page width / 2 - printed width / 2, measured in the current font.
    void centred(double y, const std::string& title);
    // Centred on x = centre instead of the page's middle.
    void centredAt(double centre, double y, const std::string& s);
    // The printed width of a text in the current font, and the height of its line.
    double textWidth(const std::string& s) const;
    double lineHeight() const;
    void line(double x1, double y1, double x2, double y2);
    // An outline from its top-left corner: top edge, right edge, bottom edge, left edge.
    void box(double left, double top, double right, double bottom);

    // The running position of the rows.
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    // Adds the line step; past the bottom limit starts a new page at the rows' top. Gives the row's y.
    double nextRow();

    void newPage();
    // Sends the job; false when the printer reports a failure.
    bool endDoc();

    double pageWidth() const { return pageWidth_; }
    // The printable height of the page in use: nothing may be placed below it.
    double pageHeight() const;
    // Whether something reaching down to `bottom` stays within that height.
    bool fits(double bottom) const { return bottom <= pageHeight(); }
    int pages() const { return pages_; }

  private:
    PageSurface& surface_;
    RowLayout rows_;
    double pageWidth_ = 0;
    double y_ = 0;
    int pages_ = 0;
};

} // namespace korvel::printing

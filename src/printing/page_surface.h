#pragma once

// What a printout draws on: the printer as the rules see it, a page description in twips from the
// top-left corner of the printable area. The windows give it the program's printer.

#include <string>

namespace korvel::printing {

class PageSurface {
  public:
    virtual ~PageSurface() = default;

    // The printable area.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    // The printed width of a text and the height of a line, in the current font.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight() const = 0;

    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(double size) = 0;
    virtual void setBold(bool bold) = 0;
    virtual void setUnderline(bool underline) = 0;

    // Prints a text at (x, y); the position then stays on the line, after the text.
    virtual void printAt(double x, double y, const std::string& text) = 0;
    // Prints a text at the current position, then goes to the start of the next line.
    virtual void printLine(const std::string& text) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void newPage() = 0;
    // Ends the document and sends it; false when printing failed or was cancelled.
    virtual bool endDoc() = 0;
};

} // namespace korvel::printing

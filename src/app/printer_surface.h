/*
 * Adapts the forms printer to the PageSurface interface the printouts draw on. Measurements and
 * drawing calls are forwarded unchanged, and the font setters write straight into the printer's
 * font fields.
 */
#pragma once

// The program's printer as the page surface the printouts draw on.

#include "forms/printer.h"
#include "printing/page_surface.h"

namespace korvel::app {

class PrinterSurface : public printing::PageSurface {
  public:
    explicit PrinterSurface(forms::Printer& printer) : printer_(printer) {}

    double scaleWidth() const override { return printer_.scaleWidth(); }
    double scaleHeight() const override { return printer_.scaleHeight(); }
    double textWidth(const std::string& text) const override { return printer_.textWidth(text); }
    double textHeight() const override { return printer_.textHeight(); }

    void setFontName(const std::string& name) override { printer_.font.name = name; }
    void setFontSize(double size) override { printer_.font.size = size; }
    void setBold(bool bold) override { printer_.font.bold = bold; }
    void setUnderline(bool underline) override { printer_.font.underline = underline; }

    // Positioned text moves the printer's current point first, then prints with print's second
    // argument false, where printLine leaves that argument at its default.
    void printAt(double x, double y, const std::string& text) override {
        printer_.currentX = x;
        printer_.currentY = y;
        printer_.print(text, false);
    }
    void printLine(const std::string& text) override { printer_.print(text); }
    void line(double x1, double y1, double x2, double y2) override { printer_.line(x1, y1, x2, y2); }
    void newPage() override { printer_.newPage(); }
    bool endDoc() override { return printer_.endDoc(); }

  private:
    // Held by reference, so the printer must outlive this surface.
    forms::Printer& printer_;
};

} // namespace korvel::app

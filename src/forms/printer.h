#pragma once

#include "forms/types.h"

#include <string>
#include <vector>

namespace korvel::forms {

struct PrinterFont {
    std::string name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const PrinterFont&) const = default;
};

// The system printer as a page-description surface in twips. Printing a text puts it at the current
// position; with newLine the position then goes to the start of the next line, otherwise it stays on the
// line after the text.
class Printer {
  public:
    virtual ~Printer() = default;

    PrinterFont font;
    double currentX = 0;
    double currentY = 0;

    // The printable area.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight(const std::string& text = "Ag") const = 0;

    void print(const std::string& text, bool newLine = true);
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void newPage() = 0;
    // Ends the document and sends it; false when printing failed or was cancelled.
    virtual bool endDoc() = 0;
    // Whether the printer itself tells the director why a job did not print, so that a printout need not.
    virtual bool reportsFailures() const { return false; }

  protected:
    virtual void drawText(double x, double y, const std::string& text) = 0;
};

// Text metrics that need no device: an average glyph of half the font size, wider when bold. Used
// headless, so layouts are the same on every machine.
double approximateTextWidth(const std::string& text, const PrinterFont& font);
double approximateTextHeight(const PrinterFont& font);

// Headless printer: records every job page by page.
class RecordingPrinter : public Printer {
  public:
    struct Item {
        double x = 0, y = 0;
        std::string text;
        PrinterFont font;
    };
    struct LineItem {
        double x1, y1, x2, y2;
    };
    struct Page {
        std::vector<Item> items;
        std::vector<LineItem> lines;
    };
    struct Job {
        std::vector<Page> pages;
        bool ended = false;
    };

    double scaleWidth() const override { return pageWidth; }
    double scaleHeight() const override { return pageHeight; }
    double textWidth(const std::string& text) const override { return approximateTextWidth(text, font); }
    double textHeight(const std::string&) const override { return approximateTextHeight(font); }
    void line(double x1, double y1, double x2, double y2) override;
    void newPage() override;
    bool endDoc() override;

    // An A4 sheet, 11906 x 16838 twips.
    double pageWidth = 11906;
    double pageHeight = 16838;
    bool failNextJob = false;
    std::vector<Job> jobs;

  protected:
    void drawText(double x, double y, const std::string& text) override;

  private:
    Job& current();
    bool open_ = false;
};

} // namespace korvel::forms

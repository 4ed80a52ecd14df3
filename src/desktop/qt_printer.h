#pragma once

#include "forms/printer.h"

#include <functional>
#include <memory>
#include <string>

class QFont;
class QPainter;
class QPrinter;

namespace korvel::desktop {

// The layer's printer on a QPrinter: a job begins with its first text, line or page and asks for the
// printer through the system's print dialog (a printer, or a PDF file); texts and lines are drawn with
// QPainter at their positions in twips from the top-left corner of the printable area. A cancelled or
// failed job draws nothing more, is reported, and endDoc answers false.
class QtPrinter : public forms::Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;

    // Every later job goes into this PDF file without a dialog; empty asks again each time.
    void setPdfFile(const std::string& path) { pdfFile_ = path; }
    const QPrinter& device() const { return printer(); }
    // Tells the director about a cancelled or failed job.
    std::function<void(const std::string&)> report;

    double scaleWidth() const override;
    double scaleHeight() const override;
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text = "Ag") const override;
    void line(double x1, double y1, double x2, double y2) override;
    void newPage() override;
    bool endDoc() override;
    bool reportsFailures() const override { return static_cast<bool>(report); }

  protected:
    void drawText(double x, double y, const std::string& text) override;

  private:
    enum class Job { None, Open, Cancelled, Failed };
    bool begin();
    void fail(Job why);
    QPrinter& printer() const;
    QFont deviceFont() const;
    double toDevice(double twips) const;
    double toTwips(double devicePixels) const;

    mutable std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    Job job_ = Job::None;
    std::string pdfFile_;
};

} // namespace korvel::desktop

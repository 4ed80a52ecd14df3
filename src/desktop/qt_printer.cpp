/*
 * Prints through Qt. The QPrinter is made lazily on first use, and every position and size is in
 * twips (1440 per inch), converted with the printer's resolution. The drawing calls open the job
 * on demand through begin. begin shows the print dialog, or writes a PDF when pdfFile_ names a
 * file. job_ records whether the job is open, cancelled or failed. After a cancel or failure,
 * later draws do nothing until endDoc. endDoc ends the painter, reports a cancel or failure
 * through report, and sets the state back to None for the next job.
 */
#include "desktop/qt_printer.h"

#include "desktop/conversions.h"
#include "desktop/dialogs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace korvel::desktop {

QtPrinter::QtPrinter() = default;

QPrinter& QtPrinter::printer() const {
    // Made at the first print or measure: setting up the system's printers would slow the start.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

QtPrinter::~QtPrinter() {
    if (painter_ && painter_->isActive()) painter_->end();
}

double QtPrinter::toDevice(double twips) const {
    // Example: 720 twips at 1200 dots per inch is 600 device pixels.
    return twips * printer().resolution() / 1440.0;
}

double QtPrinter::toTwips(double devicePixels) const {
    return devicePixels * 1440.0 / printer().resolution();
}

double QtPrinter::scaleWidth() const {
    // The page's printable area, not the whole paper, gives the width and height in twips.
    return toTwips(printer().pageLayout().paintRectPixels(printer().resolution()).width());
}

double QtPrinter::scaleHeight() const {
    return toTwips(printer().pageLayout().paintRectPixels(printer().resolution()).height());
}

QFont QtPrinter::deviceFont() const {
    return toPrinterFont(font);
}

double QtPrinter::textWidth(const std::string& text) const {
    return toTwips(QFontMetricsF(deviceFont(), &printer()).horizontalAdvance(toQString(text)));
}

// The height is one line of the current font, whatever the text.
double QtPrinter::textHeight(const std::string&) const {
    return toTwips(QFontMetricsF(deviceFont(), &printer()).height());
}

bool QtPrinter::begin() {
    // An open job is reused, so the first drawing call opens it and later ones draw into it.
    if (job_ == Job::Open) return true;
    // The rest of a cancelled or failed job goes nowhere.
    if (job_ != Job::None) return false;
    // Without a PDF file the director picks the printer; closing the dialog counts as a cancel.
    if (pdfFile_.empty()) {
        QPrintDialog dialog(&printer(), dialogParent());
        if (dialog.exec() != QDialog::Accepted) {
            job_ = Job::Cancelled;
            return false;
        }
    } else {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(QString::fromStdString(pdfFile_));
    }
    painter_ = std::make_unique<QPainter>();
    // If the painter cannot start, the job is marked Failed and the following draws do nothing.
    if (!painter_->begin(&printer())) {
        painter_.reset();
        job_ = Job::Failed;
        return false;
    }
    job_ = Job::Open;
    return true;
}

void QtPrinter::fail(Job why) {
    // Ends any active painter, keeps the reason, and makes later begin calls fail until endDoc.
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    job_ = why;
}

void QtPrinter::drawText(double x, double y, const std::string& text) {
    if (!begin() || text.empty()) return;
    const QFont f = deviceFont();
    painter_->setFont(f);
    painter_->setPen(Qt::black);
    // The position is the top-left corner of the text's line; QPainter places the baseline.
    const double ascent = QFontMetricsF(f, &printer()).ascent();
    painter_->drawText(QPointF(toDevice(x), toDevice(y) + ascent), toQString(text));
}

void QtPrinter::line(double x1, double y1, double x2, double y2) {
    if (!begin()) return;
    // The pen is at least one device pixel wide and grows with the resolution: 8 pixels at 1200
    // dots per inch.
    painter_->setPen(QPen(Qt::black, std::max(1.0, printer().resolution() / 150.0)));
    painter_->drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
}

void QtPrinter::newPage() {
    // The print position goes back to the page's corner even if no job can be opened.
    currentX = 0;
    currentY = 0;
    if (!begin()) return;
    // A failed page break fails the job, so later drawing stops.
    if (!printer().newPage()) fail(Job::Failed);
}

bool QtPrinter::endDoc() {
    currentX = 0;
    currentY = 0;
    // The state is saved before the reset so the outcome can still be reported.
    Job job = job_;
    if (job == Job::Open) {
        const bool ended = painter_->end();
        painter_.reset();
        // Ending the painter sends the job. A failed end or a printer in its error state counts as
        // a failure.
        if (!ended || printer().printerState() == QPrinter::Error) job = Job::Failed;
    }
    job_ = Job::None;
    std::string message;
    if (job == Job::Cancelled) message = "The print was cancelled: nothing was printed.";
    if (job == Job::Failed)
        message = "The printer could not print the document. Nothing in the tournament was changed: "
                  "check the printer and print again.";
    // A job that never opened, or one that ended well, returns true without a message. The report
    // callback may be unset.
    if (message.empty()) return true;
    if (report) report(message);
    return false;
}

} // namespace korvel::desktop

/*
 * Tests the printer path: the fixture's printer writes to a PDF file, the layer's Printer draws
 * into it, and pdfText reads the words back for checking. Positions are set in twips through
 * currentX and currentY. Failures are caught by setting the printer's report callback. A cancelled
 * print dialog or a file that cannot be written makes endDoc return false and produces one report,
 * and the next job starts afresh.
 */
#include "desktop_fixture.h"

#include "app/printer_surface.h"
#include "printouts/group_reports.h"

#include <QDialog>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace korvel::desktop::testing {

TEST_F(DesktopTest, APrintoutGoesIntoAPdfWithItsWordsAtTheirTwipsPositions) {
    QTemporaryDir dir;
    const QString file = dir.filePath("printout.pdf");
    printer->setPdfFile(file.toStdString());
    forms::Printer& p = forms().printer();
    p.font = {"Times New Roman", 12, true, false, false};
    p.currentX = 1440;
    p.currentY = 2880;
    p.print("Torneo Open");
    // print moves to the start of the next line: X goes back to 0 and Y goes down by one text
    // height.
    EXPECT_DOUBLE_EQ(p.currentX, 0);
    EXPECT_NEAR(p.currentY, 2880 + p.textHeight(), 0.01);
    p.font.bold = false;
    p.font.size = 10;
    p.currentX = 720;
    p.print("Rossi ", false);
    // With false the cursor stays on the line, so X becomes 720 plus the width of "Rossi ".
    EXPECT_NEAR(p.currentX, 720 + p.textWidth("Rossi "), 0.01);
    p.print("Bianchi");
    p.line(720, 5000, 5000, 5000);
    p.newPage();
    p.print("Second page");
    ASSERT_TRUE(p.endDoc());
    // In twips 9000 is 6.25 inches, so the printable page is wider than that and taller than about
    // 9 inches.
    EXPECT_GT(p.scaleWidth(), 9000);
    EXPECT_GT(p.scaleHeight(), 13000);

    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains("Torneo Open")) << text.toStdString();
    EXPECT_TRUE(text.contains("Rossi Bianchi")) << text.toStdString();
    EXPECT_TRUE(text.contains("Second page")) << text.toStdString();
    // The extracted text is expected to hold one form feed per page, so two pages give two.
    EXPECT_EQ(text.count('\f'), 2) << "two pages";

    // 1440 twips are an inch, 72 points: "Torneo" stands an inch right and two below the corner of the
    // printable area.
    const QString boxes = pdfText(file, {"-bbox"});
    // The bbox output is searched for the word's element; the text after its last "<word" tag
    // holds its xMin and yMin attributes.
    const auto word = boxes.indexOf(">Torneo<");
    ASSERT_GE(word, 0);
    const QString tag = boxes.left(word).section("<word", -1);
    const double xMin = tag.section("xMin=\"", 1).section('"', 0, 0).toDouble();
    const double yMin = tag.section("yMin=\"", 1).section('"', 0, 0).toDouble();
    const QPointF corner = printer->device().pageLayout().paintRect(QPageLayout::Point).topLeft();
    EXPECT_NEAR(xMin, corner.x() + 72, 1.0);
    // 2880 twips are 144 points. The tolerance on y is wider than on x.
    EXPECT_NEAR(yMin, corner.y() + 144, 3.0);
}

TEST_F(DesktopTest, RefereeReportsGoIntoAPdfThreeToAPageWithTheirTitlesAndPlayers) {
    QTemporaryDir dir;
    const QString file = dir.filePath("reports.pdf");
    printer->setPdfFile(file.toStdString());
    printouts::GroupMatchList group{
        7, 3, {{"Rossi", "Bianchi", "Verdi"}, {"Neri", "Bianchi", ""}, {"Rossi", "Neri", ""}}};
    app::PrinterSurface surface(forms().printer());
    // The same group is printed twice, so there are two pages and six "FIELD N." entries, three
    // per group.
    ASSERT_EQ(
        printouts::printRefereeReportsWithMatches(surface, {group, group}, printouts::groupTurnTitles()),
        printing::PrintOutcome::Printed);
    const QString text = pdfText(file);
    EXPECT_EQ(text.count('\f'), 2) << "a page a group of 3";
    EXPECT_TRUE(text.contains("MATCH OF THE SECOND TURN OF GROUP N.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Rossi")) << text.toStdString();
    EXPECT_TRUE(text.contains("Verdi")) << text.toStdString();
    EXPECT_EQ(text.count("FIELD N."), 6);
    // reportsFailures follows whether the fixture's printer has a report callback: false before
    // one is set, true after.
    EXPECT_FALSE(forms().printer().reportsFailures());
    printer->report = [](const std::string&) {};
    EXPECT_TRUE(forms().printer().reportsFailures()) << "a failed job is told once, by the printer itself";
}

TEST_F(DesktopTest, ACancelledPrintDialogReportsAndTheJobDrawsNothing) {
    std::vector<std::string> reports;
    printer->report = [&](const std::string& t) { reports.push_back(t); };
    // The print dialog opens at the first text; the director cancels it.
    QTimer::singleShot(100, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    forms::Printer& p = forms().printer();
    p.print("Torneo Open");
    p.print("Rossi");
    p.newPage();
    EXPECT_FALSE(p.endDoc());
    // The three calls on the cancelled job give only one report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "The print was cancelled: nothing was printed.");
    // The next job starts afresh.
    QTemporaryDir dir;
    printer->setPdfFile(dir.filePath("again.pdf").toStdString());
    p.print("Again");
    EXPECT_TRUE(p.endDoc());
    // The job on a new PDF file succeeds and adds no report.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(DesktopTest, APrintoutThatCannotBeWrittenReportsFailure) {
    std::vector<std::string> reports;
    printer->report = [&](const std::string& t) { reports.push_back(t); };
    // The folder does not exist, so the PDF cannot be written.
    printer->setPdfFile("/nonexistent-folder/korvel/out.pdf");
    forms::Printer& p = forms().printer();
    p.print("Torneo Open");
    EXPECT_FALSE(p.endDoc());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("could not print"), std::string::npos);
}

} // namespace korvel::desktop::testing

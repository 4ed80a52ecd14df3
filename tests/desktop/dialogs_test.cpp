#include "desktop/conversions.h"
#include "desktop_fixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>

namespace korvel::desktop::testing {

TEST(FileDialogFilters, TheWindowsFilterListBecomesQtNameFilters) {
    EXPECT_EQ(nameFilters("Tournament (*.tre)|*.tre|List of players|*.ind;*.txt"),
              QStringList({"Tournament (*.tre)", "List of players (*.ind *.txt)"}));
    EXPECT_EQ(nameFilters(""), QStringList());
    EXPECT_EQ(defaultSuffix("Tournament (*.tre)"), "tre");
    EXPECT_EQ(defaultSuffix("List of players (*.ind *.txt)"), "");
}

TEST_F(DesktopTest, TheInputBoxShowsItsPromptAndGivesTheTypedTextOrNothing) {
    std::string title, prompt;
    QPoint corner;
    onNextDialog<QInputDialog>([&](QInputDialog& d) {
        title = d.windowTitle().toStdString();
        prompt = d.labelText().toStdString();
        corner = d.frameGeometry().topLeft() - d.screen()->geometry().topLeft();
        EXPECT_EQ(d.textValue(), "1");
        d.setTextValue("3");
        d.accept();
    });
    EXPECT_EQ(
        forms().input().ask("How many reports?", "Referee reports", "1", forms::ScreenPlace{2000, 1500}),
        "3");
    EXPECT_EQ(title, "Referee reports");
    EXPECT_EQ(prompt, "How many reports?");
    EXPECT_EQ(corner, QPoint(toPixels(2000), toPixels(1500)));
    onNextDialog<QInputDialog>([](QInputDialog& d) { d.reject(); });
    EXPECT_EQ(forms().input().ask("How many reports?", "", "", std::nullopt), std::nullopt);
}

TEST_F(DesktopTest, TheSaveDialogOffersTheFiltersAndPresetNameAndAddsTheExtension) {
    QTemporaryDir dir;
    forms::FileDialogRequest request;
    request.save = true;
    request.title = "Save tournament";
    request.filter = "List (*.ind)|*.ind|Tournament (*.tre)|*.tre";
    request.filterIndex = 2;
    request.fileName = "cup";
    request.initialDir = dir.path().toStdString();
    request.overwritePrompt = true;
    onNextDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Save tournament");
        EXPECT_EQ(d.nameFilters(), QStringList({"List (*.ind)", "Tournament (*.tre)"}));
        EXPECT_EQ(d.selectedNameFilter(), "Tournament (*.tre)");
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(d.findChild<QLineEdit*>("fileNameEdit")->text(), "cup");
        static_cast<QDialog&>(d).accept();
    });
    auto result = forms().files().ask(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->fileName, "cup.tre");
    EXPECT_EQ(QString::fromStdString(result->path), dir.filePath("cup.tre"));
}

TEST_F(DesktopTest, AnOpenDialogAsksForAnExistingFileAndCancelGivesNothing) {
    QTemporaryDir dir;
    QFile existing(dir.filePath("list.ind"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    forms::FileDialogRequest request;
    request.title = "Open";
    request.filter = "List (*.ind)|*.ind";
    request.initialDir = dir.path().toStdString();
    request.fileMustExist = true;
    onNextDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        d.findChild<QLineEdit*>("fileNameEdit")->setText("list.ind");
        static_cast<QDialog&>(d).accept();
    });
    auto result = forms().files().ask(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->fileName, "list.ind");
    onNextDialog<QFileDialog>([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(forms().files().ask(request));
}

} // namespace korvel::desktop::testing

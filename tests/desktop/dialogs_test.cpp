/*
 * Tests of the desktop dialogs that the forms layer asks for: the filter-list conversion, the
 * input box, and the save and open file dialogs. Each test arms onNextDialog before the call that
 * opens the modal dialog, because that call does not return until the dialog closes; the handler
 * checks what the dialog shows and then answers it. The save tests fix how a typed name gets the
 * extension of the chosen kind, which file the replace question names, and when no question is
 * asked.
 */
#include "desktop/conversions.h"
#include "desktop_fixture.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>

namespace korvel::desktop::testing {

TEST(FileDialogFilters, TheWindowsFilterListBecomesQtNameFilters) {
    // The Windows list alternates description|pattern; a description without its pattern in
    // parentheses gets the patterns added, with ';' turned into blanks; an empty list gives no
    // filters.
    EXPECT_EQ(nameFilters("Tournament (*.tre)|*.tre|List of players|*.ind;*.txt"),
              QStringList({"Tournament (*.tre)", "List of players (*.ind *.txt)"}));
    EXPECT_EQ(nameFilters(""), QStringList());
}

TEST_F(DesktopTest, TheInputBoxShowsItsPromptAndGivesTheTypedTextOrNothing) {
    std::string title, prompt;
    QPoint corner;
    onNextDialog<QInputDialog>([&](QInputDialog& d) {
        title = d.windowTitle().toStdString();
        prompt = d.labelText().toStdString();
        // The corner is measured from the screen's corner, so the requested place (2000, 1500) in
        // program units must come out as toPixels of each coordinate.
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
    // Cancel gives nullopt even with an empty title, an empty default and no place.
    EXPECT_EQ(forms().input().ask("How many reports?", "", "", std::nullopt), std::nullopt);
}

TEST_F(DesktopTest, TheSaveDialogOffersTheFiltersAndPresetNameAndAddsTheExtension) {
    QTemporaryDir dir;
    forms::FileDialogRequest request;
    request.save = true;
    request.title = "Save tournament";
    request.filter = "List (*.ind)|*.ind|Tournament (*.tre)|*.tre";
    // filterIndex counts from 1, so 2 selects the tournament filter.
    request.filterIndex = 2;
    request.fileName = "cup";
    request.initialDir = dir.path().toStdString();
    request.overwritePrompt = true;
    onNextDialog<QFileDialog>([&](QFileDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Save tournament");
        EXPECT_EQ(d.nameFilters(), QStringList({"List (*.ind)", "Tournament (*.tre)"}));
        EXPECT_EQ(d.selectedNameFilter(), "Tournament (*.tre)");
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.findChild<QLineEdit*>("fileNameEdit")->text(), "cup");
        static_cast<QDialog&>(d).accept();
    });
    auto result = forms().files().ask(request);
    ASSERT_TRUE(result);
    // "cup" under the *.tre filter comes back as "cup.tre", and fileName holds no folder.
    EXPECT_EQ(result->fileName, "cup.tre");
    EXPECT_EQ(QString::fromStdString(result->path), dir.filePath("cup.tre"));
}

// A save dialog that asks before replacing a file, as File Save shows it.
forms::FileDialogRequest saveRequest(const QString& folder, const std::string& filter) {
    forms::FileDialogRequest request;
    request.save = true;
    request.filter = filter;
    request.initialDir = folder.toStdString();
    request.overwritePrompt = true;
    return request;
}

// A save dialog answered with a typed name: the path it gives, nullopt when cancelled.
std::optional<forms::FileDialogResult> saveTyped(forms::Application& forms, const QString& folder,
                                                 const QString& typed, const std::string& filter) {
    onNextDialog<QFileDialog>([typed](QFileDialog& d) {
        d.findChild<QLineEdit*>("fileNameEdit")->setText(typed);
        static_cast<QDialog&>(d).accept();
    });
    return forms.files().ask(saveRequest(folder, filter));
}

TEST_F(DesktopTest, TheSaveDialogWritesEveryNameEndingInTheKindsExtension) {
    QTemporaryDir dir;
    // The extension is added unless the name already ends in it exactly: "X.TRE" differs in case
    // and gets ".tre", "cup." becomes "cup..3ve", and only "final.con" is kept as typed; a filter
    // with no blank before "(" works the same.
    const struct {
        QString typed, written;
        std::string filter;
    } names[] = {
        {"Cup 14.06", "Cup 14.06.tre", "Tournament with groups of 3(*.tre)|*.tre"},
        {"club.open", "club.open.ind", "Competitors list (*.ind)|*.ind"},
        {"cup.", "cup..3ve", "Tournament with groups of 3 (*.3ve)|*.3ve"},
        {"X.TRE", "X.TRE.tre", "Tournament with groups of 3 (*.tre)|*.tre"},
        {"x.qtr", "x.qtr.tre", "Tournament with groups of 3(*.tre)|*.tre"},
        {"plan.v2", "plan.v2.tur", "Game turns (*.tur)|*.tur"},
        {"final.con", "final.con", "Consolation tournament (*.con)|*.con"},
    };
    for (const auto& name : names) {
        const auto result = saveTyped(forms(), dir.path(), name.typed, name.filter);
        ASSERT_TRUE(result) << name.typed.toStdString();
        EXPECT_EQ(result->path, dir.filePath(name.written).toStdString());
        EXPECT_EQ(result->fileName, name.written.toStdString());
    }
}

// The text export is never opened again: its file is named exactly as typed, whatever the filter says.
TEST_F(DesktopTest, ASaveThatKeepsTheNameAsChosenWritesItExactly) {
    QTemporaryDir dir;
    const std::string filter = "Print tournament in a file (*.doc)|*.doc";
    // Neither ".doc" nor any other extension is added, and "results.doc" stays as it is.
    for (const QString typed : {"results.txt", "results", "results.doc"}) {
        forms::FileDialogRequest request = saveRequest(dir.path(), filter);
        request.nameAsChosen = true;
        onNextDialog<QFileDialog>([typed](QFileDialog& d) {
            d.findChild<QLineEdit*>("fileNameEdit")->setText(typed);
            static_cast<QDialog&>(d).accept();
        });
        const auto result = forms().files().ask(request);
        ASSERT_TRUE(result) << typed.toStdString();
        EXPECT_EQ(result->path, dir.filePath(typed).toStdString());
        EXPECT_EQ(result->fileName, typed.toStdString());
    }
}

TEST_F(DesktopTest, TheSaveDialogAsksBeforeReplacingTheFileItWritesNotTheNameTyped) {
    QTemporaryDir dir;
    QFile existing(dir.filePath("Cup 14.06.tre"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const std::string filter = "Tournament with groups of 3(*.tre)|*.tre";
    // Declined: the dialog comes back, and its Cancel gives nothing.
    auto question = answerNextBox(QMessageBox::No);
    bool askedAgain = false;
    onNextDialog<QFileDialog>([&](QFileDialog& d) {
        d.findChild<QLineEdit*>("fileNameEdit")->setText("Cup 14.06");
        // The dialog shown once more after the question.
        onNextDialog<QFileDialog>([&](QFileDialog& again) {
            askedAgain = true;
            again.reject();
        });
        static_cast<QDialog&>(d).accept();
    });
    // No to the question, then Cancel on the dialog shown again, gives nullopt.
    EXPECT_FALSE(forms().files().ask(saveRequest(dir.path(), filter)));
    EXPECT_TRUE(question->seen);
    // The question names "Cup 14.06.tre", the file that would be written, not the name typed.
    EXPECT_EQ(question->text, "Cup 14.06.tre already exists.\nDo you want to replace it?");
    EXPECT_TRUE(askedAgain);
    // Agreed: the file is the one written.
    question = answerNextBox(QMessageBox::Yes);
    const auto result = saveTyped(forms(), dir.path(), "Cup 14.06", filter);
    EXPECT_TRUE(question->seen);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->path, dir.filePath("Cup 14.06.tre").toStdString());
    // A file of the typed name alone is not the one written: nothing to ask.
    QFile typedOnly(dir.filePath("club.open"));
    ASSERT_TRUE(typedOnly.open(QIODevice::WriteOnly));
    typedOnly.close();
    // A polling timer rather than answerNextBox, since the test needs no box at all; if one does
    // appear it is answered Yes so the test cannot hang, and asked records it.
    QTimer watch;
    bool asked = false;
    QObject::connect(&watch, &QTimer::timeout, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        }
    });
    watch.start(10);
    const auto fresh = saveTyped(forms(), dir.path(), "club.open", filter);
    watch.stop();
    ASSERT_TRUE(fresh);
    // "club.open" exists, but the file written is "club.open.tre", which does not, so there is
    // nothing to ask.
    EXPECT_EQ(fresh->path, dir.filePath("club.open.tre").toStdString());
    EXPECT_FALSE(asked);
}

// The program's own Save of the Open list through the desktop dialog writes a list file, which Open reads.
TEST_F(DesktopTest, TheListSavedAsADottedNameIsWrittenAsAListFile) {
    QTemporaryDir dir;
    forms().show("frmGen");
    onNextDialog<QFileDialog>([&](QFileDialog& d) {
        // A full path is typed, so the file goes into the temporary folder whatever folder the
        // dialog starts in.
        d.findChild<QLineEdit*>("fileNameEdit")->setText(dir.filePath("club.open"));
        static_cast<QDialog&>(d).accept();
    });
    program->context().fileSave();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("club.open.ind")));
    // Only the name with ".ind" added is written; no file of the bare typed name is made.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("club.open")));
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
        // fileMustExist makes the dialog accept only an existing file.
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        d.findChild<QLineEdit*>("fileNameEdit")->setText("list.ind");
        static_cast<QDialog&>(d).accept();
    });
    auto result = forms().files().ask(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->fileName, "list.ind");
    onNextDialog<QFileDialog>([](QFileDialog& d) { d.reject(); });
    // Cancel on an open dialog gives an empty result as well.
    EXPECT_FALSE(forms().files().ask(request));
}

} // namespace korvel::desktop::testing

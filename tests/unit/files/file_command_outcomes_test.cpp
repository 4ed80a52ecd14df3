// Every command that takes a file from a dialog, under every way it can end: the file becomes its
// tournament's current file only once it was read whole or written whole. A refused, damaged, missing or
// unknown file, or a write that failed, leaves every tournament's current file as it was, and so what the
// next plain Save does: write unasked into the tournament's own file, or ask for a name.

#include "file_commands_fixture.h"
#include "files/file_kinds.h"

#include <filesystem>
#include <map>

namespace korvel::files {
namespace {

using namespace files::testing;
using state::TournamentId;

enum class Outcome { ReadWhole, Refused, Damaged, Missing, AnotherKind, WriteFailed, Written };

const char* nameOf(Outcome o) {
    static const char* const names[] = {"read whole",   "refused",      "damaged", "missing",
                                        "another kind", "write failed", "written"};
    return names[static_cast<int>(o)];
}

// Where the director stands when he gives the command.
struct Start {
    const char* what;
    TournamentId id;
    const char* window; // the list window the file is opened from, or the list is typed in
    const char* golden; // opened as "mine.<ext>"; nullptr: a list typed in and never saved
    const char* ext;    // the extension a plain Save of this tournament writes
    const char* turns;  // its game-turn window, if it has one
};

const Start openList{"the Open list", TournamentId::Open, "frmGen", "competitor_list.ind", "ind", nullptr};
const Start veteranList{
    "the Veteran list", TournamentId::Veteran, "frmGenVE", "competitor_list.ind", "ind", nullptr};
const Start typedOpenList{"an unsaved Open list", TournamentId::Open, "frmGen", nullptr, "ind", nullptr};
const Start typedVeteranList{
    "an unsaved Veteran list", TournamentId::Veteran, "frmGenVE", nullptr, "ind", nullptr};
const Start openHeatOf3{"the Open heat of groups of 3",
                        TournamentId::Open,
                        "frmGen",
                        "groups_of_3_group_stage.tre",
                        "tre",
                        "frmTurni"};
const Start openHeatOf4{"the Open heat of groups of 4",
                        TournamentId::Open,
                        "frmGen",
                        "groups_of_4_with_a_group_of_3.qtr",
                        "qtr",
                        "frmTurni2"};
const Start veteranHeat{
    "the Veteran heat", TournamentId::Veteran, "frmGenVE", "veteran_groups_of_3_semifinals.3ve", "3ve",
    "frmTurniVE"};
const Start consolation{"the Consolation",
                        TournamentId::Consolation,
                        "frmGen",
                        "consolation_groups_of_3_lists_twice.con",
                        "con",
                        nullptr};

enum class Command { FileOpen, Save, SaveAs, OpenSavedTurn, SaveCurrentTurn, TextExport };

const char* nameOf(Command c) {
    static const char* const names[] = {
        "File Open", "Save", "Save As", "\"Open saved turn\"", "\"Save current turn\"", "the text export"};
    return names[static_cast<int>(c)];
}

struct Row {
    const Start* start;
    Command command;
    Outcome outcome;
    const char* file;                       // the name chosen in the dialog
    std::string bytes;                      // what a file opened holds
    TournamentId into = TournamentId::None; // the tournament a file opened is read into, when not the start's
};

// A plan of one field and one game turn: match 1 of group 1.
const std::string planBytes = "1,1\r\n1\r\n1\r\n\"A-B\"\r\n\"\"\r\n";

std::vector<Row> rows() {
    const std::string tre = dataFile("groups_of_3_group_stage.tre");
    const std::string qtr = dataFile("groups_of_4_with_a_group_of_3.qtr");
    const std::string ve3 = dataFile("veteran_groups_of_3_semifinals.3ve");
    const std::string con = dataFile("consolation_groups_of_3_lists_twice.con");
    const std::string ind = dataFile("competitor_list.ind");
    using C = Command;
    using O = Outcome;
    std::vector<Row> r = {
        {&openList, C::FileOpen, O::ReadWhole, "other.tre", tre},
        {&openList, C::FileOpen, O::ReadWhole, "other.ind", ind},
        {&openList, C::FileOpen, O::ReadWhole, "other.con", con, TournamentId::Consolation},
        {&openList, C::FileOpen, O::Damaged, "cut.tre", dataFile("broken/shifted.tre")},
        {&openList, C::FileOpen, O::Damaged, "cut.ind", dataFile("broken/truncated.ind")},
        {&openList, C::FileOpen, O::Damaged, "cut.con", con.substr(0, 40), TournamentId::Consolation},
        {&openList, C::FileOpen, O::Missing, "absent.tre", ""},
        {&openList, C::FileOpen, O::Missing, "absent.con", "", TournamentId::Consolation},
        {&openList, C::FileOpen, O::AnotherKind, "other.3ve", ve3},
        {&openList, C::FileOpen, O::AnotherKind, "notes.txt", tre},
        {&veteranList, C::FileOpen, O::ReadWhole, "other.3ve", ve3},
        {&veteranList, C::FileOpen, O::Damaged, "cut.3ve", ve3.substr(0, ve3.size() / 2)},
        {&veteranList, C::FileOpen, O::Missing, "absent.3ve", ""},
        {&veteranList, C::FileOpen, O::AnotherKind, "other.tre", tre},
        {&veteranList, C::FileOpen, O::AnotherKind, "other.con", con},
        {&openHeatOf3, C::FileOpen, O::Refused, "other.tre", tre},
        {&openHeatOf3, C::FileOpen, O::Refused, "other.ind", ind},
        {&veteranHeat, C::FileOpen, O::Refused, "other.3ve", ve3},
        {&consolation, C::FileOpen, O::Refused, "other.con", con},
    };
    // The list windows' Save, asking for a name, and every tournament's Save As.
    for (const Start* s : {&typedOpenList, &typedVeteranList}) {
        r.push_back({s, C::Save, O::Written, "list.ind", ""});
        r.push_back({s, C::Save, O::WriteFailed, "missing/list.ind", ""});
    }
    for (const Start* s : {&openList, &veteranList, &openHeatOf3, &openHeatOf4, &veteranHeat, &consolation}) {
        r.push_back({s, C::SaveAs, O::Written, "new", ""});
        r.push_back({s, C::SaveAs, O::WriteFailed, "missing/new", ""});
    }
    // A mixed heat of groups of 4 is saved from the window of its groups of 4 only.
    r.push_back({&openHeatOf4, C::SaveAs, O::Refused, "new.qtr", ""});
    for (const Start* s : {&openHeatOf3, &openHeatOf4, &veteranHeat}) {
        r.push_back({s, C::OpenSavedTurn, O::ReadWhole, "plan.tur", planBytes});
        r.push_back({s, C::OpenSavedTurn, O::Damaged, "cut.tur", planBytes.substr(0, 12)});
        r.push_back({s, C::OpenSavedTurn, O::Missing, "absent.tur", ""});
        r.push_back({s, C::SaveCurrentTurn, O::Written, "plan.tur", ""});
        r.push_back({s, C::SaveCurrentTurn, O::WriteFailed, "missing/plan.tur", ""});
    }
    // An earlier tournament's own file, chosen in "Open saved turn".
    r.push_back({&openHeatOf3, C::OpenSavedTurn, O::AnotherKind, "old.tre", tre});
    r.push_back({&openHeatOf4, C::OpenSavedTurn, O::AnotherKind, "old.qtr", qtr});
    r.push_back({&veteranHeat, C::OpenSavedTurn, O::AnotherKind, "old.3ve", ve3});
    for (const Start* s : {&openHeatOf3, &openHeatOf4, &veteranHeat, &consolation}) {
        r.push_back({s, C::TextExport, O::Written, "out.doc", ""});
        r.push_back({s, C::TextExport, O::WriteFailed, "missing/out.doc", ""});
    }
    return r;
}

struct Director : FreshProgram {
    explicit Director(const std::filesystem::path& folder) : folder(folder) {
        dialogs().unscripted = [](const forms::FileDialogRequest&) { return std::nullopt; };
    }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    // The start, its tournament's current file "mine.<ext>" when it has a file; the window shown.
    std::string begin(const Start& s) {
        if (s.golden) {
            const std::string mine = path(std::string("mine.") + s.ext);
            EXPECT_TRUE(saveReplacing(mine, dataFile(s.golden)));
            return open(s.window, mine);
        }
        gestures.chooseMenu(s.id == TournamentId::Veteran ? "mnuveteran" : "mnucoord");
        forms::Form& f = forms().form(s.window);
        for (int i = 1; i <= 3; ++i) {
            gestures.typeText(f.control("txtnome"), "Player " + std::to_string(i));
            gestures.typeText(f.control("txtrank"), std::to_string(i));
            gestures.click(f.control("Command2"));
        }
        return s.window;
    }

    // The command from `window`, its dialog answered with `chosen`.
    void give(Command command, const std::string& window, const std::string& chosen) {
        dialogs().unscripted = [chosen](const forms::FileDialogRequest&) { return chosen; };
        gestures.activate(window);
        auto& ctx = program.context();
        switch (command) {
        case Command::FileOpen:
            ctx.fileOpen();
            break;
        case Command::Save:
            ctx.fileSave();
            break;
        case Command::SaveAs:
            ctx.fileSaveAs();
            break;
        case Command::OpenSavedTurn:
            gestures.click(forms().form(window).control("Command3"));
            break;
        case Command::SaveCurrentTurn:
            gestures.click(forms().form(window).control("Command4"));
            break;
        case Command::TextExport:
            gestures.chooseMenu("mnustampatesto");
            gestures.activate(window);
            gestures.chooseMenu("mnustampa");
            break;
        }
        dialogs().unscripted = [](const forms::FileDialogRequest&) { return std::nullopt; };
    }

    std::filesystem::path folder;
};

// The path a save dialog of the row's kind returns: a name without the kind's extension gets it, as the
// desktop's dialog gives it.
std::string chosenName(const Row& row) {
    std::string name = row.file;
    if (row.command == Command::SaveAs && name.find('.') == std::string::npos)
        name = withExtension(name, row.start->ext);
    return name;
}

// The next plain Save from `window` writes unasked into `current` when it ends in `own`, the extension the
// tournament saves; otherwise it asks for a name.
void expectNextSave(Director& director, const std::string& window, const std::string& current,
                    const std::string& own) {
    director.gestures.activate(window);
    const std::size_t asked = director.dialogs().requests.size();
    const std::size_t told = director.messages().shown.size();
    director.program.context().fileSave();
    if (!hasExtension(current, own)) {
        ASSERT_EQ(director.dialogs().requests.size(), asked + 1) << "the Save wrote unasked";
        EXPECT_TRUE(director.dialogs().requests.back().save);
        return;
    }
    EXPECT_EQ(director.dialogs().requests.size(), asked) << "the Save asked for a name";
    ASSERT_EQ(director.messages().shown.size(), told + 1);
    const std::string& text = director.messages().shown.back().request.text;
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), current.size())), current);
}

// One row in a program of its own, in an empty folder.
void run(const Row& row, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Director director(folder);
    const std::string shown = director.begin(*row.start);
    auto& st = director.st();
    std::map<TournamentId, std::string> expected;
    for (TournamentId id : {TournamentId::Open, TournamentId::Veteran, TournamentId::Consolation})
        expected[id] = st.tournament(id).currentFilePath;

    const std::string chosen = director.path(chosenName(row));
    const bool opens = row.command == Command::FileOpen || row.command == Command::OpenSavedTurn;
    // A dialog returns only a name that exists; a file gone since, or a folder, is missing when it is read.
    if (opens && row.outcome == Outcome::Missing) std::filesystem::create_directories(chosen);
    if (opens && row.outcome != Outcome::Missing) {
        ASSERT_TRUE(saveReplacing(chosen, row.bytes));
    }
    std::string window = shown;
    if (row.command == Command::OpenSavedTurn || row.command == Command::SaveCurrentTurn)
        window = row.start->turns;
    // The refused Save As: from the groups of 3 of a heat of groups of 4.
    if (row.command == Command::SaveAs && row.outcome == Outcome::Refused) window = "frmGironida3";
    const std::size_t told = director.messages().shown.size();
    director.give(row.command, window, chosen);

    const bool whole = row.outcome == Outcome::ReadWhole || row.outcome == Outcome::Written;
    if (whole) {
        EXPECT_EQ(director.messages().shown.size(), told) << "a file taken whole says nothing";
    } else if (row.outcome != Outcome::AnotherKind) {
        EXPECT_GT(director.messages().shown.size(), told) << "a failure is told";
    }
    const TournamentId into = row.into == TournamentId::None ? row.start->id : row.into;
    if (whole) expected[into] = chosen;
    for (const auto& [id, path] : expected)
        EXPECT_EQ(st.tournament(id).currentFilePath, path) << "tournament " << static_cast<int>(id);
    if (opens && row.outcome != Outcome::Missing) {
        const auto kept = readWhole(chosen);
        EXPECT_TRUE(kept && *kept == row.bytes) << "the chosen file was written over";
    }

    // The next plain Save, from the window the director now sees of that tournament.
    if (row.command == Command::FileOpen && row.outcome == Outcome::ReadWhole)
        expectNextSave(director, director.forms().activeChild()->name(), chosen,
                       std::filesystem::path(chosen).extension().string().substr(1));
    else
        expectNextSave(director, shown, expected[row.start->id], row.start->ext);
}

TEST_F(FileCommandsTest, OnlyAFileReadWholeOrWrittenWholeBecomesItsTournamentsCurrentFile) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(std::string(nameOf(row.command)) + " from " + row.start->what + ", " +
                     nameOf(row.outcome) + ": " + row.file);
        run(row, folder);
    }
}

} // namespace
} // namespace korvel::files

/*
 * Four windows with no controls are registered under names, three children and one top-level, and
 * the tests show, load, hide and unload them through h.app. Each test compares the shared log of
 * Load, Activate, Deactivate and Unload entries, the z-order or the active child with the order
 * the application must keep. Later tests register further windows with builders: a window
 * unloading itself from its own handler, tab-order focus, focus kept for each window, and menu
 * entries that cannot be chosen. The last tests use the scripted message box and the recording
 * printer alone, with no window.
 */
#include "forms_test_support.h"

#include <gtest/gtest.h>

namespace korvel::forms::testing {
namespace {

struct WindowsTest : ::testing::Test {
    WindowsTest() {
        h.window("frmBack");
        h.window("frmA");
        h.window("frmB");
        h.window("frmTop", FormRole::TopLevel);
    }
    Harness h;
};

// load twice logs Load once and shows nothing; the second show of frmA adds no entry; showing frmA
// deactivates frmBack before activating frmA.
TEST_F(WindowsTest, LoadRunsOnceAndShowActivatesAfterDeactivatingTheOldChild) {
    h.app.show("frmBack");
    h.app.load("frmA");
    h.app.load("frmA");
    EXPECT_FALSE(h.app.isShown("frmA"));
    h.app.show("frmA");
    h.app.show("frmA");
    EXPECT_EQ(h.log, (std::vector<std::string>{"frmBack.Load", "frmBack.Activate", "frmA.Load",
                                               "frmBack.Deactivate", "frmA.Activate"}));
    EXPECT_EQ(h.app.activeChild()->name(), "frmA");
}

// Showing a window already loaded but behind skips Load but still runs Deactivate and Activate,
// and brings it to the front of the z-order.
TEST_F(WindowsTest, ActivateRunsOnEverySwitchBack) {
    h.app.show("frmA");
    h.app.show("frmB");
    h.log.clear();
    h.app.show("frmA");
    EXPECT_EQ(h.log, (std::vector<std::string>{"frmB.Deactivate", "frmA.Activate"}));
    EXPECT_EQ(h.app.zOrder().front()->name(), "frmA");
}

// After showing Back, A, B and A again the z-order is A, B, Back, so unloading A activates B and
// unloading B activates Back.
TEST_F(WindowsTest, UnloadingTheActiveChildActivatesTheNextInZOrder) {
    h.app.show("frmBack");
    h.app.show("frmA");
    h.app.show("frmB");
    h.app.show("frmA");
    h.log.clear();
    h.app.unload("frmA");
    EXPECT_EQ(h.log, (std::vector<std::string>{"frmA.Unload", "frmB.Activate"}));
    h.log.clear();
    h.app.unload("frmB");
    EXPECT_EQ(h.log, (std::vector<std::string>{"frmB.Unload", "frmBack.Activate"}));
    EXPECT_FALSE(h.app.isLoaded("frmB"));
}

// The hook runs inside Unload, so frmB loads there; only afterwards is frmA deactivated and frmB
// activated instead of the next window in z-order.
TEST_F(WindowsTest, AnUnloadHandlerThatShowsAnotherWindowHandsTheActivationOver) {
    h.app.show("frmBack");
    h.app.show("frmA");
    h.form("frmA").unloadHook = [this] { h.app.show("frmB"); };
    h.log.clear();
    h.app.unload("frmA");
    EXPECT_EQ(h.log,
              (std::vector<std::string>{"frmA.Unload", "frmB.Load", "frmA.Deactivate", "frmB.Activate"}));
    EXPECT_EQ(h.app.activeChild()->name(), "frmB");
}

// etcX is added after the builder has run, so the reload does not bring it back; form throws
// FormsError while the window is not loaded.
TEST_F(WindowsTest, UnloadDiscardsControlsAndWorkingValues) {
    h.app.show("frmA");
    h.form("frmA").add<Label>("etcX").setCaption("kept?");
    h.app.unload("frmA");
    EXPECT_THROW(h.app.form("frmA"), FormsError);
    h.app.show("frmA");
    EXPECT_EQ(h.form("frmA").find("etcX"), nullptr);
}

TEST_F(WindowsTest, AWindowMayUnloadItselfFromItsOwnButton) {
    // The button's handler unloads the window that owns the button.
    h.window("frmOk", FormRole::TopLevel, [this](TestForm& f) {
        f.add<CommandButton>("Command1").onClick = [this] { h.app.unload("frmOk"); };
    });
    h.app.show("frmOk");
    // The window stays alive until the click's handler has returned.
    h.gestures.click(h.form("frmOk").button("Command1"));
    EXPECT_FALSE(h.app.isLoaded("frmOk"));
}

// Both Click handlers unload the window, and the double click stops with it, so neither DblClick
// handler runs and the count stays 0.
TEST_F(WindowsTest, ADoubleClickWhoseClickUnloadsTheWindowEndsThere) {
    int doubleClicks = 0;
    h.window("frmOk", FormRole::TopLevel, [this, &doubleClicks](TestForm& f) {
        auto& exit = f.add<CommandButton>("Command1");
        exit.onClick = [this] { h.app.unload("frmOk"); };
        exit.onDblClick = [&doubleClicks] { ++doubleClicks; };
        auto& list = f.add<ListBox>("lstA");
        list.addItem("a");
        list.onClick = [this] { h.app.unload("frmOk"); };
        list.onDblClick = [&doubleClicks] { ++doubleClicks; };
    });
    h.app.show("frmOk");
    h.gestures.doubleClick(h.form("frmOk").button("Command1"));
    EXPECT_FALSE(h.app.isLoaded("frmOk"));
    h.app.show("frmOk");
    h.gestures.dblClickItem(h.form("frmOk").listBox("lstA"), 0);
    EXPECT_FALSE(h.app.isLoaded("frmOk"));
    EXPECT_EQ(doubleClicks, 0);
}

// A top-level window logs only its Load; no Activate or Deactivate, and frmA stays the active
// child.
TEST_F(WindowsTest, TopLevelWindowsLeaveTheChildActivationAlone) {
    h.app.show("frmA");
    h.log.clear();
    h.app.show("frmTop");
    EXPECT_EQ(h.log, (std::vector<std::string>{"frmTop.Load"}));
    EXPECT_EQ(h.app.activeChild()->name(), "frmA");
}

// Boxes that write their GotFocus into the log, in this tab order; a tab index below 0 hides the box.
void focusLogged(TestForm& f, std::vector<std::string>& log,
                 const std::vector<std::pair<std::string, int>>& boxes) {
    // A hidden box still gets tab index 0, the lowest, so the tab order must skip invisible
    // controls to reach "txtnome".
    for (const auto& [name, tab] : boxes) {
        auto& box = f.add<TextBox>(name);
        box.setTabIndex(tab < 0 ? 0 : tab);
        box.setVisible(tab >= 0);
        // name is copied into the lambda so it outlives the loop; log is held by reference and
        // must outlive the form.
        box.onGotFocus = [&log, name = name] { log.push_back(name + ".GotFocus"); };
    }
}

// The label takes no focus, Command1 has tab index 3, txtHidden is hidden and Command2 disabled,
// so focus goes to txtnome (index 1). A child logs Activate between Load and GotFocus; a top-level
// window logs no Activate.
TEST_F(WindowsTest, AWindowComingUpFocusesTheFirstStopOfItsTabOrderAfterActivate) {
    for (const FormRole role : {FormRole::Child, FormRole::TopLevel}) {
        const std::string name = role == FormRole::Child ? "frmGen" : "frmpcc";
        h.window(name, role, [this](TestForm& f) {
            f.add<Label>("Label1");
            f.add<CommandButton>("Command1").setTabIndex(3);
            focusLogged(f, h.log, {{"txtHidden", -1}, {"txtsquadra", 2}, {"txtnome", 1}});
            f.add<CommandButton>("Command2").setEnabled(false);
        });
        h.log.clear();
        h.app.show(name);
        std::vector<std::string> expected = {name + ".Load", "txtnome.GotFocus"};
        if (role == FormRole::Child) expected.insert(expected.begin() + 1, name + ".Activate");
        EXPECT_EQ(h.log, expected) << name;
        EXPECT_EQ(h.form(name).focused(), &h.form(name).textBox("txtnome")) << name;
    }
}

// Focus set by the builder before the window comes up is kept on show, and focus a gesture moved
// is kept through hiding and reshowing. The expected log holds no GotFocus, so regaining the front
// does not refocus.
TEST_F(WindowsTest, AWindowBackInFrontKeepsTheFocusItHadOrThatItsCodeGave) {
    h.window("frmGen", FormRole::Child, [this](TestForm& f) {
        focusLogged(f, h.log, {{"txtnome", 0}, {"txtrank", 1}});
        // Code that placed the focus before the window came up.
        f.setFocus(f.textBox("txtrank"));
    });
    h.window("frmBox", FormRole::Child, [this](TestForm& f) {
        focusLogged(f, h.log, {{"txtA", 0}, {"txtB", 1}});
    });
    h.app.show("frmGen");
    EXPECT_EQ(h.form("frmGen").focused()->name(), "txtrank");
    h.app.show("frmBox");
    h.gestures.focus(h.form("frmBox").textBox("txtB"));
    h.app.show("frmGen");
    h.log.clear();
    h.app.show("frmBox");
    // Hiding the active child activates the window behind it, as unloading does.
    h.app.hide("frmBox");
    h.app.show("frmBox");
    EXPECT_EQ(h.log, (std::vector<std::string>{"frmGen.Deactivate", "frmBox.Activate", "frmBox.Deactivate",
                                               "frmGen.Activate", "frmGen.Deactivate", "frmBox.Activate"}));
    EXPECT_EQ(h.form("frmBox").focused()->name(), "txtB");
    EXPECT_EQ(h.form("frmGen").focused()->name(), "txtrank");
}

// A disabled entry, an entry under a hidden menu and a "-" separator are all refused with
// FormsError; only the final choice of the enabled, visible entry runs its handler.
TEST_F(WindowsTest, HiddenOrDisabledMenuEntriesCannotBeChosen) {
    h.window("frmMain", FormRole::Frame, [this](TestForm& f) {
        auto& file = f.addMenu("mnuf", "&File");
        file.add("mnunuovo", "New").onClick = [this] { h.log.push_back("New"); };
        file.add("mnuniente", "-");
    });
    h.app.show("frmMain");
    h.log.clear();
    auto& entry = h.app.frame()->menu("mnunuovo");
    entry.setEnabled(false);
    EXPECT_THROW(h.gestures.chooseMenu("mnunuovo"), FormsError);
    entry.setEnabled(true);
    h.app.frame()->menu("mnuf").setVisible(false);
    EXPECT_THROW(h.gestures.chooseMenu("mnunuovo"), FormsError);
    h.app.frame()->menu("mnuf").setVisible(true);
    EXPECT_THROW(h.gestures.chooseMenu("mnuniente"), FormsError);
    h.gestures.chooseMenu("mnunuovo");
    EXPECT_EQ(h.log, (std::vector<std::string>{"New"}));
}

TEST(ScriptedServices, AQuestionWithoutAScriptedAnswerFailsAndOkBoxesNeedNone) {
    ScriptedMessages messages;
    // An OK-only box answers OK with no scripted answer; a Yes/No box without one throws
    // UnscriptedDialog, and with one returns it.
    EXPECT_EQ(messages.show({"Saved.", "", Buttons::OK}), Answer::OK);
    EXPECT_THROW(messages.show({"Sure?", "Exit confirmation", Buttons::YesNo}), UnscriptedDialog);
    messages.nextAnswer(Answer::No);
    EXPECT_EQ(messages.show({"Sure?", "Exit confirmation", Buttons::YesNo}), Answer::No);
}

// Escape is no answer to a question of Yes and No: a script cannot give one that the box has no button for.
TEST(ScriptedServices, AnAnswerTheBoxHasNoButtonForFailsTheScript) {
    struct Case {
        Buttons buttons;
        Answer answer;
        bool offered;
    };
    const Case cases[] = {
        {Buttons::YesNo, Answer::Cancel, false},   {Buttons::YesNo, Answer::OK, false},
        {Buttons::OK, Answer::Yes, false},         {Buttons::OKCancel, Answer::No, false},
        {Buttons::YesNo, Answer::No, true},        {Buttons::YesNoCancel, Answer::Cancel, true},
        {Buttons::OKCancel, Answer::Cancel, true},
    };
    for (const Case& c : cases) {
        // A fresh ScriptedMessages each time, so an answer left over from a throwing case cannot
        // carry into the next.
        ScriptedMessages messages;
        messages.nextAnswer(c.answer);
        const MessageRequest box{"Confirm new matches list?", "", c.buttons};
        if (c.offered)
            EXPECT_EQ(messages.show(box), c.answer);
        else
            EXPECT_THROW(messages.show(box), UnscriptedDialog)
                << static_cast<int>(c.buttons) << " " << static_cast<int>(c.answer);
    }
}

// A line print puts x back to 0 and moves y down by the text height of the font; printing without
// a line end leaves x at the text's width. The first item keeps the x of 500 it was printed at,
// and newPage splits the one job into two pages.
TEST(RecordingPrinterTest, PrintAdvancesLinesAndNewPageStartsAPage) {
    RecordingPrinter printer;
    printer.font.size = 10;
    printer.currentX = 500;
    printer.print("Title");
    EXPECT_EQ(printer.currentX, 0);
    EXPECT_EQ(printer.currentY, approximateTextHeight(printer.font));
    printer.print("a", false);
    EXPECT_EQ(printer.currentX, printer.textWidth("a"));
    printer.newPage();
    printer.print("b");
    EXPECT_TRUE(printer.endDoc());
    ASSERT_EQ(printer.jobs.size(), 1u);
    ASSERT_EQ(printer.jobs[0].pages.size(), 2u);
    EXPECT_EQ(printer.jobs[0].pages[0].items[0].x, 500);
    EXPECT_EQ(printer.jobs[0].pages[1].items[0].text, "b");
}

} // namespace
} // namespace korvel::forms::testing

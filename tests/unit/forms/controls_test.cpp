/*
 * One child window is built holding a control of each kind, most of them wired by logged so that
 * their Change and Click land in the harness log, and the fixture shows it and clears the log so
 * each test sees only its own events. Tests then act either through code writes, whose setters
 * return whether the value changed, or through h.gestures, which stand for the user. They compare
 * the log, the order of handlers or the controls' state with what is expected: change raising, the
 * key filter, option groups, sorted lists, focus, default and cancel buttons, refused gestures,
 * mouse-move routing, screen notices and drag and drop.
 */
#include "forms_test_support.h"

#include <gtest/gtest.h>

namespace korvel::forms::testing {
namespace {

// Every test gets a fresh fixture, so a form built here starts with no items, no selection and no
// handlers beyond the logged ones.
struct ControlsTest : ::testing::Test {
    ControlsTest() {
        h.window("frmTest", FormRole::Child, [](TestForm& f) {
            f.logged<Label>("etcNome");
            auto& box = f.logged<TextBox>("txtNome");
            // The limit of 3 is what the typing test trims to: of "1a2345" the filter drops 'a',
            // and of the digits left only "123" fit.
            box.setMaxLength(3);
            f.logged<CheckBox>("Check1");
            // Frame1 is added without logging; Option1 and Option2 go inside it while Option3 sits
            // straight on the window, so the option test can show that exclusivity follows the
            // container.
            auto& frame = f.add<Frame>("Frame1");
            f.logged<OptionButton>("Option1", &frame);
            f.logged<OptionButton>("Option2", &frame);
            f.logged<OptionButton>("Option3");
            f.logged<ListBox>("lstElenco1").setSorted(true);
            f.logged<ComboBox>("cmbarbitro1");
            f.logged<CommandButton>("Command1");
        });
        h.app.show("frmTest");
        // show has logged Load and whatever else comes with it; clearing here keeps those entries
        // out of every test's expected log.
        h.log.clear();
    }
    TestForm& f() { return h.form("frmTest"); }
    Harness h;
};

// The cases share one form and run in order, so a repeated write is measured against the previous
// case: the second "Rossi" caption and the second value of 1 change nothing and log nothing. A
// check box reports Click, not Change. A code write of "abcdef" into the three-character box still
// reports a change.
TEST_F(ControlsTest, CodeWritesRaiseChangeOnlyWhenTheValueChanges) {
    struct Case {
        std::function<bool(TestForm&)> write;
        bool changes;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {[](TestForm& f) { return f.label("etcNome").setCaption("Rossi"); }, true, {"etcNome.Change"}},
        {[](TestForm& f) { return f.label("etcNome").setCaption("Rossi"); }, false, {}},
        {[](TestForm& f) { return f.textBox("txtNome").setText("abcdef"); }, true, {"txtNome.Change"}},
        {[](TestForm& f) { return f.checkBox("Check1").setValue(1); }, true, {"Check1.Click"}},
        {[](TestForm& f) { return f.checkBox("Check1").setValue(1); }, false, {}},
        {[](TestForm& f) { return f.checkBox("Check1").setValue(0); }, true, {"Check1.Click"}},
        {[](TestForm& f) { return f.comboBox("cmbarbitro1").setText("Bianchi"); },
         true,
         {"cmbarbitro1.Change"}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Cleared per case so each expected list holds only that write's events.
        h.log.clear();
        EXPECT_EQ(cases[i].write(f()), cases[i].changes) << "case " << i;
        EXPECT_EQ(h.log, cases[i].events) << "case " << i;
    }
}

// The onChange handler must run inside setCaption, before it returns, not queued for later.
TEST_F(ControlsTest, ChangeRunsNestedInsideTheWritingCode) {
    std::vector<std::string> order;
    f().label("etcNome").onChange = [&] { order.push_back("change"); };
    order.push_back("before");
    f().label("etcNome").setCaption("x");
    order.push_back("after");
    EXPECT_EQ(order, (std::vector<std::string>{"before", "change", "after"}));
}

TEST_F(ControlsTest, TypingGoesThroughTheKeyFilterAndTheLengthLimit) {
    auto& box = f().textBox("txtNome");
    // Setting the key to 0 throws the keystroke away; Backspace passes so editing still works.
    box.onKeyPress = [](int& key) {
        if (key != keys::Backspace && (key < '0' || key > '9')) key = 0;
    };
    // Three keys survive the filter and the limit, one Change each: '1', '2', '3'; 'a' is zeroed,
    // and '4' and '5' meet the full box and raise nothing.
    h.gestures.typeText(box, "1a2345");
    EXPECT_EQ(box.text(), "123");
    EXPECT_EQ(h.log, (std::vector<std::string>{"txtNome.Change", "txtNome.Change", "txtNome.Change"}));
    h.gestures.key(box, keys::Backspace);
    EXPECT_EQ(box.text(), "12");
    // Typing replaces the whole text, which the gesture selects first.
    h.gestures.typeText(box, "9");
    EXPECT_EQ(box.text(), "9");
}

// o3 stays selected through both clicks because only options sharing Frame1 clear each other.
TEST_F(ControlsTest, OptionButtonsAreExclusiveWithinTheirFrame) {
    auto& o1 = f().option("Option1");
    auto& o2 = f().option("Option2");
    auto& o3 = f().option("Option3");
    o3.setValue(true);
    h.gestures.click(o1);
    EXPECT_TRUE(o1.value());
    EXPECT_TRUE(o3.value()) << "an option outside the frame is another group";
    h.gestures.click(o2);
    EXPECT_FALSE(o1.value());
    EXPECT_TRUE(o2.value());
    h.log.clear();
    // Re-selecting the selected option returns false and raises no event, like any code write that
    // changes nothing.
    EXPECT_FALSE(o2.setValue(true));
    EXPECT_TRUE(h.log.empty()) << "selecting the selected option is no change";
}

// "rossi" sorts after "Bianchi" despite its lower case, so the comparison ignores case. "Zeta",
// given index 0, goes to the top outside the order, and "Costa", added after it without an index,
// still lands between "Bianchi" and "rossi".
TEST_F(ControlsTest, SortedListInsertsCaseInsensitivelyAndKeepsPositionedItems) {
    auto& list = f().listBox("lstElenco1");
    for (const char* name : {"rossi", "Bianchi", "verdi", "Azzurri"})
        list.addItem(name);
    EXPECT_EQ(list.texts(), (std::vector<std::string>{"Azzurri", "Bianchi", "rossi", "verdi"}));
    list.addItem("Zeta", 0);
    list.addItem("Costa");
    EXPECT_EQ(list.texts(),
              (std::vector<std::string>{"Zeta", "Azzurri", "Bianchi", "Costa", "rossi", "verdi"}));
}

// Picking item 1 sets the text to "Verdi" and raises Click only; a typed character is appended to
// the text and raises Change only.
TEST_F(ControlsTest, ComboPickRaisesClickWithoutChangeAndTypingRaisesChange) {
    auto& combo = f().comboBox("cmbarbitro1");
    combo.addItem("Rossi");
    combo.addItem("Verdi");
    h.gestures.clickItem(combo, 1);
    EXPECT_EQ(combo.text(), "Verdi");
    EXPECT_EQ(h.log, (std::vector<std::string>{"cmbarbitro1.Click"}));
    h.log.clear();
    h.gestures.typeChar(combo, 'x');
    EXPECT_EQ(combo.text(), "Verdix");
    EXPECT_EQ(h.log, (std::vector<std::string>{"cmbarbitro1.Change"}));
}

TEST_F(ControlsTest, ListClickRaisesClickAndDoubleClickFollows) {
    auto& list = f().listBox("lstElenco1");
    list.addItem("a");
    list.addItem("b");
    list.onDblClick = [this] { h.log.push_back("lstElenco1.DblClick"); };
    // A double click on an item raises Click first and then DblClick, and leaves that item shown.
    h.gestures.dblClickItem(list, 1);
    EXPECT_EQ(h.log, (std::vector<std::string>{"lstElenco1.Click", "lstElenco1.DblClick"}));
    EXPECT_EQ(list.displayText(), "b");
}

// Pressing a key on the button moves the focus there first, so the box loses it before the button
// gains it, and only then does Enter click.
TEST_F(ControlsTest, FocusMovesWithLostFocusBeforeGotFocusAndEnterPressesAButton) {
    auto& box = f().textBox("txtNome");
    auto& button = f().button("Command1");
    box.onLostFocus = [this] { h.log.push_back("txtNome.LostFocus"); };
    button.onGotFocus = [this] { h.log.push_back("Command1.GotFocus"); };
    h.gestures.focus(box);
    h.gestures.key(button, keys::Enter);
    EXPECT_EQ(h.log, (std::vector<std::string>{"txtNome.LostFocus", "Command1.GotFocus", "Command1.Click"}));
}

// Each case re-enables or disables Command1 before the key. When the default button is disabled,
// Enter is no longer taken for it and reaches the box's KeyDown with code 13.
TEST_F(ControlsTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButtonFromAnyOtherControl) {
    auto& ok = f().button("Command1");
    ok.setDefault(true);
    auto& cancel = f().logged<CommandButton>("Command2");
    cancel.setCancel(true);
    auto& box = f().textBox("txtNome");
    box.onKeyDown = [this](int& code, int) { h.log.push_back("txtNome.KeyDown " + std::to_string(code)); };
    struct Case {
        Control* on;
        int key;
        bool defaultUsable;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {&box, keys::Enter, true, {"Command1.Click"}},
        {&box, keys::Escape, true, {"Command2.Click"}},
        {&f().checkBox("Check1"), keys::Enter, true, {"Command1.Click"}},
        // Enter on another button presses that one; Escape on the default button is still Cancel.
        {&cancel, keys::Enter, true, {"Command2.Click"}},
        {&ok, keys::Escape, true, {"Command2.Click"}},
        // A default button the director cannot reach leaves Enter to the control.
        {&box, keys::Enter, false, {"txtNome.KeyDown 13"}},
    };
    for (const Case& c : cases) {
        // The enabled state is set on every case, so the one case that disables ok leaves nothing
        // behind for the cases after it.
        ok.setEnabled(c.defaultUsable);
        h.log.clear();
        h.gestures.key(*c.on, c.key);
        EXPECT_EQ(h.log, c.log) << c.on->name() << " " << c.key;
    }
}

// A click on a disabled or an invisible button throws FormsError and raises no handler, so the log
// stays empty.
TEST_F(ControlsTest, GesturesOnUnreachableControlsAreRefused) {
    auto& button = f().button("Command1");
    button.setEnabled(false);
    EXPECT_THROW(h.gestures.click(button), FormsError);
    button.setEnabled(true);
    button.setVisible(false);
    EXPECT_THROW(h.gestures.click(button), FormsError);
    EXPECT_TRUE(h.log.empty());
}

// The move goes to the innermost enabled control under the pointer: the option if enabled, else
// its frame, and the window once the frame is disabled, even when the option itself is enabled.
TEST_F(ControlsTest, APointerOverADisabledControlMovesOverWhatLiesBeneathIt) {
    auto& frame = f().get<Frame>("Frame1");
    auto& option = f().option("Option1");
    for (Control* c : {static_cast<Control*>(&frame), static_cast<Control*>(&option)})
        c->onMouseMove = [this, c] { h.log.push_back(c->name() + ".MouseMove"); };
    struct Case {
        bool frameEnabled, optionEnabled;
        const char* heard;
    };
    for (const Case& k : {Case{true, true, "Option1.MouseMove"}, Case{true, false, "Frame1.MouseMove"},
                          Case{false, true, "frmTest.MouseMove"}, Case{false, false, "frmTest.MouseMove"}}) {
        frame.setEnabled(k.frameEnabled);
        option.setEnabled(k.optionEnabled);
        h.log.clear();
        h.gestures.hover(option);
        EXPECT_EQ(h.log, std::vector<std::string>{k.heard}) << k.frameEnabled << k.optionEnabled;
    }
    // A disabled control straight on the window leaves the move to the window.
    auto& button = f().button("Command1");
    button.onMouseMove = [this] { h.log.push_back("Command1.MouseMove"); };
    button.setEnabled(false);
    h.log.clear();
    h.gestures.hover(button);
    EXPECT_EQ(h.log, std::vector<std::string>{"frmTest.MouseMove"});
}

// setItems sends one controlChanged for the whole list rather than one per item, yet leaves the
// items sorted as three addItem calls would.
TEST_F(ControlsTest, AListFilledInOneCallIsToldToTheScreenOnce) {
    struct Counting : Observer {
        void controlChanged(Control& c) override { changed.push_back(c.name()); }
        std::vector<std::string> changed;
    } screen;
    h.app.setObserver(&screen);
    auto& list = f().listBox("lstElenco1");
    list.setItems({"Verdi", "Bianchi", "Rossi"});
    // Cleared before the checks, so the application holds no pointer to the local observer once it
    // leaves scope.
    h.app.setObserver(nullptr);
    EXPECT_EQ(screen.changed, std::vector<std::string>{"lstElenco1"});
    // Still sorted as added one by one.
    EXPECT_EQ(list.item(0), "Bianchi");
    EXPECT_EQ(list.item(2), "Verdi");
}

// The drop reaches the target's handler with the source; a drag released over nothing goes to the
// window's DragCancel with the source's name.
TEST_F(ControlsTest, DragDropReachesTheTargetAndADragReleasedNowhereIsCancelled) {
    auto& source = f().label("etcNome");
    auto& target = f().add<Label>("etcAltro");
    target.onDragDrop = [this](Control& s) { h.log.push_back("drop " + s.name()); };
    h.gestures.drag(source, target);
    h.gestures.dragNowhere(source);
    EXPECT_EQ(h.log, (std::vector<std::string>{"drop etcNome", "frmTest.DragCancel etcNome"}));
}

} // namespace
} // namespace korvel::forms::testing

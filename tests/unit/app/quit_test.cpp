// Quit and the frame's close box end the program without unload steps: while a tournament could be
// lost they ask File Close's question first, and No leaves everything as it was.
#include "../support/program_fixture.h"

#include <cctype>
#include <functional>

namespace korvel::app {
namespace {

using forms::Answer;

// Expected question text while a tournament stage, or the Veteran list, is loaded.
constexpr const char* kTournamentQuestion =
    "You haven't saved the tournament. Are you sure you want to exit?";
// Expected question text while only the Open list holds unsaved players.
constexpr const char* kListQuestion = "You haven't saved the list of players. Are you sure you want to exit?";

// The parameter is a pair: an index into `cases()` and an index into `kEndings`.
struct QuitTest : korvel::testing::ProgramTest, ::testing::WithParamInterface<std::tuple<int, int>> {
    // Each pass types a name and a rank, then clicks Command2 to enter them. A count of 2
    // therefore enters "Player 1"/"1" and "Player 2"/"2".
    void registerPlayers(const std::string& window, int count) {
        forms::Form& f = forms().form(window);
        for (int i = 1; i <= count; ++i) {
            gestures.typeText(f.control("txtnome"), "Player " + std::to_string(i));
            gestures.typeText(f.control("txtrank"), std::to_string(i));
            gestures.click(f.control("Command2"));
        }
    }
    // Groups of 3, made by hand, from four players: the Open tournament's first stage.
    void openGroupsOf3() {
        // mnucoord opens frmGen, the Open list. The three clicks then build the first stage. An
        // ASSERT failure here returns only from this helper, not from the test.
        gestures.chooseMenu("mnucoord");
        registerPlayers("frmGen", 4);
        gestures.click(forms().form("frmGen").control("Check1"));
        gestures.click(forms().form("frmGen").control("Option1"));
        gestures.click(forms().form("frmGen").control("Command4"));
        ASSERT_EQ(forms().activeChild()->name(), "frmGironida3");
    }
    // Names come in registration order, so two snapshots compare equal only when the same windows
    // are loaded.
    std::vector<std::string> loadedWindows() {
        std::vector<std::string> names;
        for (const auto& name : forms().registeredNames())
            if (forms().isLoaded(name)) names.push_back(name);
        return names;
    }
};

struct Case {
    const char* what;
    std::function<void(QuitTest&)> setUp;
    const char* question; // nullptr: ends at once
};

// A function-local static is built on its first call. The instantiation's Range and name generator
// can therefore use it safely during static initialisation.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"nothing open", [](QuitTest&) {}, nullptr},
        {"an empty Open list", [](QuitTest& t) { t.gestures.chooseMenu("mnucoord"); }, nullptr},
        {"an unsaved Open list",
         [](QuitTest& t) {
             t.gestures.chooseMenu("mnucoord");
             t.registerPlayers("frmGen", 2);
         },
         kListQuestion},
        {"the Veteran list", [](QuitTest& t) { t.gestures.chooseMenu("mnuveteran"); }, kTournamentQuestion},
        {"an Open first stage", [](QuitTest& t) { t.openGroupsOf3(); }, kTournamentQuestion},
        {"an Open first stage behind the list",
         [](QuitTest& t) {
             // Going back to the list and clearing its unsaved mark shows that the loaded stage
             // alone still brings the tournament question, not the list question.
             t.openGroupsOf3();
             t.gestures.activate("frmGen");
             t.st().open.playerListUnsaved = 0;
         },
         kTournamentQuestion},
    };
    return all;
}

// Quit from the File menu, or the frame window's close box.
const std::vector<std::pair<const char*, std::function<void(QuitTest&)>>> kEndings = {
    {"Quit", [](QuitTest& t) { t.gestures.chooseMenu("mnufesci"); }},
    {"close box", [](QuitTest& t) { t.gestures.closeWindow(*t.forms().frame()); }},
};

TEST_P(QuitTest, AsksWhatFileCloseAsksWhileATournamentCouldBeLostAndNoKeepsEverything) {
    const Case& c = cases()[std::get<0>(GetParam())];
    const auto& [ending, end] = kEndings[std::get<1>(GetParam())];
    SCOPED_TRACE(std::string(c.what) + ", " + ending);
    c.setUp(*this);
    // Draining the set-up messages leaves only those raised by the ending to be checked.
    takeMessages();
    const auto windows = loadedWindows();
    const std::string active = forms().activeChild()->name();
    // A null question means the ending must quit at once with no message.
    if (!c.question) {
        end(*this);
        EXPECT_TRUE(takeMessages().empty());
        EXPECT_TRUE(forms().quitRequested());
        return;
    }
    messages().nextAnswer(Answer::No);
    end(*this);
    // `before` counts the messages already seen, so `shown[before]` is the first one this ending
    // raised.
    const auto before = seenMessages;
    EXPECT_EQ(takeMessages(), std::vector<std::string>{c.question});
    ASSERT_GT(messages().shown.size(), before);
    EXPECT_EQ(messages().shown[before].request.title, "Exit confirmation");
    EXPECT_EQ(messages().shown[before].request.buttons, forms::Buttons::YesNo);
    EXPECT_FALSE(forms().quitRequested());
    EXPECT_EQ(loadedWindows(), windows);
    EXPECT_EQ(forms().activeChild()->name(), active);

    // After Yes the program quits without running unload steps, so the loaded set matches the
    // snapshot taken before.
    messages().nextAnswer(Answer::Yes);
    end(*this);
    EXPECT_TRUE(forms().quitRequested());
    EXPECT_EQ(loadedWindows(), windows) << "no window's unload steps";
}

// Every case is combined with both endings: 6 cases × 2 = 12 tests.
INSTANTIATE_TEST_SUITE_P(EveryCaseBothWays, QuitTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(cases().size())),
                                            ::testing::Range(0, 2)),
                         [](const ::testing::TestParamInfo<QuitTest::ParamType>& p) {
                             // Each character other than a letter or digit becomes '_', since
                             // gtest names allow only those and underscores. For example, "an
                             // empty Open list by close box" becomes
                             // "an_empty_Open_list_by_close_box".
                             std::string name = std::string(cases()[std::get<0>(p.param)].what) + " by " +
                                                kEndings[std::get<1>(p.param)].first;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
} // namespace korvel::app

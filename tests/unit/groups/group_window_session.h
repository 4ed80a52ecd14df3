#pragma once

// One program driven on one group window of two groups: the scores typed, ties settled, the five-goal box,
// paging, Save As, File Close and Open, and the gate to the final stage, with what the window shows.

#include "../files/file_commands_fixture.h"
#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "tie_plans.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace korvel::groups::testing {

using forms::Answer;
using state::TournamentId;

struct GroupWindowKind {
    const char* window;
    TournamentId tournament;
    int size;
    const char* listWindow; // where File Open is chosen
    const char* extension;
};

inline const GroupWindowKind kWindows[] = {
    {"frmGironida3", TournamentId::Open, 3, "frmGen", ".tre"},
    {"frmGironida3VE", TournamentId::Veteran, 3, "frmGenVE", ".3ve"},
    {"frmGironi3IV", TournamentId::Consolation, 3, "frmGen", ".con"},
    {"frmGironida4", TournamentId::Open, 4, "frmGen", ".qtr"},
    {"frmGironida4VE", TournamentId::Veteran, 4, "frmGenVE", ".4ve"},
    {"frmGironi4IV", TournamentId::Consolation, 4, "frmGen", ".con"},
    {"frmGironida5", TournamentId::Open, 5, "frmGen", ".cnq"},
};

// What gestures B show: the standings rows at every step, the messages, and after the gate the players each
// group seats and the final-stage page's lists.
using Seen = std::vector<std::string>;

// One program driven on one group window.
struct Session : files::testing::FreshProgram {
    explicit Session(const GroupWindowKind& k) : kind(k) {}
    const GroupWindowKind& kind;

    forms::Control& control(const std::string& name) { return forms().form(kind.window).control(name); }
    std::string text(const std::string& name) { return control(name).displayText(); }
    void click(const std::string& name) { gestures.click(control(name)); }
    state::TournamentState& tour() { return st().tournament(kind.tournament); }
    int shown() { return static_cast<int>(state::leadingNumber(text("etcnumerogirone"))); }

    // Two groups of the window's size, drawn by the window.
    void setUp() {
        auto& t = tour();
        t.playerCount = 2 * kind.size;
        for (int p = 1; p <= t.playerCount; ++p)
            t.playerNames[p] = t.rankedNames[p] = "P" + std::to_string(p);
        forms::Application::EventScope scope(forms());
        forms().show(kind.window);
    }
    void type(const TypedScores& scores) {
        for (std::size_t i = 0; i < scores.size(); ++i)
            gestures.typeText(
                control(page::scoreBoxName(static_cast<int>(i / 2) + 1, static_cast<int>(i % 2) + 1)),
                scores[i]);
    }
    // One press, each question answered as the plan says; the questions are those the rules ask.
    void press(const std::set<int>& yes) {
        std::vector<std::string> questions;
        modifyFinalStandings(standingsInput(tour(), shown(), kind.size, box()), [&](int upper) {
            questions.emplace_back(exchangeQuestion(upper));
            messages().nextAnswer(yes.count(upper) ? Answer::Yes : Answer::No);
            return yes.count(upper) > 0;
        });
        ASSERT_FALSE(questions.empty());
        click("Command9");
        EXPECT_EQ(takeMessages(), questions);
    }
    bool box() { return forms().form(kind.window).checkBox("Check1").checked(); }
    void setBox(bool ticked) {
        if (box() != ticked) click("Check1");
    }
    void showGroup(int g) {
        while (shown() > g)
            click("Command2");
        while (shown() < g)
            click("Command1");
    }
    std::string rows() {
        std::string line = "group " + text("etcnumerogirone") + (box() ? " ticked:" : " clear:");
        for (int p = 1; p <= kind.size; ++p)
            line += " " + text("etcclass" + std::to_string(p));
        return line;
    }
    std::string path(const std::filesystem::path& folder, const char* name) {
        return (folder / (std::string(name) + kind.extension)).string();
    }
    // Save As, into the file named.
    void save(const std::string& file) {
        dialogs().nextAnswer(file);
        program.context().fileSaveAs();
        takeMessages();
        ASSERT_EQ(tour().currentFilePath, file);
    }
    void closeAndOpen(const std::string& file) {
        closeWith(kind.window);
        takeMessages();
        ASSERT_EQ(open(kind.listWindow, file), kind.window);
        ASSERT_TRUE(takeMessages().empty());
    }

    // Gestures A: both groups played and settled, then the box and the group shown as they are saved.
    void gesturesA(const std::vector<GroupPlan>& plans, bool boxTickedAtSave, int shownAtSave) {
        setUp();
        takeMessages();
        ASSERT_EQ(shown(), 1);
        for (int g = 1; g <= 2; ++g) {
            if (g == 2) click("Command1");
            ASSERT_EQ(shown(), g);
            type(plans[static_cast<std::size_t>(g - 1)].scores);
            for (const std::set<int>& yes : plans[static_cast<std::size_t>(g - 1)].presses)
                press(yes);
        }
        setBox(boxTickedAtSave);
        showGroup(shownAtSave);
        ASSERT_TRUE(takeMessages().empty());
    }

    // Gestures B: group 1 with the box as given, then (when paging) each group both ways of the box, then
    // the gate to the final stage.
    Seen gesturesB(bool ticked, bool paging) {
        Seen seen;
        showGroup(1);
        setBox(ticked);
        seen.push_back(rows());
        if (paging)
            for (bool way : {!ticked, ticked, !ticked}) {
                setBox(way);
                seen.push_back(rows());
                click("Command1");
                seen.push_back(rows());
                click("Command2");
                seen.push_back(rows());
            }
        click("Command3");
        for (const std::string& message : takeMessages())
            seen.push_back("message: " + message);
        const auto& t = tour();
        for (int g = 1; g <= 2; ++g) {
            std::string line = "group " + std::to_string(g) + " seats:";
            for (int p = 1; p <= kind.size; ++p)
                line += " " + playerAtPlace(t, g, p);
            seen.push_back(line);
        }
        if (forms::Form* page = forms().activeChild()) {
            seen.push_back("page " + page->name());
            for (const char* list : {"lstElenco1", "lstElenco2"})
                if (auto* items = dynamic_cast<forms::ItemList*>(page->find(list))) {
                    std::string line = list;
                    for (const std::string& item : items->texts())
                        line += " [" + item + "]";
                    seen.push_back(line);
                }
        }
        return seen;
    }
};

inline std::string joined(const Seen& seen) {
    std::string text;
    for (const std::string& line : seen)
        text += line + "\n";
    return text;
}

} // namespace korvel::groups::testing

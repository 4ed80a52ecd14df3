#include "groups3_window_fixture.h"

#include "groups/heat_state.h"
#include "groups/next_stage.h"

namespace korvel::groups3::testing {
namespace {

using state::TournamentKind;

// The gate itself, on plain groups.
GateGroup finishedGroup(const std::string& a, const std::string& b, const std::string& c) {
    // Qualifier slots a and b, the matches a-c, b-c and a-b, and 33 filled score cells. Cell 10 ×
    // match + side holds a score, as cells 31 and 32 are the two sides of match 3 below.
    GateGroup group{{a, b}, {{a, c}, {b, c}, {a, b}}, std::vector<std::string>(33, "1")};
    return group;
}

TEST(NextStageGate, FirstMissingResultThenFirstEmptySlotThenTheCount) {
    std::vector<GateGroup> groups(7, finishedGroup("A", "B", "C"));
    // Seven finished groups with two qualified each give 14 finalists.
    EXPECT_EQ(checkNextStage(groups, 2).finalists, 14);
    groups[6].scores[22] = "";
    groups[2].scores[32] = "";
    groups[1].qualifierSlots[1] = "";
    // Results are checked before slots, and groups in order: group 3's cell 32 (match 3) is named
    // ahead of group 7's cell 22 and of group 2's empty slot.
    NextStageCheck check = checkNextStage(groups, 2);
    EXPECT_EQ(check.outcome, NextStageCheck::Outcome::MissingResult);
    EXPECT_EQ(check.group, 3);
    EXPECT_EQ(check.match, 3);
    groups[2].scores[32] = "0";
    groups[6].scores[22] = "0";
    // With every result back, the empty slot 2 of group 2 is what stops the gate.
    check = checkNextStage(groups, 2);
    EXPECT_EQ(check.outcome, NextStageCheck::Outcome::EmptyQualifierSlot);
    EXPECT_EQ(check.group, 2);
    EXPECT_EQ(check.slot, 2);
    // One qualifier per group ignores slot 2, leaving 7 finalists.
    EXPECT_EQ(checkNextStage(groups, 1).finalists, 7) << "slot 2 does not matter with one qualified";
}

TEST(NextStageGate, AMatchWithAnEmptySideIsNotPlayed) {
    GateGroup pair = finishedGroup("A", "B", "");
    // Player C is empty, so matches A-C and B-C are not played and only match 3, in cells 31 and
    // 32, needs a score.
    pair.scores = std::vector<std::string>(33, "");
    pair.scores[31] = "2";
    pair.scores[32] = "0";
    // A second full group brings the total to 4 finalists, so the gate is ready.
    EXPECT_EQ(checkNextStage({pair, finishedGroup("D", "E", "F")}, 2).outcome,
              NextStageCheck::Outcome::Ready);
    pair.scores[32] = "";
    // One empty side of a played match is already a missing result.
    EXPECT_EQ(checkNextStage({pair}, 2).outcome, NextStageCheck::Outcome::MissingResult);
}

TEST(NextStageGate, FinalistsAndTheirFirstPage) {
    // One group with one qualifier gives a single finalist, which is too few.
    EXPECT_EQ(checkNextStage({finishedGroup("A", "B", "C")}, 1).outcome,
              NextStageCheck::Outcome::TooFewFinalists);
    EXPECT_EQ(checkNextStage({finishedGroup("A", "B", "C")}, 2).outcome, NextStageCheck::Outcome::Ready);
    EXPECT_EQ(firstFinalStagePage(2), FinalStagePage::FinalStage);
    // Up to 16 finalists open the final stage page, 17 to 32 the sixteenth finals, and 33 the
    // thirty-second finals.
    EXPECT_EQ(firstFinalStagePage(16), FinalStagePage::FinalStage);
    EXPECT_EQ(firstFinalStagePage(17), FinalStagePage::SixteenthFinals);
    EXPECT_EQ(firstFinalStagePage(32), FinalStagePage::SixteenthFinals);
    EXPECT_EQ(firstFinalStagePage(33), FinalStagePage::ThirtySecondFinals);
}

// The window's "Go to the next stage", with stand-ins for the final-stage pages.
struct Groups3NextStageTest : Groups3WindowTest {
    // Each final-stage page is registered with a factory that logs its name, so a test sees which
    // pages the gate opened and in what order.
    Groups3NextStageTest() {
        for (const char* page : {"frm32esimi", "frm16esimi", "frmOttavi", "frm16esimiVE", "frmOttaviVE",
                                 "frmOttaviIV", "frmDefinizione", "frmTurni", "frmTurniVE"})
            forms().registerForm(page, [this, page](forms::Application&) {
                shownPages.push_back(page);
                return std::make_unique<app::TournamentWindow>(
                    program.context(), page,
                    app::ActivationProfile{TournamentId::Open, false, std::nullopt, 9, false});
            });
    }
    // Fills cells 11 to 62 of every group, enough for the six matches of a group of 4, so no
    // result is missing.
    void finishAll(state::TournamentState& t) {
        for (int g = 1; g <= t.groupCount; ++g)
            for (int cell = 11; cell <= 62; ++cell)
                t.groupScores(cell, g) = "1";
    }
    std::vector<std::string> shownPages;
};

TEST_F(Groups3NextStageTest, AMissingResultIsNamedAndItsGroupShown) {
    // 21 players make 7 groups of three.
    enterOpen(21);
    show("frmGironida3");
    finishAll(open());
    // Group 5 misses match 2 side 2 and group 7 misses match 1 side 1; the earlier group, 5, is
    // the one shown.
    open().groupScores(22, 5) = "";
    open().groupScores(11, 7) = "";
    gestures.click(control("Command3"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"I am sorry, but you have to insert oll the results of the "
                                        "preliminary heat before to go to the final stage."}));
    EXPECT_EQ(text("etcnumerogirone"), "5");
    // The focus goes to the side-1 box of the match with the missing result.
    EXPECT_EQ(window().focused(), &control("txtr21"));
    // A refusal stores no finalist count and opens no page.
    EXPECT_EQ(open().finalStagePlayerCount, 0);
    EXPECT_TRUE(shownPages.empty());
    // Right after the refusal the page takes a drop.
    gestures.drag(control("etc1"), control("etc2"));
    // The refusal leaves the page able to take a drop: dragging slot 1's label onto slot 2 puts
    // P05 into slot 2 of group 5.
    EXPECT_EQ(open().groupMemberNames(2, 5), "P05");
}

TEST_F(Groups3NextStageTest, AnEmptyQualifierSlotIsNamedAndItsGroupShown) {
    enterOpen(9);
    // Manual groups: the window leaves the groups empty and players are placed by double-clicking
    // the lists.
    open().manualGroupsFlag = 1;
    show("frmGironida3");
    // Slots 1 and 2 of groups 1 and 3, slot 1 of group 2; only the matches of slots 1 and 2 are played.
    for (int g = 1; g <= 3; ++g) {
        if (g > 1) gestures.click(control("Command1"));
        // Double-clicking item g - 1 of list 1 puts a player in slot 1 of the shown group; list 2
        // does the same for slot 2.
        gestures.dblClickItem(control("lstElenco1"), g - 1);
        if (g != 2) gestures.dblClickItem(control("lstElenco2"), g - 1);
        // Cells 31 and 32 are match 3, the match between slots 1 and 2, so every played match has
        // its result.
        open().groupScores(31, g) = "2";
        open().groupScores(32, g) = "1";
    }
    gestures.click(control("Command3"));
    EXPECT_EQ(takeMessages(),
              (std::vector<std::string>{"I am sorry, but the group 2 has no player in its square 2: "
                                        "complete the group before going to the final stage."}));
    EXPECT_EQ(text("etcnumerogirone"), "2");
    // Option1 switches to one qualifier per group, so the empty slot 2 no longer matters.
    gestures.click(control("Option1"));
    takeMessages();
    gestures.click(control("Command3"));
    // Three groups with one qualifier give 3 finalists, few enough for the eighth-finals page.
    EXPECT_EQ(shownPages, (std::vector<std::string>{"frmOttavi"}));
    EXPECT_EQ(open().finalStagePlayerCount, 3);
}

TEST_F(Groups3NextStageTest, TheCountOfFinalistsChoosesTheFirstPage) {
    struct Case {
        int players;
        bool onlyFirst;
        int finalists;
        const char* page;
    };
    // 24 players: 8 groups × 2 = 16. 51: 17 groups × 1 = 17. 48: 16 × 2 = 32. 99: 33 × 1 = 33. 3:
    // 1 × 2 = 2. Each count lands on the page its threshold picks.
    for (const Case& c : {Case{24, false, 16, "frmOttavi"}, Case{51, true, 17, "frm16esimi"},
                          Case{48, false, 32, "frm16esimi"}, Case{99, true, 33, "frm32esimi"},
                          Case{3, false, 2, "frmOttavi"}}) {
        SCOPED_TRACE(c.players);
        shownPages.clear();
        enterOpen(c.players);
        show("frmGironida3");
        // Option1 is clicked only when the window starts with two qualifiers, so only first places
        // go through.
        if (c.onlyFirst && open().qualifiedPerGroup == 2) gestures.click(control("Option1"));
        takeMessages();
        finishAll(open());
        gestures.click(control("Command3"));
        EXPECT_EQ(open().finalStagePlayerCount, c.finalists);
        EXPECT_EQ(shownPages, (std::vector<std::string>{c.page}));
        EXPECT_EQ(forms().activeChild()->name(), c.page);
        // The pages and the window are unloaded so the next case starts from a freshly shown
        // window.
        for (const char* page : {"frm32esimi", "frm16esimi", "frmOttavi"})
            forms().unload(page);
        forms().unload("frmGironida3");
    }
}

TEST_F(Groups3NextStageTest, OneFinalistIsRefused) {
    // Three players make one group; with one qualifier the gate gets a single finalist.
    enterOpen(3);
    show("frmGironida3");
    gestures.click(control("Option1"));
    finishAll(open());
    takeMessages();
    gestures.click(control("Command3"));
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{kTooFewFinalistsMessage}));
    EXPECT_TRUE(shownPages.empty());
}

TEST_F(Groups3NextStageTest, TheConsolationRefusesMoreThan16FinalistsWithoutStoringThem) {
    // 27 players make 9 groups of three.
    enter(TournamentId::Consolation, 27); // 9 plain groups, one qualified each
    show("frmGironi3IV");
    takeMessages();
    finishAll(st().consolation);
    // Option2 gives two qualifiers per group, 18 finalists, more than the consolation takes.
    gestures.click(control("Option2", "frmGironi3IV"));
    takeMessages();
    gestures.click(control("Command3", "frmGironi3IV"));
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                                  "Troppi qualificati. Indicare l'opzione di qualificazione solo del primo "
                                  "classificato."}));
    // The refusal message carries no title.
    EXPECT_EQ(messages().shown.back().request.title, "");
    // The 18 are refused before anything is stored.
    EXPECT_EQ(st().consolation.finalStagePlayerCount, 0);
    gestures.click(control("Option1", "frmGironi3IV"));
    gestures.click(control("Command3", "frmGironi3IV"));
    // One qualifier per group gives 9 finalists and opens the consolation eighth-finals page.
    EXPECT_EQ(st().consolation.finalStagePlayerCount, 9);
    EXPECT_EQ(shownPages, (std::vector<std::string>{"frmOttaviIV"}));
}

TEST_F(Groups3NextStageTest, TheStageButtonsOpenTheirWindowsOrRefuseAGroupsOf4Tournament) {
    enterOpen(6);
    show("frmGironida3");
    gestures.click(control("Command4"));
    gestures.click(control("Command8"));
    // Command4 opens the final-stage definition page and Command8 the game-turn page.
    EXPECT_EQ(shownPages, (std::vector<std::string>{"frmDefinizione", "frmTurni"}));
    // The groups of 3 of a groups-of-4 tournament: only the formula is tested.
    open().tournamentFormula = state::TournamentFormula::GroupsOf4;
    open().finalStageDefinition = state::FinalStageDefinition::FistfGuidelines;
    gestures.click(control("Command4"));
    // Under the groups-of-4 formula the two clicks produce the single message below and no new
    // page.
    gestures.click(control("Command8"));
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{"This is a tournament with groups of 4. Watch the "
                                                        "window of game turn with the button in the page of "
                                                        "groups of 4."}));
    EXPECT_EQ(messages().shown.back().request.title, "ATTENTION");

    enter(TournamentId::Veteran, 6);
    show("frmGironida3VE");
    // The Veteran groups-of-3 window has no Command4.
    EXPECT_EQ(window("frmGironida3VE").find("Command4"), nullptr);
    gestures.click(control("Command8", "frmGironida3VE"));
    // The Veteran Command8 opens the Veteran game-turn page.
    EXPECT_EQ(shownPages.back(), "frmTurniVE");
    st().veteran.tournamentFormula = state::TournamentFormula::GroupsOf4;
    gestures.click(control("Command8", "frmGironida3VE"));
    EXPECT_EQ(takeMessages(), (std::vector<std::string>{
                                  "For the tournament with groups of 4 there isn't the management of turns "
                                  "of game."}));
    // The refusal adds no page: the log still holds frmDefinizione, frmTurni and frmTurniVE.
    EXPECT_EQ(shownPages.size(), 3u);
}

// Stands in for the groups-of-4 window: records the group and focus it is handed.
struct LinkStand : app::TournamentWindow, GroupPageLink {
    LinkStand(app::Context& ctx, std::vector<std::string>& log)
        : app::TournamentWindow(ctx, "frmGironida4",
                                {TournamentId::Open, true, TournamentKind::GroupsOf4, 2, false}),
          log_(log) {}
    void receiveGroup(int group, int focusMatch) override {
        // Logged as "group/match", for example "3/5" for match 5 of group 3.
        log_.push_back(std::to_string(group) + "/" + std::to_string(focusMatch));
    }
    std::vector<std::string>& log_;
};

TEST_F(Groups3NextStageTest, AGroupOf4MissingAResultIsHandedToItsWindow) {
    std::vector<std::string> log;
    forms().registerForm("frmGironida4", [this, &log](forms::Application&) {
        return std::make_unique<LinkStand>(program.context(), log);
    });
    // 11 FISTF players: group 1 of three, groups 2 and 3 of four.
    enterOpen(11, true);
    show("frmGironida3");
    finishAll(open());
    // Cell 52 is match 5 side 2 of group 3, a group of four.
    open().groupScores(52, 3) = "";
    gestures.click(control("Command3"));
    takeMessages();
    // The missing result is handed to the groups-of-4 window as group 3, match 5.
    EXPECT_EQ(log, (std::vector<std::string>{"3/5"}));
    EXPECT_EQ(forms().activeChild()->name(), "frmGironida4");
    // The groups-of-3 window keeps showing its own group 1.
    EXPECT_EQ(text("etcnumerogirone"), "1");
}

} // namespace
} // namespace korvel::groups3::testing

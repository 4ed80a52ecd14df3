// The controls of frmGironida5 where the layout places them, and their tab order.

#include "groups/pages/group_page.h"
#include "groups/pages/groups5/groups_of_5_window.h"

namespace korvel::groups5 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups::page;

namespace {

// Five slots meeting each other once give 5 × 4 / 2 = 10 matches, each on its own row; the
// window's referee boxes cmbarbitro1..10 follow the same count.
constexpr int kMatches = 10;
constexpr int kPlaces = 5;
// Rows are spaced kRowStep apart from these tops. For example, match 10 sits at 2520 + 9 × 240 =
// 4680 and ends above the standings heading at 5040, and place 5 sits at 5640 + 4 × 240 = 6600,
// above the legend at 6840.
constexpr int kFirstMatchRow = 2520;
constexpr int kFirstStandingsRow = 5640;
constexpr int kRowStep = 240;

const Font kMediumBold{"MS Sans Serif", 9.75, true, false, false};

// Left edges of the standings columns P, G, W, D, L, S, F.
constexpr std::array<int, 7> kColumnLefts{3480, 4200, 4680, 5160, 5640, 6360, 6840};

// The settings the shared GroupWindow runs this heat by. bandLists must equal the five lstElenco
// lists built in buildBandLists, and the three page fields name the next-stage window for each
// range they stand for.
GroupPageConfig groupsOf5PageConfig() {
    GroupPageConfig c;
    c.groupSize = 5;
    c.bandLists = 5;
    c.generalDataWindow = app::kOpenWindows.generalData;
    c.qualificationChecks = true;
    c.oneQualifiedAbove = openHeatOf5.oneQualifiedAbove;
    c.twoQualifiedRefusal = "With groups of 5 it's not possible two qualified per group if the number of "
                            "competitors is more than 160.";
    c.pageAbove32 = app::kOpenWindows.thirtySecondFinals;
    c.page17To32 = app::kOpenWindows.sixteenthFinals;
    c.pageUpTo16 = app::kOpenWindows.finalStage;
    c.reportTitles = printouts::groupsOf5TurnTitles();
    return c;
}

const app::ActivationProfile kActivation{state::TournamentId::Open, true, state::TournamentKind::GroupsOf5,
                                         state::code(state::StageWindow::GroupsOf5), false};

} // namespace

// Every control is created here, so the handlers wired by buildControls are already in place when
// onLoad runs.
GroupsOf5Window::GroupsOf5Window(app::Context& ctx)
    : GroupWindow(ctx, kGroupsOf5Window, kActivation, groupsOf5PageConfig()) {
    setCaption("Preliminary heat with groups of 5 Open Tournament");
    setRect({0, 0, 11880, 7305});
    buildControls();
}

// The order matters: each wire step attaches to controls the build steps have made, and
// setTabOrder comes last because it names controls from every section.
void GroupsOf5Window::buildControls() {
    buildBandLists();
    buildGroupLine();
    buildMatches();
    buildStandings();
    buildButtons();
    wireScoreGrid();
    wirePlacement();
    wireButtons();
    setTabOrder();
}

void GroupsOf5Window::buildBandLists() {
    struct BandSpec {
        const char* heading;
        const char* caption;
        Rect list;
    };
    // Each heading is placed 240 above its list. With the first row full, the fifth band sits
    // under the fourth at top 1320, for example Label50 at 1080.
    const std::array<BandSpec, 5> bands{{
        {"Label6", "Players first band (seeds)", {120, 240, 2895, 840}},
        {"Label7", "Players second band", {3120, 240, 2895, 840}},
        {"Label8", "Players third band", {6120, 240, 2895, 840}},
        {"Label42", "Players fourth band", {9120, 240, 2655, 840}},
        {"Label50", "Players fifth band", {9120, 1320, 2655, 840}},
    }};
    // Lists are named lstElenco1..5 from b + 1, the names setTabOrder and the band filling go by.
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const BandSpec& spec = bands[b];
        auto& heading = add<Label>(spec.heading);
        heading.move(spec.list.left, spec.list.top - 240, spec.list.width, 255);
        heading.setCaption(spec.caption);
        add<ListBox>("lstElenco" + std::to_string(b + 1))
            .move(spec.list.left, spec.list.top, spec.list.width, spec.list.height);
    }
}

void GroupsOf5Window::buildGroupLine() {
    auto& countCaption = add<Label>("Label1");
    countCaption.move(120, 1200, 1335, 255);
    countCaption.setCaption("Number of groups");
    auto& count = add<Label>("etcnumgir");
    count.move(1560, 1200, 495, 255);
    count.setBorderStyle(1);
    addGroupLine(*this, 1200, {2640, 3840, 4560, 5400});
    addQualifiedFrame(*this, 6240, 1080, 855, 480);

    // One bordered, draggable label per slot: slot s takes squares[s - 1], so slots 1–2 sit under
    // the first band, 3–4 under the second and 5 under the third.
    const std::array<std::pair<int, int>, 5> squares{
        {{120, 1680}, {120, 1920}, {3120, 1680}, {3120, 1920}, {6120, 1920}}};
    for (int s = 1; s <= 5; ++s) {
        auto& square = add<Label>(squareName(s));
        square.move(squares[s - 1].first, squares[s - 1].second, 2895, 255);
        square.setBorderStyle(1);
        square.setDraggable(true);
    }
}

void GroupsOf5Window::buildMatches() {
    auto& heading = addSectionHeading(*this, "Label3", 120, 2280, 7215, "Matches");
    heading.setAlignment(Alignment::Center);
    heading.setFont(kLargeBoldFont);
    auto& referees = add<Label>("Label10");
    referees.move(8520, 2280, 855, 255);
    referees.setCaption("Referee");
    referees.setFont(kBoldFont);
    // Match numbers use Label21..Label30 (20 + m), and standings places use Label31..Label35 (30 +
    // p). The ranges never meet, and the legend takes Label36 after them.
    for (int m = 1; m <= kMatches; ++m) {
        const int top = kFirstMatchRow + (m - 1) * kRowStep;
        auto& number = add<Label>("Label" + std::to_string(20 + m));
        number.move(120, top, 255, 255);
        number.setCaption(std::to_string(m) + ")");
        for (int side = 1; side <= 2; ++side) {
            auto& label = add<Label>(matchLabelName(m, side));
            // Side 1 puts its name at 360 (2895 wide) and its score at 6480. Side 2 puts its name
            // at 3360 (3015 wide) and its score at 6960.
            label.move(side == 1 ? 360 : 3360, top, side == 1 ? 2895 : 3015, 255);
            label.setBackColor(kMatchLabelColor);
            label.setBorderStyle(1);
            auto& box = add<TextBox>(scoreBoxName(m, side));
            box.move(side == 1 ? 6480 : 6960, top, 375, 285);
            box.setAlignment(Alignment::Right);
            // A typed score is limited to two characters.
            box.setMaxLength(2);
        }
        // Each match row ends with its referee box, which drawHeat or rebuildFromState fills.
        add<ComboBox>("cmbarbitro" + std::to_string(m)).move(7440, top, 3015, 315);
    }
}

void GroupsOf5Window::buildStandings() {
    auto& heading = addSectionHeading(*this, "Label4", 120, 5040, 7095, "Final standings");
    heading.setAlignment(Alignment::Center);
    heading.setFont(kLargeBoldFont);
    // One head per kStandingsColumns entry at kColumnLefts[c]. kColumnLefts holds seven lefts, one
    // for each of P, G, W, D, L, S, F.
    for (std::size_t c = 0; c < kStandingsColumns.size(); ++c) {
        auto& head = add<Label>(kStandingsColumns[c].headLabel);
        head.move(kColumnLefts[c], 5280, 375, 255);
        head.setCaption(kStandingsColumns[c].head);
        head.setBorderStyle(1);
        head.setAlignment(Alignment::Center);
        head.setFont(kMediumBold);
    }
    for (int p = 1; p <= kPlaces; ++p) {
        const int top = kFirstStandingsRow + (p - 1) * kRowStep;
        auto& place = add<Label>("Label" + std::to_string(30 + p));
        place.move(120, top, 255, 255);
        place.setCaption(std::to_string(p));
        place.setBorderStyle(1);
        place.setFont(kMediumBold);
        auto& name = add<Label>("etcclass" + std::to_string(p));
        name.move(480, top, 2895, 255);
        name.setBorderStyle(1);
        for (std::size_t c = 0; c < kStandingsColumns.size(); ++c) {
            // Value labels are named column prefix plus place, so place 3 of a column is its
            // prefix followed by "3".
            auto& value = add<Label>(kStandingsColumns[c].prefix + std::to_string(p));
            value.move(kColumnLefts[c], top, 375, 255);
            value.setAlignment(Alignment::Right);
            value.setBorderStyle(1);
        }
    }
    auto& legend = add<Label>("Label36");
    legend.move(120, 6840, 7215, 255);
    legend.setCaption("P = points;  G = played;  W = win;  D = draw;  L =  lost;  S = scored goals;  F = "
                      "suffered goals");
    // The five-goal option box fills the space left of the column heads, between the heading at
    // 5040 and the first place row at 5640.
    auto& cap = add<CheckBox>("Check1");
    cap.move(120, 5280, 3255, 375);
    cap.setCaption("For the difference goals you consider maximum 5 goals");
}

void GroupsOf5Window::buildButtons() {
    struct ButtonSpec {
        const char* name;
        const char* caption;
        Rect rect;
    };
    const ButtonSpec buttons[] = {
        {"Command3", "Go to the next stage", {10560, 2520, 1095, 1215}},
        {"Command8", "Print game turn", {10560, 3960, 1095, 975}},
        {"Command5", "Print all the preliminary heat", {9000, 5160, 1335, 735}},
        {"Command7", "Print arbitral report with matches programmed", {10440, 5160, 1215, 1095}},
        {"Command4", "Before establish the matches of the final stage", {9000, 6000, 1335, 1095}},
        {"Command6", "Print arbitral report empty", {10440, 6360, 1215, 735}},
        {"Command9", "Modify final standings", {7320, 5760, 975, 855}},
    };
    for (const ButtonSpec& spec : buttons) {
        auto& button = add<CommandButton>(spec.name);
        button.move(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
        button.setCaption(spec.caption);
    }
}

// Score boxes come first so that entering results runs from match to match; the buttons, referee
// boxes and band lists follow.
void GroupsOf5Window::setTabOrder() {
    std::vector<std::string> order = scoreBoxNames();
    order.insert(order.end(), {"Command1", "Command2", "Command3", "Command8", "Command5", "Command7",
                               "Command4", "Command6"});
    for (int m = 1; m <= kMatches; ++m)
        order.push_back("cmbarbitro" + std::to_string(m));
    order.insert(order.end(), {"Command9", "Check1", "lstElenco4", "lstElenco1", "Option1", "Option2",
                               "lstElenco2", "lstElenco3", "lstElenco5"});
    orderTabs(order);
}

} // namespace korvel::groups5

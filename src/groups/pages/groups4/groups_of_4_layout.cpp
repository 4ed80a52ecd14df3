// The controls of the groups-of-4 windows and where they stand.

#include "groups/pages/group_page.h"
#include "groups/pages/groups4/groups_of_4_window.h"

namespace korvel::groups4 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups::page;

namespace {

// Left edge of the group page, where the squares, match numbers, section headings and place column
// start.
constexpr int kPageLeft = 3720;
// Match m sits at 2880 + (m-1)*360, so match 6 is at 4680. Its referee combo shares the row.
constexpr int kFirstMatchRow = 2880;
// Place p sits at 5760 + (p-1)*300: 5760, 6060, 6360 and 6660.
constexpr int kFirstStandingsRow = 5760;

const std::string kTwoQualifiedRefusal =
    "With groups of 3 it's not possible two qualified per group if the number of "
    "competitors is more than 128.";

} // namespace

GroupsOf4Window::GroupsOf4Window(app::Context& ctx, const Groups4Profile& profile)
    : GroupWindow(ctx, profile.name, profile.activation,
                  pageConfigOf(profile, 4, profile.groupsOf3Window, kTwoQualifiedRefusal)),
      profile_(profile) {
    setCaption(profile.caption);
    // Unlike groups of 3, the size is fixed at 11880 by 8400, and positions are used as written
    // with no shift.
    setRect({0, 0, 11880, 8400});
    buildControls();
}

// The build steps must precede wireButtons and setTabOrder, which find Command1, Command2,
// Command4, Command8 and the score boxes by name.
void GroupsOf4Window::buildControls() {
    buildBandColumn();
    buildGroupPage();
    buildStandings();
    wireScoreGrid();
    wirePlacement();
    wireButtons();
    setTabOrder();
}

void GroupsOf4Window::buildBandColumn() {
    auto& numberCaption = add<Label>("Label1");
    numberCaption.move(120, 120, 1455, 255);
    numberCaption.setCaption(profile_.groupCountCaption);
    auto& number = add<Label>("etcnumgir");
    number.move(1680, 120, 495, 255);
    number.setBorderStyle(1);
    for (int b = 1; b <= 4; ++b) {
        // Four bands 1080 apart starting at 480 (480, 1560, 2640, 3720). Each 780-tall list starts
        // 240 below its heading and ends 60 above the next one.
        const int top = 480 + (b - 1) * 1080;
        auto& heading = add<Label>("Label" + std::to_string(40 + b));
        heading.move(120, top, 3255, 255);
        heading.setCaption(profile_.bandHeadings[b - 1]);
        add<ListBox>("lstElenco" + std::to_string(b)).move(120, top + 240, 3255, 780);
    }
    struct ButtonSpec {
        const char* name;
        std::string caption;
        Rect rect;
    };
    std::vector<ButtonSpec> buttons{
        {"Command5", "Print all the preliminary heat", {120, 5760, 1575, 735}},
        {"Command7", "Print arbitral report with matches programmed", {1800, 5760, 1575, 735}},
        {"Command6", "Print arbitral report empty", {120, 6600, 1575, 735}}};
    if (profile_.hasFinalStagePredefinition)
        buttons.push_back(
            {"Command4", "Before stablish the matches of the Final Stage", {1800, 6600, 1575, 735}});
    // Command8 is added only when the profile gives it a caption. Veteran sets none.
    if (!profile_.gameTurnsCaption.empty())
        buttons.push_back({"Command8", profile_.gameTurnsCaption, {120, 7440, 3255, 375}});
    for (const auto& spec : buttons) {
        auto& button = add<CommandButton>(spec.name);
        button.move(spec.rect.left, spec.rect.top, spec.rect.width, spec.rect.height);
        button.setCaption(spec.caption);
    }
    // Vertical line at 3600 that separates the band column from the group page.
    add<Line>("Line1").setEnds(3600, 120, 3600, 8040);
}

void GroupsOf4Window::buildGroupPage() {
    addGroupLine(*this, 120, {kPageLeft, 4920, 5520, 6240});
    button("Command1").onClick = [this] { goForward(); };
    button("Command2").onClick = [this] { goBack(); };

    // The qualified frame sits at 120, level with the group line. The groups-of-3 page puts it at
    // 600.
    addQualifiedFrame(*this, 7080, 120, 975, 600);
    // Veteran disables both options.
    option("Option1").setEnabled(profile_.qualificationEnabled);
    option("Option2").setEnabled(profile_.qualificationEnabled);

    auto& next = add<CommandButton>("Command3");
    next.move(9600, 120, 2055, 975);
    next.setCaption(profile_.nextStageCaption);

    // Four draggable squares, one per member slot, 300 apart starting at 1200.
    for (int s = 1; s <= 4; ++s) {
        auto& square = add<Label>(squareName(s));
        square.move(kPageLeft, 1200 + (s - 1) * 300, 2895, 255);
        square.setBorderStyle(1);
        square.setDraggable(true);
    }
    addSectionHeading(*this, "Label3", kPageLeft, 2520, 5775, "Matches");
    // One Referee heading serves all six rows here. Groups of 3 give each match its own caption.
    auto& referees = add<Label>("Label10");
    referees.move(9540, 2520, 2175, 255);
    referees.setCaption("Referee");
    referees.setFont(kBoldFont);
    // Each of the six match rows has a number label (Label21..26), two side labels with two-digit
    // right-aligned score boxes, and cmbarbitro1..6 on the same line.
    for (int m = 1; m <= 6; ++m) {
        const int top = kFirstMatchRow + (m - 1) * 360;
        auto& number = add<Label>("Label" + std::to_string(20 + m));
        number.move(kPageLeft, top, 255, 255);
        number.setCaption(std::to_string(m) + ")");
        for (int side = 1; side <= 2; ++side) {
            auto& label = add<Label>(matchLabelName(m, side));
            label.move(side == 1 ? 3960 : 6300, top, 2295, 255);
            label.setBackColor(kMatchLabelColor);
            auto& box = add<TextBox>(scoreBoxName(m, side));
            box.move(side == 1 ? 8640 : 9060, top, 375, 285);
            box.setAlignment(Alignment::Right);
            box.setMaxLength(2);
        }
        add<ComboBox>("cmbarbitro" + std::to_string(m)).move(9540, top, 2175, 315);
    }
}

// Standings for four places, with the header row at 5460 and one head per kStandingsColumns entry.
void GroupsOf4Window::buildStandings() {
    addSectionHeading(*this, "Label4", kPageLeft, 5160, 7935, "Final standings");
    for (const auto& column : kStandingsColumns) {
        auto& head = add<Label>(column.headLabel);
        head.move(column.left, 5460, 375, 255);
        head.setCaption(column.head);
    }
    for (int p = 1; p <= 4; ++p) {
        const int top = kFirstStandingsRow + (p - 1) * 300;
        // Place labels are Label31..34. Each row also has etcclass1..4 and one value per column,
        // named by the prefix plus the place.
        auto& place = add<Label>("Label" + std::to_string(30 + p));
        place.move(kPageLeft, top, 255, 255);
        place.setCaption(std::to_string(p));
        add<Label>("etcclass" + std::to_string(p)).move(3960, top, 2895, 255);
        for (const auto& column : kStandingsColumns) {
            auto& value = add<Label>(column.prefix + std::to_string(p));
            value.move(column.left, top, 375, 255);
            value.setAlignment(Alignment::Right);
        }
    }
    auto& legend = add<Label>("Label36");
    legend.move(kPageLeft, 7080, 7935, 255);
    legend.setCaption("P = points;  G = played;  W = win;  D = draw;  L =  lost;  S = scored goals;  F = "
                      "suffered goals");
    // Check1 stands in the band column at 5280, just above the print buttons at 5760, instead of
    // on the group page as with groups of 3.
    auto& cap = add<CheckBox>("Check1");
    cap.move(120, 5280, 3255, 375);
    cap.setCaption("For the difference goals you consider maximum 5 goals");
    auto& modify = add<CommandButton>("Command9");
    modify.move(10680, 7440, 1035, 735);
    modify.setCaption("Modify final standings");
}

// All three tournaments share one order: the score boxes, then Command1 and Command2.
void GroupsOf4Window::setTabOrder() {
    std::vector<std::string> order = scoreBoxNames();
    order.insert(order.end(), {"Command1", "Command2"});
    orderTabs(order);
}

} // namespace korvel::groups4

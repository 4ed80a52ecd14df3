/*
 * Builds every control of the groups-of-3 window and places it. The constructor gives the base
 * GroupWindow a page config made from the profile, with group size 3, the groups-of-4 twin's name
 * and the refusal text. buildControls then lays out the band column, the group page and the
 * standings before the wire steps run. Horizontal positions go through x(). Veteran and
 * Consolation set leftShift to -120, so all their controls stand 120 twips left of Open's.
 * Vertical positions are fixed rows.
 */
#include "groups/pages/group_page.h"
#include "groups/pages/groups3/groups_of_3_window.h"

namespace korvel::groups3 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups::page;

namespace {

// Top of each of the three match rows, 720 twips apart. Each referee caption and combo sits 360
// below its row, so match 2's referee line is at 3240.
constexpr std::array<int, 3> kMatchRows{2160, 2880, 3600};

// Handed to pageConfigOf together with group size 3 and the groups-of-4 twin's name.
const std::string kTwoQualifiedRefusal =
    "With groups of 3 it's not possible two qualified per group if the number of "
    "competitors is more than 96.";

} // namespace

GroupsOf3Window::GroupsOf3Window(app::Context& ctx, const Groups3Profile& profile)
    : GroupWindow(ctx, profile.name, profile.activation,
                  pageConfigOf(profile, 3, profile.groupsOf4Window, kTwoQualifiedRefusal)),
      profile_(profile) {
    setCaption(profile.caption);
    // Width is fixed, but height comes from the profile: 7305 twips by default and 7395 for
    // Veteran.
    setRect({0, 0, 11880, profile.height});
    buildControls();
}

void GroupsOf3Window::buildControls() {
    // The build steps must come first, because wireButtons and setTabOrder find Command1,
    // Command4, Option1, lstElenco1 and the score boxes by name.
    buildBandColumn();
    buildGroupPage();
    buildStandings();
    wireScoreGrid();
    wirePlacement();
    wireButtons();
    setTabOrder();
}

// Lays out the left column: the group-count pair, a heading and list per band, the print and stage
// buttons, and the dividing line at x(3720).
void GroupsOf3Window::buildBandColumn() {
    auto& numberCaption = add<Label>("Label1");
    numberCaption.move(x(240), 120, 1455, 255);
    numberCaption.setCaption("Number of groups");
    auto& number = add<Label>("etcnumgir");
    number.move(x(1680), 120, 495, 255);
    number.setBorderStyle(1);
    const std::array<const char*, 3> headings{"Label6", "Label7", "Label8"};
    for (int b = 1; b <= 3; ++b) {
        // Bands start 1200 apart, at 480, 1680 and 2880. Each list starts 240 under its heading
        // and is 840 tall, so it ends 120 above the next heading.
        const int top = 480 + (b - 1) * 1200;
        auto& heading = add<Label>(headings[b - 1]);
        heading.move(x(240), top, 3135, 255);
        heading.setCaption(profile_.bandHeadings[b - 1]);
        add<ListBox>("lstElenco" + std::to_string(b)).move(x(240), top + 240, 3135, 840);
    }
    struct ButtonSpec {
        const char* name;
        std::string caption;
        Rect rect;
    };
    std::vector<ButtonSpec> buttons{
        {"Command5", "Print all the preliminary heat", {480, 4320, 1335, 735}},
        {"Command7", "Print arbitral report with matches programmed", {1920, 4320, 1215, 1095}},
        {"Command6", "Print arbitral report empty", {1920, 5520, 1215, 735}},
        {"Command8", profile_.gameTurnsCaption, {480, 6360, 2655, 375}}};
    // Command4 exists only when hasFinalStagePredefinition is set. wireButtons wires it under the
    // same test, so the two must stay in step.
    if (profile_.hasFinalStagePredefinition)
        buttons.push_back(
            {"Command4", "Before establish the matches of Final Stage", {480, 5160, 1335, 1095}});
    for (const auto& spec : buttons) {
        auto& button = add<CommandButton>(spec.name);
        button.move(x(spec.rect.left), spec.rect.top, spec.rect.width, spec.rect.height);
        button.setCaption(spec.caption);
    }
    add<Line>("Line1").setEnds(x(3720), 120, x(3720), 7080);
}

void GroupsOf3Window::buildGroupPage() {
    // addGroupLine must add Command1 and Command2, because both are looked up right after it and
    // again in wireButtons for the arrow hints.
    addGroupLine(*this, 120, {x(3960), x(5160), x(6240), x(7080)});
    button("Command1").onClick = [this] { goForward(); };
    button("Command2").onClick = [this] { goBack(); };

    addQualifiedFrame(*this, x(7080), 600, 975, 600);
    // Both qualification options follow one profile flag. Veteran sets it false, which disables
    // both.
    option("Option1").setEnabled(profile_.qualificationEnabled);
    option("Option2").setEnabled(profile_.qualificationEnabled);

    auto& next = add<CommandButton>("Command3");
    next.move(x(9600), 120, 1335, 1455);
    next.setCaption("Go to the next stage");

    // Three draggable squares, one per member slot, placed 360 apart starting at 600.
    for (int s = 1; s <= 3; ++s) {
        auto& square = add<Label>(squareName(s));
        square.move(x(3960), 600 + (s - 1) * 360, 2895, 255);
        square.setBorderStyle(1);
        square.setDraggable(true);
    }
    addSectionHeading(*this, "Label3", x(3840), 1800, 7095, "Matches");
    // Each match row has a number label (Label21..23) and two side labels, each with a
    // right-aligned score box. Below the row sit the referee caption (Label10..12) and combo
    // cmbarbitro1..3.
    for (int m = 1; m <= 3; ++m) {
        const int top = kMatchRows[m - 1];
        auto& number = add<Label>("Label" + std::to_string(20 + m));
        number.move(x(3840), top, 255, 255);
        number.setCaption(std::to_string(m) + ")");
        for (int side = 1; side <= 2; ++side) {
            auto& label = add<Label>(matchLabelName(m, side));
            label.move(x(side == 1 ? 3960 : 6960), top, side == 1 ? 2895 : 3015, 255);
            label.setBackColor(kMatchLabelColor);
            auto& box = add<TextBox>(scoreBoxName(m, side));
            box.move(x(side == 1 ? 10080 : 10560), top, 375, 285);
            box.setAlignment(Alignment::Right);
            // A score holds at most two characters.
            box.setMaxLength(2);
        }
        auto& referee = add<Label>("Label" + std::to_string(9 + m));
        referee.move(x(6120), top + 360, 735, 255);
        referee.setCaption("Referee");
        referee.setFont(kBoldFont);
        auto& combo = add<ComboBox>("cmbarbitro" + std::to_string(m));
        combo.move(x(6960), top + 360, 3015, 315);
    }
}

// One row per group member, 360 apart starting at 5040 (5040, 5400, 5760). Each row has its place
// number (Label18..20) and the name label etcclass1..3. It also has one right-aligned value per
// kStandingsColumns entry, named by the column prefix plus the place.
void GroupsOf3Window::buildStandings() {
    addSectionHeading(*this, "Label4", x(3840), 4320, 7095, "Final standings");
    for (const auto& column : kStandingsColumns) {
        auto& head = add<Label>(column.headLabel);
        head.move(x(column.left), 4680, 375, 255);
        head.setCaption(column.head);
    }
    for (int p = 1; p <= 3; ++p) {
        const int top = 5040 + (p - 1) * 360;
        auto& place = add<Label>("Label" + std::to_string(17 + p));
        place.move(x(3840), top, 255, 255);
        place.setCaption(std::to_string(p));
        add<Label>("etcclass" + std::to_string(p)).move(x(4200), top, 2895, 255);
        for (const auto& column : kStandingsColumns) {
            auto& value = add<Label>(column.prefix + std::to_string(p));
            value.move(x(column.left), top, 375, 255);
            value.setAlignment(Alignment::Right);
        }
    }
    auto& legend = add<Label>("Label36");
    legend.move(x(3840), 6120, 7095, 255);
    legend.setCaption("P = points;  G = played;  W = win;  D = draw;  L =  lost;  S = scored goals;  F = "
                      "suffered goals");
    auto& cap = add<CheckBox>("Check1");
    cap.move(x(3960), 6480, 4815, 255);
    cap.setCaption("For the difference goals you consider maximum 5 goals");
    auto& modify = add<CommandButton>("Command9");
    modify.move(x(10080), 6360, 855, 735);
    modify.setCaption("Modify final standings");
}

// Open, with scoreBoxesFirstInTabOrder false, gets lstElenco1, Command1, Command2, the score
// boxes, then Option1 and Option2. Veteran and Consolation get the score boxes, then Command1 and
// Command2. This matches onLoad's choice of txtr11 as the first focus.
void GroupsOf3Window::setTabOrder() {
    std::vector<std::string> order;
    if (!profile_.scoreBoxesFirstInTabOrder) order = {"lstElenco1", "Command1", "Command2"};
    for (const auto& box : scoreBoxNames())
        order.push_back(box);
    if (profile_.scoreBoxesFirstInTabOrder)
        order.insert(order.end(), {"Command1", "Command2"});
    else
        order.insert(order.end(), {"Option1", "Option2"});
    orderTabs(order);
}

} // namespace korvel::groups3

#include "groups3/groups_of_3_window.h"

#include "groups3/draw.h"
#include "groups3/group_matches.h"
#include "groups3/heat_state.h"

#include <algorithm>

namespace korvel::groups3 {

using namespace korvel::forms;
using state::FinalStageDefinition;

namespace {

constexpr Color kMatchLabelColor = 0x0080FFFF; // light yellow: match labels take a dragged player
constexpr Color kHeadingColor = 0x00FF8080;    // light blue: section headings
constexpr std::array<int, 3> kMatchRows{2160, 2880, 3600};

const Font kBold{"MS Sans Serif", 8.25, true, false, false};
const Font kLargeBold{"MS Sans Serif", 12, true, false, false};

// The standings columns: label prefix, column head, left edge.
struct StandingsColumn {
    const char* prefix;
    const char* head;
    const char* headLabel;
    int left;
};
constexpr std::array<StandingsColumn, 7> kStandingsColumns{{{"etcpunti", "P", "Label5", 7200},
                                                            {"etcgiocate", "G", "Label9", 7920},
                                                            {"etcvinte", "W", "Label13", 8400},
                                                            {"etcpari", "D", "Label14", 8880},
                                                            {"etcperse", "L", "Label15", 9360},
                                                            {"etcfatte", "S", "Label16", 10080},
                                                            {"etcsubite", "F", "Label17", 10560}}};

std::string scoreBoxName(int match, int side) {
    return "txtr" + std::to_string(scoreCell(match, side));
}
std::string matchLabelName(int match, int side) {
    return "etc" + std::to_string(scoreCell(match, side));
}

// Raises the loading guard while code shows a window that must not set itself up.
class LoadingGuard {
  public:
    explicit LoadingGuard(state::ProgramState& st) : st_(st) { st_.loadingFlag = 1; }
    ~LoadingGuard() { st_.loadingFlag = 0; }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

  private:
    state::ProgramState& st_;
};

std::vector<std::string> cellTexts(const state::Cells& cells, int count) {
    std::vector<std::string> texts;
    for (int i = 1; i <= count && i <= cells.upper(); ++i)
        texts.push_back(cells[i].text());
    return texts;
}

void fillList(Form& window, const std::string& name, const std::vector<std::string>& items) {
    Control* c = window.find(name);
    if (auto* list = dynamic_cast<ListBox*>(c)) {
        list->clear();
        for (const auto& item : items)
            list->addItem(item);
    } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
        combo->clear();
        for (const auto& item : items)
            combo->addItem(item);
    }
}

} // namespace

GroupsOf3Window::GroupsOf3Window(app::Context& ctx, const Groups3Profile& profile)
    : app::TournamentWindow(ctx, profile.name, profile.activation), profile_(profile) {
    setCaption(profile.caption);
    setRect({0, 0, 11880, profile.height});
    buildControls();
}

void GroupsOf3Window::buildControls() {
    buildBandColumn();
    buildGroupPage();
    buildStandings();
    wireOptionsAndButtons();
    setTabOrder();
}

void GroupsOf3Window::buildBandColumn() {
    auto& numberCaption = add<Label>("Label1");
    numberCaption.move(x(240), 120, 1455, 255);
    numberCaption.setCaption("Number of groups");
    auto& number = add<Label>("etcnumgir");
    number.move(x(1680), 120, 495, 255);
    number.setBorderStyle(1);
    const std::array<const char*, 3> headings{"Label6", "Label7", "Label8"};
    for (int b = 1; b <= 3; ++b) {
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
    auto& groupCaption = add<Label>("Label2");
    groupCaption.move(x(3960), 120, 1095, 375);
    groupCaption.setCaption("  Group");
    groupCaption.setFont(kLargeBold);
    auto& group = add<Label>("etcnumerogirone");
    group.move(x(5160), 120, 495, 375);
    group.setBorderStyle(1);
    group.setAlignment(Alignment::Center);
    group.setFont(kLargeBold);
    auto& forward = add<CommandButton>("Command1");
    forward.move(x(6240), 120, 615, 375);
    forward.setCaption("----->");
    forward.setFont(kBold);
    forward.onClick = [this] { goForward(); };
    auto& back = add<CommandButton>("Command2");
    back.move(x(7080), 120, 615, 375);
    back.setCaption("<-----");
    back.setFont(kBold);
    back.onClick = [this] { goBack(); };

    auto& frame = add<Frame>("Frame1");
    frame.move(x(7080), 600, 2415, 975);
    frame.setCaption("Qualified");
    auto& onlyFirst = add<OptionButton>("Option1", -1, &frame);
    onlyFirst.move(120, 240, 2175, 255);
    onlyFirst.setCaption("Only the first classified");
    auto& firstTwo = add<OptionButton>("Option2", -1, &frame);
    firstTwo.move(120, 600, 2175, 255);
    firstTwo.setCaption("First two classified");
    firstTwo.setValue(true);
    onlyFirst.setEnabled(profile_.qualificationEnabled);
    firstTwo.setEnabled(profile_.qualificationEnabled);

    auto& next = add<CommandButton>("Command3");
    next.move(x(9600), 120, 1335, 1455);
    next.setCaption("Go to the next stage");

    for (int s = 1; s <= 3; ++s) {
        auto& square = add<Label>("etc" + std::to_string(s));
        square.move(x(3960), 600 + (s - 1) * 360, 2895, 255);
        square.setBorderStyle(1);
    }
    auto& matches = add<Label>("Label3");
    matches.move(x(3840), 1800, 7095, 255);
    matches.setCaption("Matches");
    matches.setBackColor(kHeadingColor);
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
            box.setMaxLength(2);
            box.onChange = [this, m, side] { onScoreChanged(m, side); };
        }
        auto& referee = add<Label>("Label" + std::to_string(9 + m));
        referee.move(x(6120), top + 360, 735, 255);
        referee.setCaption("Referee");
        referee.setFont(kBold);
        auto& combo = add<ComboBox>("cmbarbitro" + std::to_string(m));
        combo.move(x(6960), top + 360, 3015, 315);
        combo.onChange = [this, m, &combo] {
            const int g = shownGroup();
            if (g >= 1) tournament().groupReferees(m, g) = combo.text();
        };
    }
}

void GroupsOf3Window::buildStandings() {
    auto& heading = add<Label>("Label4");
    heading.move(x(3840), 4320, 7095, 255);
    heading.setCaption("Final standings");
    heading.setBackColor(kHeadingColor);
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

void GroupsOf3Window::setTabOrder() {
    std::vector<std::string> order;
    if (!profile_.scoreBoxesFirstInTabOrder) order = {"lstElenco1", "Command1", "Command2"};
    for (int m = 1; m <= 3; ++m)
        for (int side = 1; side <= 2; ++side)
            order.push_back(scoreBoxName(m, side));
    if (profile_.scoreBoxesFirstInTabOrder)
        order.insert(order.end(), {"Command1", "Command2"});
    else
        order.insert(order.end(), {"Option1", "Option2"});
    int next = 0;
    for (const auto& name : order)
        control(name).setTabIndex(next++);
    // Every other control follows in the order it was built.
    for (const auto& c : controls())
        if (std::find(order.begin(), order.end(), c->name()) == order.end()) c->setTabIndex(next++);
}

// ---- Set-up ----

std::vector<std::string> GroupsOf3Window::rankedNames() const {
    const auto& t = tournament();
    return cellTexts(t.rankedNames, t.playerCount);
}

void GroupsOf3Window::onLoad() {
    if (ctx().state.loadingFlag == 1) return;
    setUpHeat();
    drawHeat();
    if (profile_.scoreBoxesFirstInTabOrder)
        setFocus(textBox("txtr11"));
    else
        setFocus(listBox("lstElenco1"));
}

void GroupsOf3Window::setUpHeat() {
    auto& t = tournament();
    t.tournamentFormula = state::TournamentFormula::GroupsOf3;
    t.qualifiedPerGroup = 2;
    const bool fistf =
        profile_.fistfByPlayerCount || t.finalStageDefinition == FinalStageDefinition::FistfGuidelines;
    const HeatPlan plan = groups3::composeHeat(profile_.heat, t.playerCount, fistf);
    // Pairings stay predefined only where a table row fixes them: a count without a row, like a new heat
    // after a user-defined one, must not be seated from cells the clearing blanks or an older heat left.
    t.finalStageDefinition =
        plan.usesFistf() ? FinalStageDefinition::FistfGuidelines : FinalStageDefinition::None;
    if (plan.usesFistf()) writeFistfRow(t, *plan.fistfRow, profile_.heat.firstRound);
    writeComposition(t, plan.composition);
    t.qualifiedPerGroup = 2;
    clearHeat(t, profile_.heat.firstRound, plan.usesFistf());

    label("etcnumerogirone").setCaption("1");
    label("etcnumgir").setCaption(std::to_string(t.groupCount));
    const std::vector<std::string> ranked = rankedNames();
    const std::array<Band, 3> bands = bandLayout(t.playerCount, t.groupCount);
    for (int b = 1; b <= 3; ++b)
        fillList(*this, "lstElenco" + std::to_string(b), bandMembers(ranked, bands[b - 1]));
    // Selecting the option runs its handler, which tells the director and stores the count.
    if (plan.composition.qualifiedPerGroup == 1) option("Option1").setValue(true);
}

void GroupsOf3Window::drawHeat() {
    auto& t = tournament();
    const Composition composition{t.groupCount, t.groupsOf3Count, t.groupsOf4Count, t.qualifiedPerGroup};
    const std::vector<std::string> ranked = rankedNames();
    if (profile_.manualCreation && t.manualGroupsFlag == 1) {
        if (t.groupsOf4Count > 0) prepareGroupsOf4Window(false);
        return;
    }
    SeedOption seeds = SeedOption::SeedNumberIsGroupNumber;
    if (Form* general = ctx().forms.find(profile_.seedOptionWindow))
        if (auto* drawSeeds = dynamic_cast<OptionButton*>(general->find("Option11"));
            drawSeeds && drawSeeds->value())
            seeds = SeedOption::DrawSeeds;
    // One seed per draw: reseeding before every pick with an unchanged clock would repeat the pick.
    forms::RandomSource& random = app().random();
    random.seed(app().clock().highResolutionTicks());
    const std::vector<SlotNames> groups = memberNames(
        drawGroups(t.playerCount, composition, seeds, [&random] { return random.next(); }), ranked);
    writeGroups(t, groups, composition);
    const auto lists = refereeLists(groups, composition, ranked);
    for (int m = 1; m <= 3; ++m)
        fillList(*this, "cmbarbitro" + std::to_string(m), lists[m - 1]);
    if (t.groupsOf4Count == 0)
        writeReferees(t, defaultReferees(groups, composition));
    else
        prepareGroupsOf4Window(true);
    showGroup(1);
}

void GroupsOf3Window::prepareGroupsOf4Window(bool fillReferees) {
    if (!ctx().forms.isRegistered(profile_.groupsOf4Window)) return;
    Form* other = nullptr;
    {
        LoadingGuard guard(ctx().state);
        other = &ctx().forms.load(profile_.groupsOf4Window);
    }
    const std::vector<std::string> ranked = rankedNames();
    if (fillReferees) {
        for (int m = 1; m <= 6; ++m)
            fillList(*other, "cmbarbitro" + std::to_string(m), ranked);
        return;
    }
    const auto& t = tournament();
    const std::array<Band, 3> bands = bandLayout(t.playerCount, t.groupCount);
    for (int b = 1; b <= 3; ++b)
        fillList(*other, "lstElenco" + std::to_string(b), bandMembers(ranked, bands[b - 1]));
}

void GroupsOf3Window::onUnload() {
    auto& t = tournament();
    t.clearGroupData();
    if (profile_.generalDataWindow.empty()) {
        if (Form* frame = ctx().forms.frame()) {
            auto& entry = frame->menu(app::windowMenuEntry(profile_.activation.tournament));
            entry.setChecked(false);
            entry.setVisible(false);
        }
        t.currentWindow = state::code(state::ConsolationStageWindow::None);
    } else if (ctx().forms.isRegistered(profile_.generalDataWindow)) {
        ctx().forms.show(profile_.generalDataWindow);
    }
}

// ---- The page ----

int GroupsOf3Window::shownGroup() const {
    return static_cast<int>(state::leadingNumber(label("etcnumerogirone").caption()));
}

void GroupsOf3Window::showGroup(int g) {
    auto& t = tournament();
    screenBusy_ = true;
    label("etcnumerogirone").setCaption(std::to_string(g));
    for (int s = 1; s <= 3; ++s)
        label("etc" + std::to_string(s)).setCaption(t.groupMemberNames(s, g).text());
    for (int m = 1; m <= 3; ++m) {
        const MatchSides sides = storedMatchSides(t, g, m);
        label(matchLabelName(m, 1)).setCaption(sides.side1Name);
        label(matchLabelName(m, 2)).setCaption(sides.side2Name);
    }
    bool boxChanged = false;
    for (int m = 1; m <= 3; ++m)
        for (int side = 1; side <= 2; ++side)
            boxChanged |= textBox(scoreBoxName(m, side)).setText(t.groupScores(scoreCell(m, side), g).text());
    for (int m = 1; m <= 3; ++m)
        comboBox("cmbarbitro" + std::to_string(m)).setText(t.groupReferees(m, g).text());
    if (!boxChanged) recomputeStandings();
    markSameClub();
    screenBusy_ = false;
}

void GroupsOf3Window::receiveGroup(int group, int focusMatch) {
    label("etcnumgir").setCaption(std::to_string(tournament().groupCount));
    showGroup(group);
    if (focusMatch > 0)
        focusScore(focusMatch);
    else
        focusFirstEmptyScore();
}

void GroupsOf3Window::goForward() {
    const auto& t = tournament();
    const int g = shownGroup();
    if (t.groupsOf4Count != 0 && g == t.groupsOf3Count) {
        handOverToGroupsOf4(g + 1, 0);
        return;
    }
    if (g < 1 || g >= t.groupsOf3Count) return;
    showGroup(g + 1);
    focusFirstEmptyScore();
}

void GroupsOf3Window::goBack() {
    const int g = shownGroup();
    if (g <= 1) return;
    showGroup(g - 1);
    focusFirstEmptyScore();
}

void GroupsOf3Window::handOverToGroupsOf4(int group, int focusMatch) {
    if (!ctx().forms.isRegistered(profile_.groupsOf4Window)) return;
    Form* other = nullptr;
    {
        LoadingGuard guard(ctx().state);
        other = &ctx().forms.show(profile_.groupsOf4Window);
    }
    if (auto* link = dynamic_cast<GroupPageLink*>(other)) link->receiveGroup(group, focusMatch);
}

void GroupsOf3Window::focusScore(int match) {
    setFocus(textBox(scoreBoxName(match, 1)));
}

void GroupsOf3Window::focusFirstEmptyScore() {
    for (int m = 1; m <= 3; ++m) {
        if (textBox(scoreBoxName(m, 1)).text().empty()) {
            focusScore(m);
            return;
        }
    }
}

void GroupsOf3Window::markSameClub() {
    const auto& list = ctx().state.tournament(profile_.clubsFrom);
    const std::vector<std::string> names = cellTexts(list.playerNames, list.playerCount);
    const std::vector<std::string> clubs = cellTexts(list.playerClubs, list.playerCount);
    std::vector<std::string> squares;
    for (int s = 1; s <= 3; ++s)
        squares.push_back(label("etc" + std::to_string(s)).caption());
    const std::vector<bool> marks = sameClubMarks(squares, names, clubs);
    for (int s = 1; s <= 3; ++s)
        label("etc" + std::to_string(s)).setBackColor(marks[s - 1] ? colors::Orange : colors::ButtonFace);
}

// ---- Scores and standings ----

void GroupsOf3Window::onScoreChanged(int match, int side) {
    const int g = shownGroup();
    if (g < 1) return;
    auto& t = tournament();
    const std::string typed = textBox(scoreBoxName(match, side)).text();
    t.groupScores(scoreCell(match, side), g) = typed;
    recomputeStandings();
}

void GroupsOf3Window::recomputeStandings() {
    const int g = shownGroup();
    if (g < 1) return;
    auto& t = tournament();
    const Standings standings = computeStandings(standingsInput(t, g, 3, checkBox("Check1").checked()));
    storeStandings(t, g, standings);
    showStandings(standings);
}

void GroupsOf3Window::showStandings(const Standings& standings) {
    const auto& t = tournament();
    const int g = shownGroup();
    for (int p = 1; p <= 3; ++p) {
        const std::string row = std::to_string(p);
        const int slot = standings.slotAt(p);
        const SlotStatistics& st = standings.statisticsOf(slot);
        label("etcclass" + row).setCaption(t.groupMemberNames(slot, g).text());
        const std::array<long, 7> values{st.points, st.matchesPlayed, st.wins,        st.draws,
                                         st.losses, st.goalsFor,      st.goalsAgainst};
        for (std::size_t c = 0; c < kStandingsColumns.size(); ++c)
            label(kStandingsColumns[c].prefix + row).setCaption(std::to_string(values[c]));
    }
}

} // namespace korvel::groups3

/*
 * Window where the user types the predefined pairing table for the Open final stage. Each match
 * has four two-character boxes, a source and a number for each side, laid out for the 32nd finals
 * through the semifinals. onLoad derives sizes_ from the group count and qualifiers, writes each
 * round's match count, disables boxes past it, and fills the rest from the stored definition or
 * default pairings. Each edit is judged at once by judgeSource or judgeNumber. save reads the
 * boxes back, checks them again as a whole, and stores them. Every step depends on sizes_, so
 * onLoad must run first.
 */
#include "knockout/pages/final_stage_definition_window.h"

#include <algorithm>
#include <memory>

#include "knockout/bracket_state.h"
#include "knockout/final_stage_definition_printout.h"

namespace korvel::knockout {

using forms::Alignment;
using forms::CommandButton;
using forms::Label;
using forms::TextBox;
using state::FinalStageDefinition;
using state::TournamentId;

namespace {

// Layout in the form's units: row height, top of the first match row, width of the number label
// and of each box.
constexpr int kRowHeight = 255;
constexpr int kRowsTop = 1230;
constexpr int kNumberWidth = 300;
constexpr int kBoxWidth = 360;
// Left offsets of the four boxes within a row; the wider step before the third box separates side
// 1 from side 2.
constexpr std::array<int, 4> kBoxOffsets{300, 660, 1080, 1440};
constexpr forms::Color kHeadingColour = 0x00FF8080;

const char* const kHelpText =
    "Every match is defined with four squares, two for each player: in the first square you have to insert "
    "the number of group from which come the player, in the second the position in the final standings."
    " For example 1 2 - 2 1 means that the match is between the second of the first group against the "
    "first of the second group."
    " If, for example, the match is in 8th and a player come from first match of 16th you need to indicate "
    "S 1."
    " If the match is in Quarter and a player come from second match of 8th you need to indicate O 2 (where "
    "O is the letter and not zero). And so on.";

// The round's part of the control names: txt321 .. txt21, the number of its matches when full.
std::string stem(Level level) {
    // For example the 16th finals give "16", so their third box is "txt163"; the semifinals give
    // "txt21" to "txt24".
    return std::to_string(fullMatchCount(level));
}

std::string boxName(Level level, int column) {
    return "txt" + stem(level) + std::to_string(column);
}

struct Place {
    int left = 0;
    int top = 0;
};

// What the window shows of each round, by levelIndex.
struct RoundLook {
    const char* heading;
    Place headingPlace;
    const char* sourceHint; // after "Insert the name of group from which the player comes"
    const char* numberHint; // after "Insert the position of the player in the group of the preliminary heat"
};

// The 32nd finals take two columns of sixteen rows; the 8th finals, quarter-finals and semifinals share
// the fourth column.
const RoundLook& lookOf(Level level) {
    // One entry per defined level, from the 32nd finals to the semifinals in levelIndex order.
    static const RoundLook looks[kDefinedLevelCount] = {
        {"32th Finals", {120, 960}, ".", "."},
        {"16th finals",
         {4320, 960},
         ", or insert T if the player come from 32th.",
         ", or the number of match of 32th from which he comes."},
        {"8th finals",
         {6480, 960},
         ", or insert S if the player come from 16th.",
         ", or the number of match of 16th from which he comes."},
        {"Quarter finals",
         {6480, 3390},
         ", or insert O if the player come from 8th.",
         ", or the number of match of 8th from which he comes."},
        {"Semifinals",
         {6480, 4800},
         ", or insert Q if the player come from Quarter.",
         ", or the number of match of Quarter from which he comes."},
    };
    return looks[levelIndex(level)];
}

Place rowPlace(Level level, int match) {
    const Place heading = lookOf(level).headingPlace;
    // 32nd-finals matches 1-16 fill the left column and 17-32 the next. Match 20: left 2160, top
    // 1230 + 255*3 = 1995.
    if (level == Level::ThirtySecondFinal)
        return {match <= 16 ? 120 : 2160, kRowsTop + kRowHeight * ((match - 1) % 16)};
    // Rows start 270 below the round's heading, the same gap as for the 32nd finals. Quarter-final
    // match 2: top 3390 + 270 + 255 = 3915.
    return {heading.left, heading.top + (kRowsTop - 960) + kRowHeight * (match - 1)};
}

std::string boxHint(Level level, int column) {
    return isSourceColumn(column)
               ? std::string("Insert the name of group from which the player comes") +
                     lookOf(level).sourceHint
               : std::string("Insert the position of the player in the group of the preliminary heat") +
                     lookOf(level).numberHint;
}

// Digits and Backspace everywhere; a source box from the 16th finals on also takes its round's letter.
bool keyAccepted(Level level, int column, int key) {
    if ((key >= '0' && key <= '9') || key == forms::keys::Backspace) return true;
    if (!isSourceColumn(column)) return false;
    // The 32nd finals have no earlier round, so their source boxes take digits only.
    const auto previous = previousLevel(level);
    if (!previous) return false;
    // For example an 8th-finals source box accepts 'S' or 's'. The lower case is turned into a
    // capital later, in onBoxChanged.
    const char letter = roundLetter(*previous)[0];
    return key == letter || key == letter - 'A' + 'a';
}

} // namespace

bool showFinalStagePredefinition(app::Context& ctx, TournamentId tournament) {
    const char* window = app::windowsOf(tournament).predefinition;
    // False when the tournament names no predefinition window or that window is not registered.
    if (!*window || !ctx.forms.isRegistered(window)) return false;
    ctx.forms.show(window);
    return true;
}

void registerFinalStageDefinitionWindow(app::Context& ctx) {
    // The factory keeps ctx by reference, so the context must outlive the registration.
    ctx.forms.registerForm(app::kOpenWindows.predefinition, [&ctx](forms::Application&) {
        return std::make_unique<FinalStageDefinitionWindow>(ctx);
    });
}

FinalStageDefinitionWindow::FinalStageDefinitionWindow(app::Context& ctx)
    : app::TournamentWindow(ctx, app::kOpenWindows.predefinition,
                            {TournamentId::Open, false, std::nullopt, std::nullopt, false}) {
    setCaption("Preventive definition of Final Stage Open Tournament");
    setRect({0, 0, 11880, 6300});
    buildControls();
}

// ---- Layout ----

void FinalStageDefinitionWindow::buildControls() {
    auto& help = add<Label>("etc1");
    help.move(120, 60, 11640, 840);
    // Built in level order, which sets each round's tab range.
    for (Level level : kDefinedLevels)
        buildRound(level);
    struct Rule {
        int x1, y1, x2, y2;
    };
    // Vertical rules beside the 32nd-finals and 16th-finals columns, and horizontal rules 60 above
    // the quarter-final and semifinal headings.
    const Rule rules[] = {
        {4200, 960, 4200, 5400}, {6390, 960, 6390, 5400}, {6480, 3330, 8400, 3330}, {6480, 4740, 8400, 4740}};
    for (std::size_t i = 0; i < std::size(rules); ++i)
        add<forms::Line>("Line" + std::to_string(i + 1))
            .setEnds(rules[i].x1, rules[i].y1, rules[i].x2, rules[i].y2);
    buildButtons();
}

void FinalStageDefinitionWindow::buildRound(Level level) {
    const Place heading = lookOf(level).headingPlace;
    auto& title = add<Label>("Label" + stem(level));
    // The 32nd-finals heading spans both of its columns.
    title.move(heading.left, heading.top, level == Level::ThirtySecondFinal ? 3940 : 1900, kRowHeight);
    title.setCaption(lookOf(level).heading);
    title.setBackColor(kHeadingColour);
    title.setFontBold(true);
    title.setAlignment(Alignment::Center);
    // Each level gets 200 tab stops, above the 128 its largest round needs. Example: 16th finals,
    // match 3, box 2 gives 300 + 8 + 2 = 310.
    const int base = 100 + 200 * levelIndex(level);
    for (int m = 1; m <= fullMatchCount(level); ++m) {
        const Place row = rowPlace(level, m);
        // Row controls form control arrays indexed from 0, so match m is index m - 1.
        auto& number = add<Label>("etcnum" + stem(level), m - 1);
        number.move(row.left, row.top, kNumberWidth - 60, kRowHeight);
        number.setCaption(std::to_string(m));
        number.setAlignment(Alignment::Right);
        for (int c = 1; c <= 4; ++c) {
            auto& box = add<TextBox>(boxName(level, c), m - 1);
            box.move(row.left + kBoxOffsets[c - 1], row.top, kBoxWidth, kRowHeight);
            box.setMaxLength(2);
            box.setTabIndex(base + 4 * (m - 1) + c);
            wireBox(level, m, c);
        }
    }
}

void FinalStageDefinitionWindow::buildButtons() {
    struct Command {
        const char* name;
        const char* caption;
        const char* hint;
    };
    const Command commands[] = {
        {"Command1", "Save definition and return to groups",
         "If you press this button the program will save in memory the definition of the final stage. After "
         "you cannot use the draws or other for defining the matches."},
        {"Command2", "Cancel modify and return to groups",
         "If you press this button you cancel the definition of the final stage. After you can use the draw "
         "for defining the matches."},
        {"Command3", "Print definition of Final Stage", "Print the definition of the final stage."}};
    int top = kRowsTop;
    for (const Command& c : commands) {
        auto& button = add<CommandButton>(c.name);
        button.move(8760, top, 2900, 735);
        button.setCaption(c.caption);
        const std::string hint = c.hint;
        // The hint is copied into the handler, so it outlives this loop.
        button.onMouseMove = [this, hint] { ctx().hint(hint); };
        top += 870;
    }
    button("Command1").onClick = [this] { save(); };
    button("Command2").onClick = [this] { cancel(); };
    button("Command3").onClick = [this] { print(); };
}

void FinalStageDefinitionWindow::wireBox(Level level, int match, int column) {
    TextBox& b = box(level, match, column);
    b.onKeyPress = [level, column](int& key) {
        // Setting key to 0 drops the keystroke.
        if (!keyAccepted(level, column, key)) key = 0;
    };
    b.onChange = [this, level, match, column] { onBoxChanged(level, match, column); };
    b.onKeyDown = [this, level, match, column](int& key, int) { onKeyDown(level, match, column, key); };
    const std::string hint = boxHint(level, column);
    // The handler keeps a reference to the box, which lives as long as the window's controls.
    b.onGotFocus = [this, &b, hint] {
        ctx().hint(hint);
        b.selectAll();
    };
}

TextBox& FinalStageDefinitionWindow::box(Level level, int match, int column) const {
    return textBox(boxName(level, column), match - 1);
}

// ---- Set-up ----

void FinalStageDefinitionWindow::onLoad() {
    auto& t = tournament();
    label("etc1").setCaption(kHelpText);
    // The group count is clamped to 0..maxGroups before the round sizes are derived.
    sizes_ = definitionSizes(std::clamp(t.groupCount, 0, t.capacity.maxGroups), t.qualifiedPerGroup);
    // The stored finalist count changes only when the sizes give a positive one.
    if (sizes_.finalists > 0) t.finalStagePlayerCount = sizes_.finalists;
    for (Level level : kDefinedLevels) {
        *matchCountCell(t, level) = sizes_.count(level);
        // Rows past the round's match count are disabled, so only playable matches can be typed.
        for (int m = sizes_.count(level) + 1; m <= fullMatchCount(level); ++m)
            for (int c = 1; c <= 4; ++c)
                box(level, m, c).setEnabled(false);
    }
    // With no definition the default pairings are shown; otherwise the stored table is shown.
    if (t.finalStageDefinition == FinalStageDefinition::None)
        showRounds(defaultPairings(sizes_));
    else
        showRounds(readDefinition(t, sizes_));
}

// Box by box, so that each is judged as it is written.
void FinalStageDefinitionWindow::showRounds(const DefinitionRounds& rounds) {
    for (Level level : kDefinedLevels) {
        const DefinitionRound& round = rounds[levelIndex(level)];
        // Bounded by both the round's size and the rows supplied.
        const int count = std::min(sizes_.count(level), static_cast<int>(round.size()));
        for (int m = 1; m <= count; ++m)
            for (int c = 1; c <= 4; ++c)
                box(level, m, c).setText(column(round[m - 1], c));
    }
}

// Reads only rows within each round's count; a round with count 0 stays empty.
DefinitionRounds FinalStageDefinitionWindow::shownRounds() const {
    DefinitionRounds rounds;
    for (Level level : kDefinedLevels)
        for (int m = 1; m <= sizes_.count(level); ++m) {
            PairingSides row;
            for (int c = 1; c <= 4; ++c)
                column(row, c) = box(level, m, c).text();
            rounds[levelIndex(level)].push_back(row);
        }
    return rounds;
}

// ---- Editing ----

void FinalStageDefinitionWindow::onBoxChanged(Level level, int match, int c) {
    TextBox& changed = box(level, match, c);
    // A number box is judged together with the source box just to its left, since what a number
    // may be depends on that source.
    const BoxJudgement judgement =
        isSourceColumn(c) ? judgeSource(sizes_, level, changed.text())
                          : judgeNumber(sizes_, level, box(level, match, c - 1).text(), changed.text());
    switch (judgement.outcome) {
    case BoxJudgement::Outcome::Stays:
        return;
    case BoxJudgement::Outcome::Capitalise: {
        std::string capital = changed.text();
        for (char& ch : capital)
            ch = static_cast<char>(ch - 'a' + 'A');
        changed.setText(capital); // judged again as its own change
        return;
    }
    case BoxJudgement::Outcome::Refused:
        ctx().attention(std::string(judgement.message));
        // Clearing the box raises onChange again, now with empty text.
        changed.setText("");
        return;
    }
}

void FinalStageDefinitionWindow::onKeyDown(Level level, int match, int c, int keyCode) {
    const int count = sizes_.count(level);
    switch (keyCode) {
    case forms::keys::Enter:
        // Enter moves right, then to the next match's first box, then to the first box of the next
        // round. The final has no boxes, so from the semifinals it stays put.
        if (c < 4) {
            focusBox(level, match, c + 1);
        } else if (match < count) {
            focusBox(level, match + 1, 1);
        } else if (auto next = nextLevel(level); next && *next != Level::Final) {
            focusBox(*next, 1, 1);
        }
        return;
    case forms::keys::Down:
        // Up and Down stay within the round's enabled rows.
        if (match < count) focusBox(level, match + 1, c);
        return;
    case forms::keys::Up:
        if (match > 1) focusBox(level, match - 1, c);
        return;
    default:
        return;
    }
}

void FinalStageDefinitionWindow::focusBox(Level level, int match, int c) {
    setFocus(box(level, match, c));
}

// ---- Save, cancel and print ----

void FinalStageDefinitionWindow::save() {
    auto& t = tournament();
    // A FISTF-guideline definition is never overwritten from here; the window only reminds the
    // user and closes.
    if (t.finalStageDefinition == FinalStageDefinition::FistfGuidelines) {
        ctx().attention(std::string(kFistfSaveReminder));
        close();
        return;
    }
    const DefinitionRounds rounds = shownRounds();
    // An incomplete round is reported before any box is judged.
    if (auto incomplete = firstIncompleteRound(sizes_, rounds)) {
        ctx().attention(std::string(incompleteMessage(*incomplete)));
        return;
    }
    // A number judged before its source box changed is judged again here.
    if (auto refused = firstRefusedBox(sizes_, rounds)) {
        ctx().attention(std::string(refused->message));
        TextBox& bad = box(refused->level, refused->match, refused->column);
        bad.setText("");
        setFocus(bad);
        return;
    }
    // Stored first, then marked user-defined, so the mark always covers a stored table.
    storeDefinition(t, sizes_, rounds);
    t.finalStageDefinition = FinalStageDefinition::UserDefined;
    close();
}

void FinalStageDefinitionWindow::cancel() {
    auto& t = tournament();
    if (t.finalStageDefinition == FinalStageDefinition::FistfGuidelines) {
        ctx().forms.msgBox(std::string(kFistfCancelRefusal), forms::Buttons::OK, "");
        close();
        return;
    }
    // Confirmation is asked only for a user-defined table; any answer but Yes keeps the window
    // open.
    if (t.finalStageDefinition == FinalStageDefinition::UserDefined &&
        ctx().forms.msgBox(std::string(kCancelQuestion), forms::Buttons::YesNo, std::string(kCancelTitle)) !=
            forms::Answer::Yes)
        return;
    // Cleared even when no definition was set.
    clearDefinition(t, sizes_);
    t.finalStageDefinition = FinalStageDefinition::None;
    close();
}

void FinalStageDefinitionWindow::print() {
    app::PrinterSurface printer(ctx().forms.printer());
    // Prints what the boxes show now, unsaved edits included.
    if (!printDefinition(printer, sizes_, shownRounds(), tournament()))
        ctx().attention("The printer did not print the definition of the final stage.");
}

void FinalStageDefinitionWindow::close() {
    // Unloads this window by its own name.
    ctx().forms.unload(name());
}

} // namespace korvel::knockout

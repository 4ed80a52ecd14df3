/*
 * Builds and runs the general-data window that the Open and Veteran tournaments share. A profile
 * from open() or veteran() supplies its captions, menu entry, option flags and height, and the
 * constructor lays out the list, entry, order and other frames from it. Save and Cancel each copy
 * the stored competitors, change the copy and hand it to listChanged, which stores it, recounts,
 * refills the list and marks it unsaved. Both refuse while a stage of the tournament runs. Each
 * list line carries its competitor's entry plus one as item data, which recallCompetitor reads
 * back to fill the entry boxes.
 */
#include "registration/pages/general_data_window.h"

#include "app/window_catalogue.h"
#include "forms/application.h"

namespace korvel::registration {

using forms::CommandButton;
using forms::Frame;
using forms::Label;
using forms::OptionButton;
using forms::TextBox;
using state::TournamentFormula;
using state::TournamentId;

// The first four flags are set: imgfsin is disabled, and all formulas, manual creation and the
// Consolation frame are offered. fistfFollowsFormula is false, and the window height is 7815.
GeneralDataProfile GeneralDataProfile::open() {
    return {TournamentId::Open,
            app::kOpenWindows.generalData,
            "General data Open Tournament",
            "List of competitors Open Tournament",
            "Seeds - Number groups",
            "You haven't saved the list of players. Are you sure you want to exit?",
            "Exit confirmation",
            "mnucoord",
            true,
            true,
            true,
            true,
            false,
            7815};
}

// The Veteran profile reverses the Open one: none of the four options, but fistfFollowsFormula
// set, so a fresh onLoad records groups of 3 as the formula. Its exit question and title are in
// Italian.
GeneralDataProfile GeneralDataProfile::veteran() {
    return {TournamentId::Veteran,
            app::kVeteranWindows.generalData,
            "General data Veteran Tournament",
            "List of competitors Veteran Tournament",
            "Seeds - Number group",
            "Le modifiche effettuate all'elenco dei giocatori non sono state salvate. Vuoi uscire lo stesso?",
            "Conferma di uscita",
            "mnuveteran",
            false,
            false,
            false,
            false,
            true,
            7395};
}

namespace {

// The tournament comes from the profile, with the competitor-list kind and the GeneralData
// stage-window code. The two flags are passed as shown.
app::ActivationProfile activationOf(const GeneralDataProfile& p) {
    return {p.tournament, false, state::TournamentKind::CompetitorList,
            state::code(state::StageWindow::GeneralData), true};
}

// Index i is the option for ListOrder value i, so listOrder and selectListOrder convert by
// casting. buildOrderFrame's captions follow the same order: Ranking, Name, Club, Insertion order.
const char* const orderOptions[] = {"Option5", "Option6", "Option7", "Option8"}; // by ListOrder

} // namespace

// The base is built from the parameter's name before profile_ takes the profile, because base
// classes are initialised before members. Every control must exist before orderTabs names it.
GeneralDataWindow::GeneralDataWindow(app::Context& ctx, GeneralDataProfile profile)
    : app::TournamentWindow(ctx, profile.name, activationOf(profile)), profile_(std::move(profile)) {
    setCaption(profile_.caption);
    // The width is fixed at 11880; only the height differs between the two profiles.
    setRect({0, 0, 11880, profile_.height});
    buildList();
    buildEntryFrame();
    buildOrderFrame();
    buildFormulaFrame();
    buildOptionFrames();
    buildButtons();
    // The entry of a competitor first: a name typed as the window comes up goes into its box.
    orderTabs({"txtnome", "txtsquadra", "txtrank", "Command1", "Command2", "Command5"});
}

// The hint is captured by value, so it lives with the handler. An empty hint clears the status
// hint as the mouse crosses the list or a frame.
void GeneralDataWindow::hoverHint(forms::Control& c, const std::string& hint) {
    c.onMouseMove = [this, hint] { ctx().hint(hint); };
}

void GeneralDataWindow::buildList() {
    auto& heading = add<Label>("Label1");
    heading.move(240, 120, 5175, 240);
    heading.setCaption(profile_.heading);
    auto& list = add<forms::ListBox>("lstElenco");
    list.move(240, 360, 5175, 6300);
    // refillCompetitorList writes the item data at the index addItem returns rather than at the
    // loop index, since a sorted list may place the item elsewhere.
    list.setSorted(true);
    list.onClick = [this] { recallCompetitor(); };
    hoverHint(list, "");
    auto& total = add<Label>("Label5");
    total.move(240, 6840, 1815, 255);
    total.setCaption("Total number of players");
    auto& count = add<Label>("etcnumero");
    count.move(2160, 6840, 735, 255);
    count.setBorderStyle(1);
    // It reads "0" until showPlayerCount writes the tournament's playerCount.
    count.setCaption("0");
}

// up, down and enter name the control that Up, Down and Enter send focus to, and an empty name
// leaves that key to the box. For txtnome, Up stays in the box while Down and Enter go to
// txtsquadra.
void GeneralDataWindow::wireEntryBox(const std::string& name, const std::string& hint, const std::string& up,
                                     const std::string& down, const std::string& enter) {
    auto& box = textBox(name);
    box.onGotFocus = [this, &box, hint] {
        ctx().hint(hint);
        box.selectAll();
    };
    box.onLostFocus = [this] { ctx().hint(""); };
    box.onKeyDown = [this, up, down, enter](int& keyCode, int) {
        std::string target;
        if (keyCode == forms::keys::Up) target = up;
        if (keyCode == forms::keys::Down) target = down;
        if (keyCode == forms::keys::Enter) target = enter;
        if (target.empty()) return;
        setFocus(control(target));
        keyCode = 0; // the key has done its work: nothing reaches the box's key filter
    };
}

void GeneralDataWindow::buildEntryFrame() {
    auto& frame = add<Frame>("Frame1");
    frame.move(5640, 120, 5895, 1815);
    frame.setCaption("Insertion new player");
    hoverHint(frame, "");
    struct Entry {
        const char* label;
        const char* caption;
        const char* box;
        int top;
        int width;
    };
    // The ranking box is narrower (855) than the name and club boxes (3255), to fit its
    // four-character limit.
    const Entry entries[] = {{"Label2", "Name", "txtnome", 240, 3255},
                             {"Label3", "Club of the player", "txtsquadra", 600, 3255},
                             {"Label4", "Number of ranking", "txtrank", 960, 855}};
    for (const Entry& e : entries) {
        auto& label = add<Label>(e.label, -1, &frame);
        label.move(120, e.top, 1695, 255);
        label.setCaption(e.caption);
        auto& box = add<TextBox>(e.box, -1, &frame);
        box.move(1920, e.top, e.width, 285);
    }
    // At most 30 characters for name and club and 4 for the ranking, so the largest ranking is
    // 9999, the value the hint suggests for unranked players.
    textBox("txtnome").setMaxLength(30);
    textBox("txtsquadra").setMaxLength(30);
    textBox("txtrank").setMaxLength(4);
    wireEntryBox("txtnome", "Write the name of the competitor.", "", "txtsquadra", "txtsquadra");
    wireEntryBox("txtsquadra", "Write the name of the club in which the player plays.", "txtnome", "txtrank",
                 "txtrank");
    wireEntryBox(
        "txtrank",
        "Insert the number of ranking of the competitor. If without ranking insert an high number, for "
        "example 9999.",
        "txtsquadra", "", "Command2");
    // Only digits and Backspace get through. Any other character is zeroed, so the box drops it,
    // and a beep sounds.
    textBox("txtrank").onKeyPress = [this](int& ascii) {
        if ((ascii >= '0' && ascii <= '9') || ascii == forms::keys::Backspace) return;
        ascii = 0;
        ctx().forms.beep();
    };

    struct Button {
        const char* name;
        const char* caption;
        int left;
        const char* hint;
    };
    // All three buttons sit on one row inside the frame, at lefts 120, 2040 and 3960, each 1815
    // wide.
    const Button buttons[] = {
        {"Command1", "New", 120,
         "The pressure of this button cancels the three Textboxes above, for inserting a new player."},
        {"Command2", "Save", 2040, "The pressure of this button inserts the current player in the list."},
        {"Command5", "Cancel", 3960,
         "The pressure of this button cancel from the list the player current, showed in the textbox."}};
    for (const Button& b : buttons) {
        auto& button = add<CommandButton>(b.name, -1, &frame);
        button.move(b.left, 1320, 1815, 375);
        button.setCaption(b.caption);
        hoverHint(button, b.hint);
    }
    button("Command1").onClick = [this] { clearEntryBoxes(); };
    button("Command2").onClick = [this] { saveCompetitor(); };
    button("Command5").onClick = [this] { cancelCompetitor(); };
}

// The four options sit 1440 apart, at lefts 120, 1560, 3000 and 4440. Option5 (Ranking) starts
// selected, and any option's click refills the list, which also records the order in the
// tournament.
void GeneralDataWindow::buildOrderFrame() {
    auto& frame = add<Frame>("Frame3");
    frame.move(5640, 2040, 5895, 855);
    frame.setCaption("The list is set in order to");
    hoverHint(frame, "");
    const char* captions[] = {"Ranking", "Name", "Club", "Insertion order"};
    for (int i = 0; i < 4; ++i) {
        auto& option = add<OptionButton>(orderOptions[i], -1, &frame);
        option.move(120 + i * 1440, 360, 1335, 255);
        option.setCaption(captions[i]);
    }
    option("Option5").setValue(true);
    for (const char* name : orderOptions)
        option(name).onClick = [this] { refillCompetitorList(); };
}

void GeneralDataWindow::onLoad() {
    auto& st = ctx().state;
    // While loadingFlag is 1 the tournament state is left as it stands: nothing is emptied or
    // reset.
    if (st.loadingFlag == 1) return;
    auto& t = tournament();
    // A list emptied under a tournament in progress would leave its groups holding players it no longer has.
    // The window comes up showing that tournament's choices, which the next stage follows after File Close.
    if (tournamentRunning()) {
        showPlayerCount();
        refillCompetitorList();
        showTournamentChoices(t, ChoiceHandlers::HeldBack);
        return;
    }
    // A fresh load clears the unsaved mark, stores an empty list and shows the count. It then sets
    // the FISTF guidelines as the final-stage definition and, for a profile with
    // fistfFollowsFormula, groups of 3 as the formula.
    t.playerListUnsaved = 0;
    storeCompetitors(t, {});
    showPlayerCount();
    t.finalStageDefinition = state::FinalStageDefinition::FistfGuidelines;
    if (profile_.fistfFollowsFormula) t.tournamentFormula = TournamentFormula::GroupsOf3;
}

// The base activation runs first. Then the profile's tournament menu entry and, where the profile
// says so, imgfsin are disabled; with no frame form, nothing is touched. onUnload re-enables both.
void GeneralDataWindow::onActivate() {
    app::TournamentWindow::onActivate();
    if (forms::Form* frame = ctx().forms.frame()) {
        frame->menu(profile_.tournamentMenuEntry).setEnabled(false);
        if (profile_.disablesToolbarImage) frame->control("imgfsin").setEnabled(false);
    }
}

// The window's own menu entry is unticked and hidden, and what onActivate disabled is enabled
// again. The tournament then records GeneralData as its current window.
void GeneralDataWindow::onUnload() {
    if (forms::Form* frame = ctx().forms.frame()) {
        auto& entry = frame->menu(app::windowMenuEntry(profile_.tournament));
        entry.setChecked(false);
        entry.setVisible(false);
        frame->menu(profile_.tournamentMenuEntry).setEnabled(true);
        if (profile_.disablesToolbarImage) frame->control("imgfsin").setEnabled(true);
    }
    tournament().currentWindow = state::code(state::StageWindow::GeneralData);
}

// The first selected option decides the order. If none is selected, the order falls back to
// Ranking.
ListOrder GeneralDataWindow::listOrder() const {
    for (int i = 0; i < 4; ++i)
        if (option(orderOptions[i]).value()) return static_cast<ListOrder>(i);
    return ListOrder::Ranking;
}

// Setting an option that is already selected would not fire its click handler, so in that case the
// list is refilled directly.
void GeneralDataWindow::selectListOrder(ListOrder order) {
    auto& chosen = option(orderOptions[static_cast<int>(order)]);
    if (chosen.value())
        refillCompetitorList();
    else
        chosen.setValue(true);
}

// The order is stored first, as an int, in the tournament. Item data is entry + 1: entry 0 becomes
// 1, which recallCompetitor accepts in 1..playerCount and uses straight as the index into
// playerNames.
void GeneralDataWindow::refillCompetitorList() {
    tournament().listOrder = static_cast<int>(listOrder());
    auto& list = listBox("lstElenco");
    list.clear();
    const auto items = listItems(competitors(tournament()), listOrder());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int at = list.addItem(items[i].text, static_cast<int>(i));
        list.setItemData(at, items[i].entry + 1);
    }
}

void GeneralDataWindow::showPlayerCount() {
    label("etcnumero").setCaption(std::to_string(tournament().playerCount));
}

void GeneralDataWindow::clearEntryBoxes() {
    for (const char* name : {"txtnome", "txtsquadra", "txtrank"})
        textBox(name).setText("");
    setFocus(textBox("txtnome"));
}

// The list is stored before the count and the refill, which read it back. The unsaved mark of 1 is
// what makes exitWindow ask before closing.
void GeneralDataWindow::listChanged(const std::vector<Competitor>& list) {
    auto& t = tournament();
    storeCompetitors(t, list);
    showPlayerCount();
    refillCompetitorList();
    t.playerListUnsaved = 1;
    clearEntryBoxes();
}

bool GeneralDataWindow::refusedWhileTournamentRuns() {
    // Every file keeps the number of players and its reader takes the shape of the stage from it: a list
    // changed under a running stage would save a tournament that opens as another one, or not at all.
    if (!tournamentRunning()) return false;
    ctx().attention(
        "The tournament is in progress. Close the tournament before changing its list of players.");
    return true;
}

// An empty name is refused before saveRefusal runs. A non-empty text from saveRefusal, checked
// against the list and maxPlayers, is shown as the refusal, and only otherwise is the candidate
// appended. The ranking text goes in as typed and may be empty.
void GeneralDataWindow::saveCompetitor() {
    if (refusedWhileTournamentRuns()) return;
    auto& t = tournament();
    const Competitor candidate{textBox("txtnome").text(), textBox("txtsquadra").text(),
                               textBox("txtrank").text()};
    if (candidate.name.empty()) {
        ctx().attention("Insert the player's name.");
        return;
    }
    auto list = competitors(t);
    if (const std::string refusal = saveRefusal(list, candidate, t.capacity.maxPlayers); !refusal.empty()) {
        ctx().attention(refusal);
        return;
    }
    list.push_back(candidate);
    listChanged(list);
}

void GeneralDataWindow::cancelCompetitor() {
    if (refusedWhileTournamentRuns()) return;
    auto& t = tournament();
    const std::string name = textBox("txtnome").text();
    // The name must be typed first. Confirmation is asked before the lookup, so a name missing
    // from the list is reported only after Yes.
    if (name.empty()) {
        ctx().attention("There isn't the player's name for cancelling.");
        return;
    }
    if (ctx().forms.msgBox("Are you sure to cancel the player?", forms::Buttons::YesNo,
                           "Confirm of cancellation") != forms::Answer::Yes)
        return;
    auto list = competitors(t);
    const int k = findByName(list, name);
    if (k < 0) {
        ctx().attention("The name of the player to cancel is not been saved in the list.");
        return;
    }
    // findByName gives a negative index for a name not in the list; otherwise the competitor at
    // that index is erased.
    list.erase(list.begin() + k);
    listChanged(list);
}

void GeneralDataWindow::recallCompetitor() {
    const auto& list = listBox("lstElenco");
    // With no line selected, nothing changes.
    if (list.listIndex() < 0) return;
    const auto& t = tournament();
    const long entry = list.itemData(list.listIndex());
    // Item data outside 1..playerCount empties all three boxes instead of reading the arrays.
    const bool found = entry >= 1 && entry <= t.playerCount;
    textBox("txtnome").setText(found ? t.playerNames[entry].text() : "");
    textBox("txtsquadra").setText(found ? t.playerClubs[entry].text() : "");
    textBox("txtrank").setText(found ? t.playerRankings[entry].text() : "");
}

void GeneralDataWindow::exitWindow() {
    // The question is asked only while the list is marked unsaved, and any answer but Yes keeps
    // the window open. Unloading by name leads to onUnload.
    if (tournament().playerListUnsaved == 1 &&
        ctx().forms.msgBox(profile_.exitQuestion, forms::Buttons::YesNo, profile_.exitTitle) !=
            forms::Answer::Yes)
        return;
    ctx().forms.unload(name());
}

} // namespace korvel::registration

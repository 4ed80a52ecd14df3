/*
 * Builds the frame window: its menus, a toolbar strip whose images show delayed tooltips through a
 * 500 ms timer, and a status strip whose label Context::hint writes. Menu entries and toolbar
 * images share the same handlers. File commands go through the context's std::function slots,
 * which stay empty until modules connect them and are skipped while empty. Closing a tournament
 * and ending the program both ask through confirmExit, with the question chosen from the
 * tournament state. Loading the frame shows the information window, whose activation resets the
 * Window menu built here.
 */
#include "app/top/main_window.h"

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "files/current_file.h"
#include "forms/application.h"

namespace korvel::app {

using state::TournamentId;
using state::TournamentKind;

// Does nothing while no frame window exists, so hints sent before the frame loads are lost.
void Context::hint(const std::string& text) {
    if (forms::Form* frame = forms.frame()) frame->label("etcStato").setCaption(text);
}

// An empty name means the stage has no window: nothing is shown, and the caller learns this from
// the false result.
bool Context::showStage(const std::string& window) {
    if (window.empty()) return false;
    forms.show(window);
    return true;
}

MainWindow::MainWindow(Context& ctx)
    : forms::Form(ctx.forms, windows::kFrame, forms::FormRole::Frame), ctx_(ctx) {
    setCaption("Korvel");
    setRect({90, 765, 11850, 8355});
    setBackColor(forms::colors::AppWorkspace);
    // The room of the largest children: the groups-of-4 windows' height, the Swiss standings' width.
    childArea = {12135, 8400};
    buildMenus();
    buildToolbar();
    buildStatusBar();
}

void MainWindow::buildMenus() {
    auto& file = addMenu("mnuf", "&File");
    file.add("mnunuovo", "New").onClick = [this] { fileNew(); };
    // The file commands are read from the context at click time, not at build time, so connecting
    // them after the frame is built still takes effect.
    file.add("mnuapri", "Open").onClick = [this] { runFileCommand(ctx_.fileOpen); };
    file.add("mnusalva", "Save").onClick = [this] { runFileCommand(ctx_.fileSave); };
    file.add("mnusalvanome", "Save As").onClick = [this] { runFileCommand(ctx_.fileSaveAs); };
    file.add("mnuchiudi", "Close").onClick = [this] { fileClose(); };
    file.add("mnuniente", "-");
    file.add("mnustampa", "Print").onClick = [this] { runFileCommand(ctx_.filePrint); };
    file.add("mnuniente2", "-");
    // Quit and the close box share mayEnd, so both ask the same question before the program ends.
    file.add("mnufesci", "Quit").onClick = [this] {
        if (mayEnd()) ctx_.forms.quit();
    };

    auto& modify = addMenu("mnum", "&Modify");
    auto& toolbar = modify.add("mnumstru", "Toolbar");
    toolbar.setChecked(true);
    // The toolbar strip's visibility follows the tick, which starts set; each click flips both.
    toolbar.onClick = [this, &toolbar] {
        toolbar.setChecked(!toolbar.checked());
        get<forms::Picture>("Picture1").setVisible(toolbar.checked());
    };
    auto& status = modify.add("mnumstato", "Status bar");
    status.setChecked(true);
    status.onClick = [this, &status] {
        status.setChecked(!status.checked());
        get<forms::Picture>("Picture2").setVisible(status.checked());
    };
    modify.add("mnuniente3", "-");
    // The print target: exactly one of the three is ticked.
    const char* targets[] = {"mnustampatesto", "mnustampaexcel", "mnustampastampante"};
    const char* captions[] = {"Print in a text file", "Print in Excel file", "Print with printer"};
    for (int i = 0; i < 3; ++i) {
        auto& entry = modify.add(targets[i], captions[i]);
        // Each handler keeps its own copy of its name and ticks only the entry whose name matches.
        // For example, clicking Print in Excel file unticks the text and printer entries.
        entry.onClick = [this, name = std::string(targets[i])] {
            for (const char* t : {"mnustampatesto", "mnustampaexcel", "mnustampastampante"})
                menu(t).setChecked(name == t);
        };
    }
    // The printer is the target until the director picks another.
    menu("mnustampastampante").setChecked(true);

    auto& tournament = addMenu("mnutopos", "Tournament");
    // Open and Veteran open their general data window; the other four kinds only show the
    // not-available message.
    tournament.add("mnucoord", "Tournament individual Open").onClick = [this] {
        ctx_.forms.show(kOpenWindows.generalData);
    };
    tournament.add("mnuveteran", "Tournament individual Veteran").onClick = [this] {
        ctx_.forms.show(kVeteranWindows.generalData);
    };
    tournament.add("mnuunder19", "Tournament individual Under 19").onClick = [this] { notAvailable(); };
    tournament.add("mnuunder15", "Tournament individual Under 15").onClick = [this] { notAvailable(); };
    tournament.add("mnufemm", "Tournament individual Women").onClick = [this] { notAvailable(); };
    tournament.add("mnusquadre", "Club Teams tournament").onClick = [this] { notAvailable(); };

    auto& window = addMenu("mnufinestre", "Window");
    window.add("mnu0", "None");
    window.add("mnu1", "Open Tournament").onClick = [this] { showWindowOf(TournamentId::Open); };
    window.add("mnu2", "Veteran Tournament").onClick = [this] { showWindowOf(TournamentId::Veteran); };
    // These three entries are added hidden and blank, then given captions. No handler is attached
    // to them, so they do nothing even if shown.
    for (const char* hidden : {"mnu3", "mnu4", "mnu5"})
        window.add(hidden, "").setVisible(false);
    menu("mnu3").setCaption("Under 19 Tournament");
    menu("mnu4").setCaption("Under 15 Tournament");
    menu("mnu5").setCaption("Women Tournament");
    window.add("mnu6", "Torneo di consolazione").onClick = [this] {
        showWindowOf(TournamentId::Consolation);
    };
    // The tournaments' entries start hidden; together with mnu3 to mnu5, this leaves None as the
    // only visible entry of the Window menu.
    for (const char* entry : {"mnu1", "mnu2", "mnu6"})
        menu(entry).setVisible(false);

    auto& help = addMenu("mnuinfoprog", "?");
    help.add("mnuinfo", "Information").onClick = [this] { ctx_.forms.show(windows::kLimits); };
    help.add("mnupelmora", "Pelmora Products").onClick = [this] { ctx_.forms.show(windows::kMaker); };
}

void MainWindow::toolbarImage(const std::string& name, int left, int width, int height, TooltipKind kind,
                              const std::string& hint, std::function<void()> command) {
    auto& strip = get<forms::Picture>("Picture1");
    // Each image is placed inside the toolbar strip, at the given left and at the strip's top.
    auto& image = addPicture(forms::ControlKind::Image, name, -1, &strip);
    image.move(left, 0, width, height);
    image.setPicture(name);
    // Border style 1 while pressed and 0 on release give the image a pressed look.
    image.onMouseDown = [&image] { image.setBorderStyle(1); };
    image.onMouseUp = [&image] { image.setBorderStyle(0); };
    image.onClick = std::move(command);
    // Moving over an image sets the hint, records which image it was for showTooltip, and arms the
    // 500 ms timer. The tooltip appears only when the timer fires.
    image.onMouseMove = [this, kind, hint] {
        ctx_.hint(hint);
        tooltipKind_ = kind;
        get<forms::Timer>("Timer1").setEnabled(true);
    };
}

void MainWindow::buildToolbar() {
    auto& strip = addPicture(forms::ControlKind::PictureBox, "Picture1");
    strip.move(0, 0, 11850, 375);
    strip.setBackColor(0x00C0C0C0);
    // Moving over the bare strip clears the hint, hides the tooltip and disarms the timer. A
    // tooltip still pending for an image therefore never appears once the pointer leaves the image
    // for the strip.
    strip.onMouseMove = [this] {
        ctx_.hint("");
        textBox("txttooltip").setVisible(false);
        get<forms::Timer>("Timer1").setEnabled(false);
    };
    toolbarImage("imgnuovo", 240, 375, 360, TooltipKind::New, "New tournament", [this] { fileNew(); });
    toolbarImage("imgapri", 600, 375, 360, TooltipKind::Open, "Open saved tournament",
                 [this] { runFileCommand(ctx_.fileOpen); });
    toolbarImage("imgsalva", 960, 360, 360, TooltipKind::Save, "Save current tournament",
                 [this] { runFileCommand(ctx_.fileSave); });
    toolbarImage("imgstampa", 1680, 375, 375, TooltipKind::Print, "Print current tournament",
                 [this] { runFileCommand(ctx_.filePrint); });
    toolbarImage("imgfsin", 4920, 360, 360, TooltipKind::OpenTournament, "Load window for Open tournament",
                 [this] { ctx_.forms.show(kOpenWindows.generalData); });

    // The tooltip box is disabled, locked and hidden; it only displays the text that showTooltip
    // places in it and fills.
    auto& tip = add<forms::TextBox>("txttooltip", -1, &strip);
    tip.move(3600, 120, 375, 285);
    tip.setBackColor(forms::colors::Yellow);
    tip.setEnabled(false);
    tip.setLocked(true);
    tip.setVisible(false);

    auto& timer = add<forms::Timer>("Timer1");
    timer.setInterval(500);
    timer.setEnabled(false);
    timer.onTimer = [this] { showTooltip(); };
}

void MainWindow::buildStatusBar() {
    auto& strip = addPicture(forms::ControlKind::PictureBox, "Picture2");
    // A top of 8055 is 8355 less the strip's 300, where 8355 is the last figure passed to setRect.
    strip.move(0, 8355 - 300, 11850, 300);
    auto& status = add<forms::Label>("etcStato", -1, &strip);
    status.move(240, 15, 11295, 225);
    status.setBorderStyle(1);
    status.setFont({"MS Serif", 6.75, false, false, false});
}

void MainWindow::showTooltip() {
    struct Tip {
        TooltipKind kind;
        const char* image;
        const char* text;
        int width;
    };
    // TooltipKind::None has no row, so a timer that fires before any image has been hovered shows
    // nothing.
    static const Tip tips[] = {{TooltipKind::New, "imgnuovo", "New", 600},
                               {TooltipKind::Open, "imgapri", "Open", 600},
                               {TooltipKind::Save, "imgsalva", "Save", 600},
                               {TooltipKind::Print, "imgstampa", "Print", 600},
                               {TooltipKind::OpenTournament, "imgfsin", "Open Tournament", 1200}};
    // Only the row matching the last hovered image is used. For Open, the box goes to left 600 +
    // 250 = 850 and top 0 + 150 = 150, 600 wide, and keeps its current height.
    for (const Tip& tip : tips) {
        if (tip.kind != tooltipKind_) continue;
        const auto& image = control(tip.image).rect();
        auto& box = textBox("txttooltip");
        box.move(image.left + 250, image.top + 150, tip.width, box.rect().height);
        box.setText(tip.text);
        box.setVisible(true);
    }
}

void MainWindow::onLoad() {
    // A failure to show the information window is reported once and tried once more; a second failure
    // leaves the frame up rather than looping.
    try {
        ctx_.forms.show(windows::kInformation);
    } catch (const forms::FormsError&) {
        ctx_.forms.msgBox("errore");
        try {
            ctx_.forms.show(windows::kInformation);
        } catch (const forms::FormsError&) {
        }
    }
}

// An unconnected command is an empty function and is skipped, so its menu entry and image do
// nothing.
void MainWindow::runFileCommand(const std::function<void()>& command) {
    if (command) command();
}

void MainWindow::notAvailable() {
    ctx_.attention("This kind of tournament is not yet available.");
}

void MainWindow::fileNew() {
    // Only the Open tournament's kind decides the message. No tournament is created here; each
    // case only tells the director what to do.
    switch (ctx_.state.open.tournamentKind) {
    case TournamentKind::None:
        ctx_.attention("Before choosing the tournament.");
        break;
    case TournamentKind::CompetitorList:
        ctx_.attention(
            "To choose a new tournament, select the right option and click on the command button in "
            "the current window.");
        break;
    case TournamentKind::GroupsOf3:
        ctx_.attention("To choose a new tournament with groups of 3 players, you need to close the current "
                       "tournament and after to open another.");
        break;
    case TournamentKind::GroupsOf4:
        ctx_.attention("To choose a new tournament with groups of 4 players, you need to close the current "
                       "tournament and after to open another.");
        break;
    case TournamentKind::GroupsOf5:
        ctx_.attention("To choose a new tournament with groups of 5 players, you need to close the current "
                       "tournament and after to open another.");
        break;
    case TournamentKind::DirectElimination:
        ctx_.attention("To choose a new tournament with direct elimination, you need to close the current "
                       "tournament and after to open another.");
        break;
    case TournamentKind::SingleGroup:
        ctx_.attention(
            "To choose a new tournament with one group, you need to close the current tournament and "
            "after to open another.");
        break;
    case TournamentKind::Switzerland:
        ctx_.attention("To choose a new tournament with switzerland formula, you need to close the current "
                       "tournament and after to open another.");
        break;
    }
}

namespace {
const std::string kTournamentQuestion = "You haven't saved the tournament. Are you sure you want to exit?";
const std::string kListQuestion = "You haven't saved the list of players. Are you sure you want to exit?";

// An empty question lets the program go on without asking; otherwise only a Yes answer does.
bool confirmExit(Context& ctx, const std::string& question) {
    return question.empty() ||
           ctx.forms.msgBox(question, forms::Buttons::YesNo, "Exit confirmation") == forms::Answer::Yes;
}
} // namespace

bool MainWindow::mayEnd() {
    // Every tournament window but the Open list is asked about as File Close asks about it: always.
    for (const auto& name : ctx_.forms.registeredNames()) {
        const auto* window = dynamic_cast<const TournamentWindow*>(ctx_.forms.find(name));
        if (window && name != kOpenWindows.generalData) return confirmExit(ctx_, kTournamentQuestion);
    }
    // Reached only when no such window was found. The list question is asked only while the Open
    // general data is loaded and its list is marked unsaved with 1.
    const bool unsavedList =
        ctx_.forms.isLoaded(kOpenWindows.generalData) && ctx_.state.open.playerListUnsaved == 1;
    return confirmExit(ctx_, unsavedList ? kListQuestion : "");
}

void MainWindow::fileClose() {
    auto& st = ctx_.state;
    const TournamentId id = st.activeTournament;
    // Nothing happens when there is no active tournament, or when fileCloseWindows gives no window
    // for its id and kind.
    if (id == TournamentId::None) return;
    const TournamentKind kind = st.tournament(id).tournamentKind;
    const std::vector<std::string> toClose = fileCloseWindows(id, kind);
    if (toClose.empty()) return;
    // The Open general data asks only about a list left unsaved; every other window about the tournament.
    std::string question = kTournamentQuestion;
    // For the Open list with nothing unsaved, the question is empty, so confirmExit lets it close
    // without asking.
    if (id == TournamentId::Open && kind == TournamentKind::CompetitorList)
        question = st.open.playerListUnsaved == 1 ? kListQuestion : "";
    if (!confirmExit(ctx_, question)) return;
    // The predefinition window goes too: left open, it would offer the closed heat's pairings to the next.
    for (const auto& name : toClose)
        ctx_.forms.unload(name);
    // Each closing page activates the one behind it, which may be another of its own; the tournament ends
    // here whichever was shown last.
    if (!*windowsOf(id).generalData) endTournamentWithoutList(ctx_, id);
    // Left current, the closed tournament's file would take the next tournament's plain Save unasked.
    if (!tournamentInProgress(ctx_, id)) files::forgetTournamentFile(st, id);
}

void MainWindow::showWindowOf(TournamentId id) {
    // The Window menu shows the stage the tournament last recorded; a stage with no window, or a
    // name that is not registered, is ignored.
    const std::string name = stageWindow(id, ctx_.state.tournament(id).currentWindow);
    if (!name.empty() && ctx_.forms.isRegistered(name)) ctx_.forms.show(name);
}

} // namespace korvel::app

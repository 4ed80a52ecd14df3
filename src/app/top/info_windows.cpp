/*
 * Builds the three fixed informational windows and the text of the program's limits. The
 * information window is a child form whose activation puts the tournament codes in the shared
 * state back to none and leaves only None visible and ticked in the frame's Window menu; its
 * deactivation unticks None. The limits window fills its locked text box from programLimits on
 * load. Both dialog windows close themselves with an OK button that is also their default and
 * cancel button.
 */
#include "app/top/info_windows.h"

#include "app/window_catalogue.h"
#include "forms/application.h"

namespace korvel::app {

using namespace korvel::forms;

InformationWindow::InformationWindow(Context& ctx)
    : Form(ctx.forms, windows::kInformation, FormRole::Child), ctx_(ctx) {
    setCaption("INFORMATION");
    setBackColor(0x00FFC0C0);
    auto& picture = addPicture(ControlKind::PictureBox, "Picture1");
    picture.move(5400, 120, 5895, 5295);
    picture.setPicture("korvel-table");
    auto& title = add<Label>("Label6");
    title.move(240, 2640, 4935, 2775);
    title.setCaption("Management and organization of Table Soccer Tournament");
    title.setBackColor(colors::Green);
    title.setBorderStyle(1);
    title.setAlignment(Alignment::Center);
    title.setFont({"Arial Black", 24, true, false, false});
    auto& name = add<Label>("Label1");
    name.move(240, 360, 4935, 615);
    name.setCaption("Korvel");
    name.setAlignment(Alignment::Center);
    name.setBackColor(0x00FFC0C0);
    name.setFont({"Arial", 28, true, false, false});
    auto& line = add<Label>("Label2");
    line.move(240, 1200, 4935, 975);
    line.setCaption(
        "Open, Veteran and Consolation tournaments: groups, knock-out rounds, direct elimination, "
        "single group and Switzerland formula.");
    line.setAlignment(Alignment::Center);
    line.setBackColor(0x00FFC0C0);
    line.setFont({"Arial", 11, false, false, false});
}

void InformationWindow::onActivate() {
    // Only these fields are reset here: the Open and Veteran tournament kinds, the active
    // tournament, and the Open and Consolation current windows. Other fields of the state keep
    // their values.
    auto& st = ctx_.state;
    st.open.tournamentKind = state::TournamentKind::None;
    st.veteran.tournamentKind = state::TournamentKind::None;
    st.activeTournament = state::TournamentId::None;
    st.open.currentWindow = 0;
    st.consolation.currentWindow = 0;
    // Without a frame window there is no menu to reset, so only the state is changed.
    if (Form* frame = ctx_.forms.frame()) {
        auto& none = frame->menu("mnu0");
        none.setVisible(true);
        none.setChecked(true);
        // The six tournament entries are unticked and hidden, so afterwards None is the only one
        // of these entries the Window menu shows.
        for (const char* entry : {"mnu1", "mnu2", "mnu3", "mnu4", "mnu5", "mnu6"}) {
            frame->menu(entry).setChecked(false);
            frame->menu(entry).setVisible(false);
        }
    }
}

void InformationWindow::onDeactivate() {
    // Only the tick is removed; None stays visible.
    if (Form* frame = ctx_.forms.frame()) frame->menu("mnu0").setChecked(false);
}

// Built once, on the first call, and returned by reference for the rest of the program. The
// figures are literal text, not read from any other value.
const std::vector<std::string>& programLimits() {
    static const std::vector<std::string> lines = {
        "In the Open tournament the maximum number of competitors is 320 with the following distinction:",
        "       Groups with 3 and two qualified: maximum 96",
        "       Groups with 3 and one qualified: maximum 192",
        "       Groups with 4 and two qualified: maximum 128",
        "       Groups with 4 and one qualified: maximum 256",
        "       Groups with 5 and two qualified: maximum 160",
        "       Groups with 5 and one qualified: maximum 320",
        "       Direct elimination: maximum 64",
        "       One group: maximum 20",
        "       Switzerland formula: maximum 50",
        "In the consolation tournament the maximum number of competitors is 64 with the following "
        "distinction:",
        "       Groups with 3 and two qualified: maximum 24",
        "       Groups with 3 and one qualified: maximum 48",
        "       Groups with 4 and two qualified: maximum 32",
        "       Groups with 4 and one qualified: maximum 64",
        "       Direct elimination: maximum 32",
        "In the Veteran tournament the maximum number of competitors is 64 with the following distinction:",
        "       Groups with 3 and two qualified: maximum 48",
        "       Groups with 4 and two qualified: maximum 64",
        "       Direct elimination: maximum 64",
    };
    return lines;
}

// A top-level window placed by setRect. It keeps the context so that it can unload itself and
// reach the shared line break.
LimitsWindow::LimitsWindow(Context& ctx) : Form(ctx.forms, windows::kLimits, FormRole::TopLevel), ctx_(ctx) {
    setCaption("INFORMATION");
    setRect({1215, 1065, 6435, 6105});
    auto& title = add<Label>("Label1");
    title.move(240, 120, 5655, 735);
    title.setCaption("Korvel: management and organization of table soccer tournaments");
    title.setBackColor(colors::Yellow);
    title.setBorderStyle(1);
    title.setAlignment(Alignment::Center);
    title.setFont({"MS Sans Serif", 12, true, false, false});
    auto& players = add<Label>("Label37");
    players.move(240, 960, 5535, 255);
    players.setCaption("Maximum number of players: 320");
    auto& kinds = add<Label>("Label38");
    kinds.move(240, 1200, 5535, 495);
    kinds.setCaption(
        "Individual tournament with groups a 3, 4, 5 players, tournament with direct elimination, "
        "with single group and with switzerland formula");
    auto& tournaments = add<Label>("Label2");
    tournaments.move(240, 1800, 5535, 480);
    tournaments.setCaption("Three tournaments side by side: Open, Veteran and Consolation.");
    auto& ok = add<CommandButton>("Command1");
    ok.move(2640, 2760, 1215, 375);
    ok.setCaption("OK");
    ok.setDefault(true);
    ok.setCancel(true);
    // OK unloads the window by its catalogue name rather than hiding it.
    ok.onClick = [this] { ctx_.forms.unload(windows::kLimits); };
    auto& heading = add<Label>("Label4");
    heading.move(120, 3000, 2055, 255);
    heading.setCaption("Limits of the program");
    heading.setFont({"MS Sans Serif", 8.25, true, false, false});
    auto& limits = add<TextBox>("txtspi");
    limits.move(120, 3240, 6135, 2775);
    limits.setMultiLine(true);
    // Being locked, the box shows the limits without letting them be edited; being multi-line, it
    // puts each limit on its own line.
    limits.setLocked(true);
    limits.setBackColor(colors::LightYellow);
}

void LimitsWindow::onLoad() {
    // The line break is written into the shared state before it is used, so each limit line below
    // ends with CR LF, the last one included.
    ctx_.state.lineBreak = "\r\n";
    std::string text;
    for (const auto& line : programLimits())
        text += line + ctx_.state.lineBreak;
    // The twenty lines of programLimits give twenty CR LF pairs in the box.
    textBox("txtspi").setText(text);
}

// Keeps no context: the OK handler captures only the forms application it needs to unload this
// window.
MakerWindow::MakerWindow(Context& ctx) : Form(ctx.forms, windows::kMaker, FormRole::TopLevel) {
    setCaption("Pelmora Products");
    setRect({1500, 1500, 6000, 4200});
    auto& text = add<TextBox>("txtTesto");
    text.move(120, 120, 5655, 2895);
    text.setMultiLine(true);
    text.setLocked(true);
    text.setText(
        "Pelmora Products\r\n\r\nKorvel: tournament management for table soccer.\r\n"
        "Registration, groups of 3, 4 and 5 players, knock-out rounds, direct elimination, single group, "
        "Switzerland formula, referees, game turns and printouts.\r\n");
    auto& ok = add<CommandButton>("Command1");
    ok.move(2400, 3240, 1215, 375);
    ok.setCaption("OK");
    ok.setDefault(true);
    ok.setCancel(true);
    ok.onClick = [&app = ctx.forms] { app.unload(windows::kMaker); };
}

} // namespace korvel::app

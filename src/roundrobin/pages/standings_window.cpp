/*
 * One window class serves two standings screens, chosen by the profile it is built with: the
 * single group (20 places, matches-played column) and the Switzerland formula (50 places in two
 * blocks, no matches-played column). The constructor lays out the title, the column heads and
 * every place row, all hidden. The counting happens once, in onLoad: it finds the turn window the
 * profile names, counts the standings up to that window's shown turn, writes them into the
 * tournament state, and then reveals and fills one row per player. The register functions only add
 * factories that pair the class with each profile.
 */
#include "roundrobin/pages/standings_window.h"

#include "app/window_catalogue.h"
#include "roundrobin/pages/turn_window.h"

#include <memory>

namespace korvel::roundrobin {

using namespace korvel::forms;

namespace {

// prefix names the indexed value labels of a row, head is the heading text and headLabel the
// heading control's name.
struct Column {
    const char* prefix;
    const char* head;
    const char* headLabel;
    bool played; // the matches-played column, which the Switzerland formula leaves out
};
// The column index c is shared with the lefts arrays and with the values array in onLoad, so all
// three must keep this order: points, played, wins, draws, losses, goals for, goals against.
constexpr Column kColumns[] = {{"etcpunti1", "P", "Label5", false},  {"etcgiocate1", "G", "Label9", true},
                               {"etcvinte1", "W", "Label13", false}, {"etcpari1", "D", "Label14", false},
                               {"etcperse1", "L", "Label15", false}, {"etcfatte1", "S", "Label16", false},
                               {"etcsubite1", "F", "Label17", false}};
constexpr int kSingleGroupLefts[] = {3600, 4320, 4800, 5280, 5760, 6480, 6960};
// Index 1 is the matches-played column, which the Switzerland layout skips, so its 0 is never used
// as a position.
constexpr int kSwissLefts[] = {3360, 0, 3840, 4320, 4800, 5280, 5760};
// Rows at or beyond rowsPerBlock move right by this much and restart at the first row's height.
// For example, Switzerland place 31 (index 30) gets its place label at 120 + 5880 = 6000 and its
// top at 960, beside place 1.
constexpr int kSwissBlockShift = 5880;
const Font kTitleFont{"MS Sans Serif", 12, true, false, false};
const Font kHeadFont{"MS Sans Serif", 9.75, true, false, false};

const StandingsWindowProfile& singleGroupStandingsProfile() {
    // The function-local static lets the window keep a reference to the profile for as long as it
    // exists. With 20 rows and 20 per block there is never a second block.
    static const StandingsWindowProfile p{app::kOpenWindows.singleGroupStandings,
                                          "Final Standings of Tournament with one group",
                                          app::kOpenWindows.singleGroup,
                                          "Final standings",
                                          "Close Final Standings",
                                          20,
                                          20,
                                          true};
    return p;
}

const StandingsWindowProfile& swissStandingsProfile() {
    // 50 rows with 30 per block: indices 0 to 29 fill the left block and 30 to 49 fill the right
    // one.
    static const StandingsWindowProfile p{app::kOpenWindows.switzerlandStandings,
                                          "Final Standings Switzerland Formula",
                                          app::kOpenWindows.switzerland,
                                          "Final Standings",
                                          "Close final standings",
                                          50,
                                          30,
                                          false};
    return p;
}

} // namespace

StandingsWindow::StandingsWindow(app::Context& ctx, const StandingsWindowProfile& profile)
    : Form(ctx.forms, profile.name, FormRole::Child), ctx_(ctx), profile_(profile) {
    setCaption(profile.caption);
    setRect(profile.playedColumn ? Rect{1215, 510, 11880, 7305} : Rect{870, 1065, 11880, 8205});
    buildControls();
}

void StandingsWindow::buildControls() {
    // The Switzerland layout is recognised only by the missing played column, so a new profile
    // without that column gets the Switzerland geometry too.
    const bool swiss = !profile_.playedColumn;
    const int* lefts = swiss ? kSwissLefts : kSingleGroupLefts;
    const int step = swiss ? 225 : 240;
    const int firstRow = swiss ? 960 : 1080;
    auto& title = add<Label>("Label4");
    title.move(240, 240, 7095, 375);
    title.setCaption(profile_.designTitle);
    title.setAlignment(Alignment::Center);
    title.setFont(kTitleFont);
    if (swiss) title.setBackColor(0x00FF8080);
    for (int c = 0; c < 7; ++c) {
        if (kColumns[c].played && !profile_.playedColumn) continue;
        auto& head = add<Label>(kColumns[c].headLabel);
        head.move(lefts[c], 720, 375, 255);
        head.setCaption(kColumns[c].head);
        head.setAlignment(Alignment::Center);
        head.setFont(kHeadFont);
    }
    for (int i = 0; i < profile_.rows; ++i) {
        // With the single group profile, i is always below 20, so shift stays 0 and i % 20 equals
        // i.
        const int shift = i < profile_.rowsPerBlock ? 0 : kSwissBlockShift;
        const int top = firstRow + step * (i % profile_.rowsPerBlock);
        auto& place = add<Label>("Label18", i);
        place.move(120 + shift, top, 375, 255);
        place.setCaption(std::to_string(i + 1));
        place.setAlignment(Alignment::Right);
        place.setBorderStyle(1);
        place.setFont(kHeadFont);
        // Every row starts hidden; onLoad shows only as many rows as there are players.
        place.setVisible(false);
        auto& name = add<Label>("etcclass1", i);
        name.move(600 + shift, top, swiss ? 2655 : 2895, 255);
        name.setBorderStyle(1);
        name.setVisible(false);
        for (int c = 0; c < 7; ++c) {
            if (kColumns[c].played && !profile_.playedColumn) continue;
            auto& value = add<Label>(kColumns[c].prefix, i);
            value.move(lefts[c] + shift, top, 375, 255);
            value.setAlignment(Alignment::Right);
            value.setBorderStyle(1);
            value.setVisible(false);
        }
    }
    auto& close = add<CommandButton>("Command1");
    close.move(swiss ? 10440 : 7920, swiss ? 240 : 2400, 1095, 735);
    close.setCaption(profile_.closeCaption);
    close.onClick = [this] { ctx_.forms.unload(profile_.name); };
}

void StandingsWindow::onMouseMove() {
    ctx_.hint("");
}

void StandingsWindow::onLoad() {
    // If the turn window isn't open, or isn't a TurnWindow, the window stays with its design title
    // and no rows.
    auto* turns = dynamic_cast<TurnWindow*>(ctx_.forms.find(profile_.turnWindow));
    if (!turns) return;
    const std::string shown = turns->label("etcnumerogirone").caption();
    label("Label4").setCaption("Final standings until the turn N." + shown);
    auto& t = turns->tournament();
    const std::vector<std::string> names = turns->ranked();
    // Players beyond profile.rows are counted but never shown.
    const int players = std::min(static_cast<int>(names.size()), profile_.rows);
    const groups::Standings standings = turns->standingsOf(turns->turnsUpTo(turns->shownTurn()));
    // The standings are written into the state before they are displayed, so opening this window
    // also updates the stored standings.
    storeStandings(t, standings, turns->turnProfile().layout);
    for (int i = 0; i < players; ++i) {
        // slotAt takes a 1-based place and returns a 1-based player number. The player number
        // indexes the ranked names at player - 1.
        const int player = standings.slotAt(i + 1);
        const groups::SlotStatistics& s = standings.statisticsOf(player);
        label("Label18", i).setVisible(true);
        label("etcclass1", i).setVisible(true);
        label("etcclass1", i).setCaption(names[static_cast<std::size_t>(player - 1)]);
        // This order must match kColumns: the value at index c goes to the column at index c.
        const long values[] = {s.points, s.matchesPlayed, s.wins,        s.draws,
                               s.losses, s.goalsFor,      s.goalsAgainst};
        for (int c = 0; c < 7; ++c) {
            if (kColumns[c].played && !profile_.playedColumn) continue;
            auto& value = label(kColumns[c].prefix, i);
            value.setVisible(true);
            value.setCaption(std::to_string(values[c]));
        }
    }
}

void registerSingleGroupStandingsWindow(app::Context& ctx) {
    ctx.forms.registerForm(app::kOpenWindows.singleGroupStandings, [&ctx](Application&) {
        return std::make_unique<StandingsWindow>(ctx, singleGroupStandingsProfile());
    });
}

void registerSwissStandingsWindow(app::Context& ctx) {
    ctx.forms.registerForm(app::kOpenWindows.switzerlandStandings, [&ctx](Application&) {
        return std::make_unique<StandingsWindow>(ctx, swissStandingsProfile());
    });
}

} // namespace korvel::roundrobin

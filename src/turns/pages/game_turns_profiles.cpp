/*
 * Holds the three fixed profiles that tell the game-turn windows apart and registers the windows
 * with them. Each profile is a function-local static, so the reference a GameTurnsWindow keeps in
 * profile_ stays valid for as long as the program runs. The groups-of-3 pair picks its profile by
 * tournament, while the groups-of-4 registration hands the Open profile to whichever tournament
 * asks.
 */
#include "turns/pages/game_turns_window.h"

#include "app/twin_windows.h"

namespace korvel::turns {

using state::TournamentId;

const GameTurnsProfile& openGameTurnsProfile() {
    // The values follow the field order of GameTurnsProfile: name, caption, tournament, return
    // caption and window, open caption, schedule family, no-fields message and the few-players
    // refusal.
    static const GameTurnsProfile profile{app::kOpenWindows.gameTurnsOf3,
                                          "Management game turns Open Tournament",
                                          TournamentId::Open,
                                          "Return to groups",
                                          app::kOpenWindows.groupsOf3,
                                          "Open saved turn ",
                                          ScheduleFamily::GroupsOf3Window,
                                          "Insert the number of available playing-field.",
                                          false};
    return profile;
}

// The only profile that uses the groups-of-4 schedules and refuses automatic turns below 7
// players.
const GameTurnsProfile& openGroupsOf4GameTurnsProfile() {
    static const GameTurnsProfile profile{app::kOpenWindows.gameTurnsOf4,
                                          "Management game turns Open Tournament",
                                          TournamentId::Open,
                                          "Return to the groups",
                                          app::kOpenWindows.groupsOf4,
                                          "Open saved turn",
                                          ScheduleFamily::GroupsOf4Window,
                                          "Insert the number of available playing-fields.",
                                          true};
    return profile;
}

const GameTurnsProfile& veteranGameTurnsProfile() {
    static const GameTurnsProfile profile{app::kVeteranWindows.gameTurnsOf3,
                                          "Management game turns Veteran Tournament",
                                          TournamentId::Veteran,
                                          "Return to groups",
                                          app::kVeteranWindows.groupsOf3,
                                          "Open saved turn",
                                          ScheduleFamily::GroupsOf3Window,
                                          "Insert the number of available playing-field.",
                                          false};
    return profile;
}

void registerGameTurnsWindows(app::Context& ctx) {
    app::registerTwinWindows<GameTurnsWindow>(
        ctx, &app::TournamentWindows::gameTurnsOf3, [](TournamentId id) -> const GameTurnsProfile& {
            // Any tournament other than Veteran gets the Open profile.
            return id == TournamentId::Veteran ? veteranGameTurnsProfile() : openGameTurnsProfile();
        });
    app::registerTwinWindows<GameTurnsWindow>(
        ctx, &app::TournamentWindows::gameTurnsOf4,
        [](TournamentId) -> const GameTurnsProfile& { return openGroupsOf4GameTurnsProfile(); });
}

} // namespace korvel::turns

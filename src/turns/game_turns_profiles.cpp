/*
 * Defines the three game-turns window profiles and registers one form per profile name, each built
 * as a GameTurnsWindow over its profile. Each profile is a function-local static, built on its
 * first call and kept for the program's life. The address taken at registration therefore stays
 * valid for every later form.
 */
#include "turns/game_turns_window.h"

#include <memory>

namespace korvel::turns {

using state::TournamentId;

const GameTurnsProfile& openGameTurnsProfile() {
    static const GameTurnsProfile profile{"frmTurni",
                                          "Management game turns Open Tournament",
                                          TournamentId::Open,
                                          "Return to groups",
                                          "frmGironida3",
                                          "Open saved turn ",
                                          ScheduleFamily::GroupsOf3Window,
                                          "Insert the number of available playing-field.",
                                          false};
    return profile;
}

// Unlike the other two, this profile uses the groups-of-4 schedule family and sets its last field
// to true.
const GameTurnsProfile& openGroupsOf4GameTurnsProfile() {
    static const GameTurnsProfile profile{"frmTurni2",
                                          "Management game turns Open Tournament",
                                          TournamentId::Open,
                                          "Return to the groups",
                                          "frmGironida4",
                                          "Open saved turn",
                                          ScheduleFamily::GroupsOf4Window,
                                          "Insert the number of available playing-fields.",
                                          true};
    return profile;
}

// The Veteran profile shares the groups-of-3 schedule family with the first Open profile and
// differs in its tournament id, title and names.
const GameTurnsProfile& veteranGameTurnsProfile() {
    static const GameTurnsProfile profile{"frmTurniVE",
                                          "Management game turns Veteran Tournament",
                                          TournamentId::Veteran,
                                          "Return to groups",
                                          "frmGironida3VE",
                                          "Open saved turn",
                                          ScheduleFamily::GroupsOf3Window,
                                          "Insert the number of available playing-field.",
                                          false};
    return profile;
}

void registerGameTurnsWindows(app::Context& ctx) {
    for (const GameTurnsProfile* profile :
         {&openGameTurnsProfile(), &openGroupsOf4GameTurnsProfile(), &veteranGameTurnsProfile()}) {
        // The factory captures ctx by reference, so ctx must outlive the form registry; each call
        // builds a new window from the same profile.
        ctx.forms.registerForm(profile->name, [&ctx, profile](forms::Application&) {
            return std::make_unique<GameTurnsWindow>(ctx, *profile);
        });
    }
}

} // namespace korvel::turns

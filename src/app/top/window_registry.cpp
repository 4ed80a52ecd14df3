/*
 * Connects every tournament module to the context in one pass: each module registers its windows
 * or commands. File Print is bound here to the printouts module and captures the context by
 * reference, so the context must outlive the command.
 */
#include "app/top/window_registry.h"

#include "files/pages/file_commands.h"
#include "groups/pages/groups3/groups_of_3_window.h"
#include "groups/pages/groups4/groups_of_4_window.h"
#include "groups/pages/groups5/groups_of_5_window.h"
#include "knockout/pages/final_stage_definition_window.h"
#include "knockout/pages/final_stage_window.h"
#include "knockout/pages/knockout_page_window.h"
#include "printouts/pages/print_command.h"
#include "printouts/pages/text_export_commands.h"
#include "printouts/pages/whole_tournament_commands.h"
#include "registration/pages/registration.h"
#include "roundrobin/pages/single_group_window.h"
#include "roundrobin/pages/swiss_window.h"
#include "turns/pages/game_turns_window.h"

namespace korvel::app {

void registerTournamentWindows(Context& ctx) {
    (void)ctx;
    groups3::registerGroupsOf3Windows(ctx);
    groups4::registerGroupsOf4Windows(ctx);
    groups5::registerGroupsOf5Window(ctx);
    registration::registerRegistrationWindows(ctx);
    // Bound as a lambda, so File Print reads the current context at each use. Before this line the
    // command is empty, and the frame skips it.
    ctx.filePrint = [&ctx] { printouts::filePrint(ctx); };
    printouts::registerTextExports(ctx);
    printouts::registerWholeTournamentPrintouts(ctx);
    knockout::registerFinalStageWindows(ctx);
    knockout::registerKnockoutPages(ctx);
    roundrobin::registerSingleGroupWindows(ctx);
    knockout::registerFinalStageDefinitionWindow(ctx);
    files::registerFileCommands(ctx);
    roundrobin::registerSwissWindows(ctx);
    turns::registerGameTurnsWindows(ctx);
}

} // namespace korvel::app

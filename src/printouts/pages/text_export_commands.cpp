/*
 * Connects File Print's text exports to ctx.tournamentOutputs. Each export asks for a file to
 * save, builds its lines with exportLines and the options the open windows hold, converts each
 * line with files::toCodePage, ends it with CR LF and writes the whole through
 * files::writeOwnFile. The Open tournament's five exports have fixed kinds; the Veteran and
 * Consolation ones choose theirs from the tournament's formula at the click.
 */
#include "printouts/pages/text_export_commands.h"

#include "app/window_catalogue.h"
#include "files/current_file.h"
#include "files/field_codec.h"
#include "printouts/text_export.h"
#include "registration/competitor_list.h"
#include "roundrobin/pages/single_group_window.h"

namespace korvel::printouts {

using state::TournamentFormula;
using state::TournamentId;

namespace {

// The Veteran and Consolation exports follow the tournament's formula; none for any other formula.
std::optional<TextExport> variantOf(TournamentId id, TournamentFormula formula) {
    // For example, the Consolation tournament with GroupsOf4 gives ConsolationGroups; any formula
    // not listed gives none, and its export then writes nothing.
    const bool veteran = id == TournamentId::Veteran;
    switch (formula) {
    case TournamentFormula::GroupsOf3:
    case TournamentFormula::GroupsOf4:
        return veteran ? TextExport::VeteranGroups : TextExport::ConsolationGroups;
    case TournamentFormula::DirectElimination:
        return veteran ? TextExport::VeteranElimination : TextExport::ConsolationElimination;
    default:
        return std::nullopt;
    }
}

ExportOptions optionsOf(app::Context& ctx) {
    ExportOptions options;
    // The list as the director last ordered it, also after the general-data window has closed.
    options.listOrder = registration::listOrderOf(ctx.state.open);
    // The cap is read only while the single-group window is open; otherwise ExportOptions keeps
    // its own value.
    if (const auto* single =
            dynamic_cast<const roundrobin::SingleGroupWindow*>(ctx.forms.find(app::kOpenWindows.singleGroup)))
        options.fiveGoalCap = single->fiveGoalCap();
    return options;
}

void runExport(app::Context& ctx, TournamentId id, TextExport kind) {
    forms::FileDialogRequest request;
    request.save = true;
    // The two filters differ only in their wording; both save as *.doc.
    request.filter = kind == TextExport::ConsolationElimination
                         ? "Print the tournament in a file (*.doc)|*.doc"
                         : "Print tournament in a file (*.doc)|*.doc";
    request.overwritePrompt = true;
    // Never opened again: "results.txt" is written as "results.txt".
    request.nameAsChosen = true;
    const auto chosen = ctx.forms.files().ask(request);
    // Cancel writes nothing.
    if (!chosen) return;

    std::string bytes;
    for (const std::string& line : exportLines(ctx.state.tournament(id), kind, optionsOf(ctx)))
        bytes += files::toCodePage(line) + "\r\n";
    // The old file stays whole until the new one is complete; a failure is told, not swallowed.
    if (!files::writeOwnFile(ctx.state.tournament(id), chosen->path, bytes))
        ctx.attention("It is not possible to write the file " + chosen->fileName + ".");
}

} // namespace

void registerTextExports(app::Context& ctx) {
    auto& outputs = ctx.tournamentOutputs;
    // The commands hold ctx by reference, so ctx must outlive ctx.tournamentOutputs; the kind is
    // copied into each command.
    const auto openExport = [&ctx](TextExport kind) {
        return [&ctx, kind] { runExport(ctx, TournamentId::Open, kind); };
    };
    outputs.exportGroupsOf3And4Text = openExport(TextExport::GroupsOf3And4);
    outputs.exportGroupsOf5Text = openExport(TextExport::GroupsOf5);
    outputs.exportDirectEliminationText = openExport(TextExport::DirectElimination);
    outputs.exportSingleGroupText = openExport(TextExport::SingleGroup);
    outputs.exportSwissText = openExport(TextExport::Swiss);
    for (TournamentId id : {TournamentId::Veteran, TournamentId::Consolation}) {
        auto& slot = id == TournamentId::Veteran ? outputs.exportVeteranText : outputs.exportConsolationText;
        // The formula is read at each call, so a formula changed after registration picks the new
        // export.
        slot = [&ctx, id] {
            if (auto kind = variantOf(id, ctx.state.tournament(id).tournamentFormula))
                runExport(ctx, id, *kind);
        };
    }
}

} // namespace korvel::printouts

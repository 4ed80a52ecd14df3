/*
 * Passes scripted file answers through; a save answer gets the chosen filter's extension on its
 * path, with fileName recomputed from it. Cancels and opens stay untouched.
 */
#include "scenario/save_names.h"

#include "files/file_kinds.h"

#include <filesystem>

namespace korvel::scenario {

std::optional<forms::FileDialogResult> SavedNameDialog::ask(const forms::FileDialogRequest& request) {
    auto chosen = answers_->ask(request);
    if (!chosen || !request.save) return chosen;
    chosen->path = files::withExtension(chosen->path, forms::savedExtension(request, request.filterIndex));
    chosen->fileName = std::filesystem::path(chosen->path).filename().string();
    return chosen;
}

} // namespace korvel::scenario

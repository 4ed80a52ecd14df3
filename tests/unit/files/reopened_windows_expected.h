#pragma once

// The differences a window reopened from a tournament file may show against the same window when the file
// was saved, each named exactly: the file kinds, the window, the control, the field and the value the
// reopened window shows by the rule that makes it differ.

#include "scenario/window_snapshot.h"
#include "state/tournament_state.h"

#include <map>
#include <optional>
#include <string>

namespace korvel::files::reopen {

enum class How { CloseAndOpen, NewProgram };

// What the saving program showed and held when the file was written.
struct SavedMoment {
    std::string extension;
    state::TournamentId tournament = state::TournamentId::Open;
    state::TournamentState state;
    std::map<std::string, scenario::WindowView> windows; // the windows shown, by name
    std::map<std::string, int> pages;                    // the group or turn each showed; 0 for none
};

// The entry of the table that expects `difference` of the control in `window`, the reopened control
// showing what the entry's rule gives; nullopt when none does.
std::optional<std::size_t> expectedEntry(const SavedMoment& saved, How how, const std::string& window,
                                         const scenario::FieldDifference& difference);

// The fields of a reopened window that show what they showed when the file was saved though an entry's
// rule gives another value: the rule holds whatever the saving program showed. Each is written with the
// rule's value as `was`.
std::vector<scenario::FieldDifference> ruleBreaches(const SavedMoment& saved, How how,
                                                    const std::string& window,
                                                    const scenario::WindowView& reopened);

// The reason a window shown when the file was saved is not shown once it is reopened; nullptr when it must
// be.
const char* expectedMissing(const SavedMoment& saved, const std::string& window);

// The group window of the other size that the reading of a mixed heat's group file loads without showing
// it; "" for any other file.
std::string hiddenTwinOf(const SavedMoment& saved);

// Every entry's reason, by the entry's place in the table, and every reason a window may be missing: each
// must excuse something over the scenarios.
std::vector<const char*> expectedReasons();
std::vector<const char*> missingReasons();

} // namespace korvel::files::reopen

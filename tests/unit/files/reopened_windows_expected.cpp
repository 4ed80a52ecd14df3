// The table of differences a reopened window may show. Each entry names the file kinds, the windows, the
// controls and the field it excuses, and gives the value the reopened control must show: the one its rule
// makes, computed from what the saving program held, never any value at all.

#include "reopened_windows_expected.h"

#include "app/window_catalogue.h"
#include "files/group_file.h"
#include "files/pages/window_rebuild.h"
#include "files/rebuilt_final_stage.h"
#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "scenario/random_gestures.h"

#include <functional>
#include <optional>
#include <regex>

namespace korvel::files::reopen {
namespace {

using scenario::ControlView;
using scenario::Field;
using state::TournamentId;

// File kinds that hold a group stage. They are matched against SavedMoment::extension.
const std::vector<std::string> kGroupFiles = {"tre", "qtr", "cnq", "3ve", "4ve", "con"};
// File kinds that can reopen onto a final-stage page. These are the group kinds plus the two
// direct-elimination kinds.
const std::vector<std::string> kFinalStageFiles = {"tre", "qtr", "cnq", "3ve", "4ve", "con", "edi", "eve"};
// File kinds that the Open general-data window reads.
const std::vector<std::string> kOpenFiles = {"tre", "qtr", "cnq", "edi", "uni", "svi"};
// File kinds whose reading starts from a general-data window with entry boxes. This is every kind
// except "con".
const std::vector<std::string> kListFiles = {"tre", "qtr", "cnq", "edi", "uni", "svi", "3ve", "4ve", "eve"};
const std::vector<std::string> kTournamentFiles = {"tre", "qtr", "cnq", "edi", "uni",
                                                   "svi", "3ve", "4ve", "eve", "con"};

const TournamentId kTournaments[] = {TournamentId::Open, TournamentId::Veteran, TournamentId::Consolation};

// The group windows of every tournament with the size of their groups.
int groupSizeOf(const std::string& window) {
    for (TournamentId id : kTournaments) {
        const auto& w = app::windowsOf(id);
        if (window == w.groupsOf3) return 3;
        if (window == w.groupsOf4) return 4;
        // A tournament without a groups-of-5 window has an empty name here. The dereference checks
        // for that first, so an empty window name never matches.
        if (*w.groupsOf5 && window == w.groupsOf5) return 5;
    }
    return 0;
}

bool isGroupWindow(const std::string& window) {
    return groupSizeOf(window) > 0;
}

bool isFinalStagePage(const std::string& window) {
    for (TournamentId id : kTournaments)
        if (window == app::windowsOf(id).finalStage) return true;
    return false;
}

// Only the Open and Veteran general-data windows count here. Consolation files are opened from the
// Open one.
bool isGeneralData(const std::string& window) {
    return window == app::kOpenWindows.generalData || window == app::kVeteranWindows.generalData;
}

// The row of a control of a row array, "cmbarbitro(12)" -> 12; the number ending a name,
// "cmbarbitro5" -> 5.
int numberIn(const std::string& control) {
    // The conversion starts at the first digit and std::stoi stops at the first non-digit. For
    // example, "Option14" gives 14 and "cmbarbitro(3)" gives 3. A name without digits gives -1,
    // which the rules treat as outside any row.
    const auto digits = control.find_first_of("0123456789");
    return digits == std::string::npos ? -1 : std::stoi(control.substr(digits));
}

// The items are wrapped in a ControlView so that they are rendered in exactly the form
// scenario::valueOf gives recorded differences. That makes the rule value comparable by plain
// string equality.
std::string itemsValue(const std::vector<std::string>& items) {
    ControlView v;
    v.items = items;
    return scenario::valueOf(v, Field::Items);
}

// Text values are compared in their quoted form, the same form that differences carry.
std::string textValue(const std::string& text) {
    return scenario::quoted(text);
}

// The file keeps a group's referees one to each place record: the matches past them reopen without one.
int refereesKept(const SavedMoment& saved) {
    // Non-consolation kinds take the number of place records from their own layout. A consolation
    // file's layout depends on whether its groups have 3 or 4 places.
    if (saved.extension != "con") return groupFileLayout(saved.extension)->positionRecords;
    const bool of3 = saved.state.tournamentFormula == state::TournamentFormula::GroupsOf3;
    return consolationGroupLayout(of3 ? 3 : 4).positionRecords;
}

// The final-stage page as the reader makes it again from the tournament saved.
RebuiltFinalStageOffers rebuiltPage(const SavedMoment& saved) {
    // The offers of the sixteenth-finals page's first combo, cmbarbitro(0), are passed to the
    // rebuild when that window was saved. Otherwise the rebuild gets an empty list.
    std::vector<std::string> sixteenthOffers;
    const auto sixteenth = saved.windows.find(app::windowsOf(saved.tournament).sixteenthFinals);
    if (sixteenth != saved.windows.end())
        for (const ControlView& c : sixteenth->second.controls)
            if (c.name == "cmbarbitro(0)") sixteenthOffers = c.items.value_or(std::vector<std::string>{});
    return rebuiltFinalStageOffers(saved.state, saved.tournament, sixteenthOffers);
}

// The standings row of the group shown, counted without the five-goal cap with the group's settled ties.
std::optional<std::string> uncappedStandings(const SavedMoment& saved, const std::string& window,
                                             const ControlView& control) {
    const auto page = saved.pages.find(window);
    const int size = groupSizeOf(window);
    const int place = numberIn(control.name);
    // The rule gives no value if the window's group was not recorded, if the recorded group is
    // below 1, or if the control's place is outside 1 to the group size.
    if (page == saved.pages.end() || page->second < 1 || place < 1 || place > size) return std::nullopt;
    const int g = page->second;
    // The standings are recomputed from the saved state for the group shown. The false argument
    // asks for the count that the reopened window makes with the five-goal box clear.
    const auto standings = groups::computeStandings(groups::standingsInput(saved.state, g, size, false));
    // slotAt maps a standings position to the group slot that holds it, and that slot's statistics
    // fill the row.
    const int slot = standings.slotAt(place);
    const auto& st = standings.statisticsOf(slot);
    // The trailing place digits are removed to get the column prefix: "etcpunti3" gives
    // "etcpunti".
    const std::string column = control.name.substr(0, control.name.size() - std::to_string(place).size());
    if (column == "etcclass") return textValue(saved.state.groupMemberNames(slot, g).text());
    // The order of these values must match kStandingsColumns, because the loop below pairs them by
    // index.
    const long values[] = {st.points, st.matchesPlayed, st.wins,        st.draws,
                           st.losses, st.goalsFor,      st.goalsAgainst};
    for (std::size_t c = 0; c < groups::page::kStandingsColumns.size(); ++c)
        if (column == groups::page::kStandingsColumns[c].prefix) return textValue(std::to_string(values[c]));
    return std::nullopt;
}

using Rule = std::function<std::optional<std::string>(const SavedMoment&, const std::string& window,
                                                      const ControlView& saved)>;

// This rule gives the same value whatever the window, control or saved moment.
Rule always(const std::string& value) {
    return [value](const SavedMoment&, const std::string&, const ControlView&) { return value; };
}

// When an entry speaks: after File Close and Open in the saving program and in a program just started, or
// in a program just started only.
enum class Reopening { EitherWay, NewProgramOnly };
// What the reopened field must show: the value the entry's rule gives, or anything at all.
enum class Shown { RuleValue, AnyValue };

// One excuse in the table. A reopened field is excused when the file kind, the way of reopening,
// the window, the control pattern and the field all match, and the value matches as well unless
// shown is AnyValue.
struct Entry {
    const char* reason;
    std::vector<std::string> kinds;                  // the file kinds whose reading it speaks of
    Reopening reopening = Reopening::EitherWay;      // the ways of reopening it speaks of
    std::function<bool(const std::string&)> windows; // the windows it speaks of
    // The pattern must match the whole control name, because names() uses std::regex_match.
    const char* controls = "";                       // a pattern of whole control names
    Field field = Field::Text;                       // the field it excuses
    // A nullopt from the rule means this entry neither excuses nor demands a value for that
    // control.
    Rule value = nullptr; // what the reopened field shows; nullopt where the rule says nothing
    Shown shown = Shown::RuleValue;
};

// The table is built once on first call. Its order matters, because expectedEntry returns the
// index of the first entry that fits.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {.reason = "the status bar's hint follows the focus and the pointer, not the tournament",
         .kinds = kTournamentFiles,
         .windows = [](const std::string& w) { return w == app::windows::kFrame; },
         .controls = "etcStato",
         .field = Field::Text,
         .shown = Shown::AnyValue},
        {.reason = "a group window opens with the five-goal box clear, which no file keeps",
         .kinds = kGroupFiles,
         .windows = isGroupWindow,
         .controls = "Check1",
         .field = Field::Tick,
         .value = always("clear")},
        {.reason = "the box clear, the group shown is counted without the cap, with its settled ties",
         .kinds = kGroupFiles,
         .windows = isGroupWindow,
         .controls = "etc(class|punti|giocate|vinte|pari|perse|fatte|subite)[1-5]",
         .field = Field::Text,
         .value = uncappedStandings},
        {.reason =
             "the referees a final-stage page offers are gathered anew by the reader's rule, as no file "
             "keeps them",
         .kinds = kFinalStageFiles,
         .windows = isFinalStagePage,
         .controls = "cmbarbitro\\([0-9]+\\)",
         .field = Field::Items,
         .value =
             [](const SavedMoment& s, const std::string&, const ControlView& c) {
                 // The number inside the parentheses is the row. Rows outside the page's
                 // kFinalStageRows get no value.
                 const int row = numberIn(c.name);
                 if (row < 0 || row >= kFinalStageRows) return std::optional<std::string>();
                 return std::optional(itemsValue(rebuiltPage(s).referees[static_cast<std::size_t>(row)]));
             }},
        {.reason = "a groups-of-3 or groups-of-4 window of the Open or the Consolation opened from its file "
                   "shows \"First two classified\" whatever number of qualified the file holds: only its own "
                   "set-up chooses an option, and the number is kept",
         .kinds = {"tre", "qtr", "con"},
         .windows =
             [](const std::string& w) {
                 // Only the Open and Consolation groups-of-3 and groups-of-4 windows are covered.
                 // Veteran group windows and groups of 5 are left out.
                 for (TournamentId id : {TournamentId::Open, TournamentId::Consolation})
                     if (w == app::windowsOf(id).groupsOf3 || w == app::windowsOf(id).groupsOf4) return true;
                 return false;
             },
         .controls = "Option[12]",
         .field = Field::Tick,
         .value =
             [](const SavedMoment&, const std::string&, const ControlView& c) {
                 // Option2 is expected chosen and Option1 clear, whatever the saved window showed.
                 return std::optional<std::string>(c.name == "Option2" ? "chosen" : "clear");
             }},
        {.reason =
             "the formula of a consolation tournament is chosen anew in a program just started: no Open "
             "file keeps it, and the window comes up with \"with direct elimination\"",
         .kinds = kOpenFiles,
         .reopening = Reopening::NewProgramOnly,
         .windows = [](const std::string& w) { return w == app::kOpenWindows.generalData; },
         .controls = "Option1[34]",
         .field = Field::Tick,
         .value =
             [](const SavedMoment&, const std::string&, const ControlView& c) {
                 // A program that has just started shows Option14 chosen and Option13 clear.
                 return std::optional<std::string>(c.name == "Option14" ? "chosen" : "clear");
             }},
        {.reason =
             "a direct elimination's final-stage page opened from its file leads back to the first stage "
             "below 32 finalists, where its own set-up keeps the designed caption",
         .kinds = {"edi", "eve"},
         .windows = isFinalStagePage,
         .controls = "Command2",
         .field = Field::Text,
         .value =
             [](const SavedMoment& s, const std::string&, const ControlView& c) {
                 // From 32 finalists up the rule gives back the saved caption, so only a changed
                 // caption below 32 can be excused. For example, with 6 finalists, "To the
                 // preliminary heat" is the only value accepted.
                 return std::optional(s.state.finalStagePlayerCount < 32
                                          ? textValue("To the preliminary heat")
                                          : textValue(c.text));
             }},
        {.reason = "a player picked in a band list is a placement under way, which no file keeps: its text",
         .kinds = kGroupFiles,
         .windows = isGroupWindow,
         .controls = "lstElenco[0-9]+",
         .field = Field::Text,
         .value = always(textValue(""))},
        {.reason =
             "a player picked in a band list is a placement under way, which no file keeps: its selection",
         .kinds = kGroupFiles,
         .windows = isGroupWindow,
         .controls = "lstElenco[0-9]+",
         .field = Field::Selection,
         .value = always("-1")},
        {.reason = "a group file keeps a group's referees one to each place record: the matches past them "
                   "reopen without a referee, in the combo's text",
         .kinds = kGroupFiles,
         .windows = isGroupWindow,
         .controls = "cmbarbitro[0-9]+",
         .field = Field::Text,
         .value =
             [](const SavedMoment& s, const std::string&, const ControlView& c) {
                 // Combos numbered past the kept place records must reopen with empty text. Those
                 // within the kept records get no rule, so a difference there is not excused.
                 return numberIn(c.name) > refereesKept(s) ? std::optional(textValue("")) : std::nullopt;
             }},
        {.reason = "a group file keeps a group's referees one to each place record: the matches past them "
                   "reopen without a referee, in the combo's selection",
         .kinds = kGroupFiles,
         .windows = isGroupWindow,
         .controls = "cmbarbitro[0-9]+",
         .field = Field::Selection,
         .value =
             [](const SavedMoment& s, const std::string&, const ControlView& c) {
                 return numberIn(c.name) > refereesKept(s) ? std::optional<std::string>("-1") : std::nullopt;
             }},
        {.reason =
             "a final-stage page's lists on the left are made anew as the reader makes them: an update the "
             "director asked for is not in the file",
         .kinds = kFinalStageFiles,
         .windows = isFinalStagePage,
         .controls = "lstElenco[12]",
         .field = Field::Items,
         .value =
             [](const SavedMoment& s, const std::string&, const ControlView& c) {
                 // The rebuild gives both lists. The control's name chooses list1 or list2.
                 const auto lists = rebuiltPage(s).lists;
                 return std::optional(itemsValue(c.name == "lstElenco1" ? lists.list1 : lists.list2));
             }},
        {.reason = "a competitor being typed into the entry boxes is in no file",
         .kinds = kListFiles,
         .reopening = Reopening::NewProgramOnly,
         .windows = isGeneralData,
         .controls = "txtnome|txtsquadra|txtrank",
         .field = Field::Text,
         .value = always(textValue(""))},
        {.reason =
             "a single-group or Swiss file keeps no guidelines choice: the general-data window loaded to "
             "show it comes up ticked, and the choice is the box's",
         .kinds = {"uni", "svi"},
         .reopening = Reopening::NewProgramOnly,
         .windows = [](const std::string& w) { return w == app::kOpenWindows.generalData; },
         .controls = "Check1",
         .field = Field::Tick,
         .value = always("ticked")},
        {.reason =
             "the Veteran final-stage page's draws and list update open disabled, as designed: only its "
             "own set-up after a direct elimination enables them",
         .kinds = {"eve"},
         .windows = [](const std::string& w) { return w == app::kVeteranWindows.finalStage; },
         .controls = "Command[156]",
         .field = Field::Enabled,
         .value = always("disabled")},
        {.reason =
             "the other group window of a mixed heat is only loaded by the reading: its set-up, which fills "
             "its band lists and the lists of its referee combos, does not run",
         .kinds = kGroupFiles,
         .windows = isGroupWindow,
         .controls = "lstElenco[0-9]+|cmbarbitro[0-9]+",
         .field = Field::Items,
         .value =
             [](const SavedMoment& s, const std::string& w, const ControlView&) {
                 // Only the hidden twin's band lists and referee combos are expected empty. The
                 // shown group window gets no rule from this entry.
                 return w == hiddenTwinOf(s) ? std::optional(itemsValue({})) : std::nullopt;
             }},
    };
    return table;
}

} // namespace

// These reasons explain why a whole window is absent after reopening, not why one field differs.
// missingReasons gives them as one set.
const char* const kGameTurnsMissing =
    "the game turns are kept in a file of their own, not in the tournament's";
const char* const kPredefinitionMissing =
    "the final stage's predefinition is a window of the heat's set-up that no file reopens";
const char* const kFinalStageMissing =
    "the final-stage page reopens only once the rounds before it and its first pairings allow";

// Returns the group window of a mixed heat that the reading loads but does not show, or "" when
// there is none. For example, GroupsOf4 with 2 groups of 3 gives the groups-of-3 window, which the
// first stages test expects loaded and hidden.
std::string hiddenTwinOf(const SavedMoment& saved) {
    const auto& t = saved.state;
    const auto& w = app::windowsOf(saved.tournament);
    // Only group-stage kinds can have a twin, so every other extension gives "".
    if (std::find(kGroupFiles.begin(), kGroupFiles.end(), saved.extension) == kGroupFiles.end()) return "";
    if (t.tournamentFormula == state::TournamentFormula::GroupsOf3 && t.groupsOf4Count > 0)
        return w.groupsOf4;
    if (t.tournamentFormula == state::TournamentFormula::GroupsOf4 && t.groupsOf3Count > 0)
        return w.groupsOf3;
    return "";
}

// Returns the reason a saved window may be missing after reopening, or nullptr when its absence is
// not expected.
const char* expectedMissing(const SavedMoment& saved, const std::string& window) {
    const auto& w = app::windowsOf(saved.tournament);
    for (const char* name : {w.gameTurnsOf3, w.gameTurnsOf4})
        if (window == name) return kGameTurnsMissing;
    if (window == w.predefinition) return kPredefinitionMissing;
    // The final-stage page is excused only when the rule for reopened knockout pages, applied to
    // the saved state with this tournament's early-round pages, does not reopen it.
    if (window == w.finalStage &&
        !reopenedKnockoutPages(saved.state, saved.tournament, earlyRoundPagesOf(saved.tournament)).finalStage)
        return kFinalStageMissing;
    return nullptr;
}

std::vector<const char*> missingReasons() {
    return {kGameTurnsMissing, kPredefinitionMissing, kFinalStageMissing};
}

namespace {

// The entries that speak of the window for the file kind and the way it was reopened.
std::vector<std::size_t> applicable(const SavedMoment& saved, How how, const std::string& window) {
    std::vector<std::size_t> found;
    const auto& table = entries();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Entry& e = table[i];
        if ((e.reopening == Reopening::EitherWay || how == How::NewProgram) && e.windows(window) &&
            std::find(e.kinds.begin(), e.kinds.end(), saved.extension) != e.kinds.end())
            found.push_back(i);
    }
    return found;
}

// Compiled patterns are cached by the address of the entry's pattern string. Those addresses are
// stable because the table is static.
bool names(const Entry& e, const std::string& control) {
    static std::map<const char*, std::regex> patterns;
    auto pattern = patterns.find(e.controls);
    if (pattern == patterns.end()) pattern = patterns.emplace(e.controls, std::regex(e.controls)).first;
    return std::regex_match(control, pattern->second);
}

// A linear search that returns nullptr when the saved window had no control of that name.
const ControlView* controlOf(const scenario::WindowView& view, const std::string& name) {
    for (const ControlView& c : view.controls)
        if (c.name == name) return &c;
    return nullptr;
}

} // namespace

// Returns the index of the first entry that excuses this difference. Presence differences, and
// controls that were not in the saved window, are never excused.
std::optional<std::size_t> expectedEntry(const SavedMoment& saved, How how, const std::string& window,
                                         const scenario::FieldDifference& difference) {
    const auto savedWindow = saved.windows.find(window);
    if (savedWindow == saved.windows.end() || difference.field == Field::Presence) return std::nullopt;
    const ControlView* control = controlOf(savedWindow->second, difference.control);
    if (!control) return std::nullopt;
    for (std::size_t i : applicable(saved, how, window)) {
        const Entry& e = entries()[i];
        if (e.field != difference.field || !names(e, difference.control)) continue;
        // An AnyValue entry excuses any value, so its rule is not consulted.
        if (e.shown == Shown::AnyValue) return i;
        // The entry excuses the difference only if its rule gives a value and that value equals
        // what the reopened control shows now.
        if (const auto value = e.value(saved, window, *control); value && *value == difference.now) return i;
    }
    return std::nullopt;
}

// This looks for the opposite case to expectedEntry: fields that an entry says must change but
// that reopened unchanged. Each breach records the control, the field, the value the rule wanted
// and the value shown.
std::vector<scenario::FieldDifference> ruleBreaches(const SavedMoment& saved, How how,
                                                    const std::string& window,
                                                    const scenario::WindowView& reopened) {
    std::vector<scenario::FieldDifference> found;
    const auto savedWindow = saved.windows.find(window);
    std::vector<const Entry*> speaking;
    for (std::size_t i : applicable(saved, how, window))
        speaking.push_back(&entries()[i]);
    // A window that was not saved, or that no entry covers, cannot break a rule.
    if (savedWindow == saved.windows.end() || speaking.empty()) return found;
    for (const ControlView& now : reopened.controls) {
        const ControlView* was = controlOf(savedWindow->second, now.name);
        // Controls that were not in the saved window are left to the presence checks.
        if (!was) continue;
        for (const Entry* e : speaking) {
            const std::string shown = scenario::valueOf(now, e->field);
            // A field that differs is an expected difference or a fault already.
            if (e->shown == Shown::AnyValue || !names(*e, now.name) ||
                shown != scenario::valueOf(*was, e->field))
                continue;
            // The rule is evaluated on the saved control, because the rules compute from what the
            // saving program held.
            const auto value = e->value(saved, window, *was);
            // The unchanged value counts as kept if any matching entry accepts it, including e
            // itself. For example, a group window's Check1 saved "ticked" and reopened "ticked" is
            // a breach {Check1, Tick, "clear", "ticked"}. If it was saved "clear" it is kept.
            const bool kept = std::any_of(speaking.begin(), speaking.end(), [&](const Entry* other) {
                if (other->field != e->field || !names(*other, now.name)) return false;
                if (other->shown == Shown::AnyValue) return true;
                const auto given = other->value(saved, window, *was);
                return given && *given == shown;
            });
            if (value && !kept) found.push_back({now.name, e->field, *value, shown});
        }
    }
    return found;
}

// The reasons are returned in table order, one for each entry, so an index from expectedEntry
// selects its reason here.
std::vector<const char*> expectedReasons() {
    std::vector<const char*> reasons;
    for (const Entry& e : entries())
        reasons.push_back(e.reason);
    return reasons;
}

} // namespace korvel::files::reopen

#pragma once

#include "state/tournament_state.h"

#include <string>
#include <vector>

namespace korvel::registration {

// One entry of a competitor list, as the director typed it.
struct Competitor {
    std::string name;    // 1 to 30 characters; players are told apart by this exact text
    std::string club;    // 0 to 30 characters
    std::string ranking; // 0 to 4 digits; empty counts 0
};

// The order in which a general-data window shows its list (one option button each).
enum class ListOrder { Ranking, Name, Club, InsertionOrder };

// The order the tournament's list was last shown in (ranking when the stored code names none).
ListOrder listOrderOf(const state::TournamentState& t);

// The ranking's value zero-padded to four digits ("7" gives "0007"); an empty ranking counts 0.
std::string rankingKey(const std::string& ranking);

// One item of the list box: the entry it shows (0-based, insertion order) and its text.
struct ListItem {
    int entry = 0;
    std::string text;
};

// The items of the list box in an order. Ranking and insertion order show the ranking key, one blank and
// the name; the name order the name alone; the club order the club, " - " and the name (the name alone
// without a club). Ties keep insertion order; names and clubs compare case-insensitively.
std::vector<ListItem> listItems(const std::vector<Competitor>& list, ListOrder order);

// The names in ranking order: ascending ranking key, then name (case-insensitive), then insertion order.
std::vector<std::string> rankedOrder(const std::vector<Competitor>& list);

// Entries 1..playerCount of a tournament's list, and writing a list back (entries above it emptied).
std::vector<Competitor> competitors(const state::TournamentState& t);
void storeCompetitors(state::TournamentState& t, const std::vector<Competitor>& list);

// The message with which Save refuses a competitor, or "" when it may be added. Checks a full list, a
// name already in the list (exact text) and a ranking that is not at most 4 digits. The empty name is
// the window's own first check.
std::string saveRefusal(const std::vector<Competitor>& list, const Competitor& candidate, int capacity);

// The first entry whose name is exactly this text (0-based), or -1.
int findByName(const std::vector<Competitor>& list, const std::string& name);

// rankedNames 1..playerCount: the competitors in ranking order, as the last creation of the first stage
// (or a tournament file) left them. Element 0 is place 1.
std::vector<std::string> rankedNameList(const state::TournamentState& t);

} // namespace korvel::registration

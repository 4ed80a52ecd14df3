#pragma once

// Control names and helpers shared by the group windows of every size.

#include "forms/form.h"
#include "groups/standings.h"
#include "state/tournament_state.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::groups::page {

// Colours and fonts of the group pages.
inline constexpr forms::Color kMatchLabelColor =
    0x0080FFFF;                                           // light yellow: match labels take a dragged player
inline constexpr forms::Color kHeadingColor = 0x00FF8080; // light blue: section headings
inline const forms::Font kBoldFont{"MS Sans Serif", 8.25, true, false, false};
inline const forms::Font kLargeBoldFont{"MS Sans Serif", 12, true, false, false};

// The standings columns of a place's row: label prefix, column head, its label, left edge.
struct StandingsColumn {
    const char* prefix;
    const char* head;
    const char* headLabel;
    int left;
};
inline constexpr std::array<StandingsColumn, 7> kStandingsColumns{{{"etcpunti", "P", "Label5", 7200},
                                                                   {"etcgiocate", "G", "Label9", 7920},
                                                                   {"etcvinte", "W", "Label13", 8400},
                                                                   {"etcpari", "D", "Label14", 8880},
                                                                   {"etcperse", "L", "Label15", 9360},
                                                                   {"etcfatte", "S", "Label16", 10080},
                                                                   {"etcsubite", "F", "Label17", 10560}}};

// txtr11 .. txtr32: the score box of a match's side; etc11 .. etc32: its match label; etc1 .. etc3.
inline std::string scoreBoxName(int match, int side) {
    return "txtr" + std::to_string(scoreCell(match, side));
}
inline std::string matchLabelName(int match, int side) {
    return "etc" + std::to_string(scoreCell(match, side));
}
inline std::string squareName(int slot) {
    return "etc" + std::to_string(slot);
}

// The line that leafs through the groups, all at one top: Label2 "  Group", the group number
// etcnumerogirone, Command1 "----->" and Command2 "<-----", at these left edges. Clicks are the window's.
struct GroupLineLefts {
    int caption, number, forward, back;
};
void addGroupLine(forms::Form& window, int top, GroupLineLefts lefts);

// Frame1 "Qualified" with Option1 "Only the first classified" and Option2 "First two classified", which
// starts chosen; the options stand at tops 240 and secondTop inside the frame.
void addQualifiedFrame(forms::Form& window, int left, int top, int height, int secondTop);

// A section heading of the page ("Matches", "Final standings") on the heading colour.
forms::Label& addSectionHeading(forms::Form& window, const std::string& name, int left, int top, int width,
                                const std::string& caption);

// Empties a list or combo box of the window, when it has one of that name, and fills it with the items.
void fillList(forms::Form& window, const std::string& name, const std::vector<std::string>& items);

} // namespace korvel::groups::page

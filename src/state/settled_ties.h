#pragma once

// The director's settling of fully tied places ("Modify final standings"), kept as decisions between two
// players so that a recount whose figures move them keeps his choice rather than his place moves.

#include <vector>

namespace korvel::state {

struct SettledTie {
    int above = 0; // slot of the player the director put first
    int below = 0; // slot of the player he put directly after him
    bool operator==(const SettledTie&) const = default;
};

// A group's decisions in the order the director made them.
using SettledTies = std::vector<SettledTie>;

} // namespace korvel::state

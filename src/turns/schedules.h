#pragma once

// The automatic schedules of a preliminary heat: logical turns (matches that may be played at once)
// from the fixed tables, the layouts above 20 players and the plain groups-of-3 heat, and the cut of
// logical turns into game turns on the playing-fields.

#include <optional>
#include <span>
#include <vector>

namespace korvel::turns {

// One match of a logical turn and the referee the schedule gives it.
struct ScheduledMatch {
    int group = 0;
    int match = 0;              // 1..3 in a group of 3, 1..6 in a group of 4
    int refereeGroup = 0;       // the referee is the player in slot refereeSlot of refereeGroup
    int refereeSlot = 0;        // 0: the schedule clears the match's referee
    bool assignsReferee = true; // false: the referee table keeps its entry (plain groups-of-3 heat)
    friend bool operator==(const ScheduledMatch&, const ScheduledMatch&) = default;
};

using LogicalTurn = std::vector<ScheduledMatch>;

// The fixed schedule of one player count: its logical turns in order, each match in slot order.
struct FixedSchedule {
    int playerCount = 0;
    std::vector<LogicalTurn> turns;
};

// The two families of fixed tables: those of the groups-of-3 game-turn windows (also the Consolation's)
// and those of the groups-of-4 window. Counts without a table give nullptr.
const FixedSchedule* groupsOf3WindowSchedule(int playerCount);
const FixedSchedule* groupsOf4WindowSchedule(int playerCount);
std::span<const FixedSchedule* const> groupsOf3WindowSchedules();
std::span<const FixedSchedule* const> groupsOf4WindowSchedules();

// The group sizes a schedule assumes, [g - 1] for group g: 4 when the group plays a match above 3.
std::vector<int> assumedGroupSizes(const std::vector<LogicalTurn>& turns);

// The groups of a heat as the game-turn windows read them: groups 1..groupsOf3Count have 3 players,
// the rest up to groupCount have 4.
struct HeatShape {
    int playerCount = 0;
    int groupCount = 0;
    int groupsOf3Count = 0;
    int groupsOf4Count = 0;
    int groupSize(int group) const { return group <= groupsOf3Count ? 3 : 4; }
};

// Match t of every group in logical turn t (t = 1..3), group order, no referee assigned.
std::vector<LogicalTurn> groupsOf3OnlyTurns(int groupCount);

// The layouts above 20 players with one or two groups of 4 after the groups of 3; nullopt when no
// layout applies (another number of groups of 4, or fewer than two regular groups).
std::optional<std::vector<LogicalTurn>> over20PlayersTurns(const HeatShape& heat);

// Which tables a window schedules by.
enum class ScheduleFamily { GroupsOf3Window, GroupsOf4Window };

// The logical turns of the heat, or nullopt when no schedule fits its player count or its real groups
// differ from the ones the table assumes (a heat composed without the guidelines).
std::optional<std::vector<LogicalTurn>> automaticTurns(ScheduleFamily family, const HeatShape& heat);

// Game turns of at most `fields` matches: every logical turn opens a new game turn and runs on over as
// many as it needs, its k-th match on the next free field. Game turn t, field f is result[t-1][f-1].
std::vector<LogicalTurn> cutIntoGameTurns(const std::vector<LogicalTurn>& logicalTurns, int fields);

} // namespace korvel::turns

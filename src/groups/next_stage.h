#pragma once

// The gate between a preliminary heat and its final stage, shared by the group windows of every size.

#include "groups/standings.h"

#include <array>
#include <string>
#include <vector>

namespace korvel::groups {

// One group as the gate reads it.
struct GateGroup {
    std::array<std::string, 2> qualifierSlots; // names in slots 1 and 2, "" = empty
    std::vector<MatchSides> matches;           // [match - 1]: the sides of every match the group plays
    std::vector<std::string> scores;           // [ScoreCell]: goals as typed, "" = not entered; missing = ""
};

struct NextStageCheck {
    enum class Outcome {
        MissingResult,      // a match whose two sides are named lacks a score: `group`, `match`
        EmptyQualifierSlot, // a slot whose player goes on is empty: `group`, `slot`
        TooFewFinalists,    // fewer than two players would go on: `finalists`
        Ready,              // `finalists` players go on
    };
    Outcome outcome = Outcome::Ready;
    int group = 0;     // 1-based
    int match = 0;     // the group's first match lacking a score
    int slot = 0;      // 1 or 2
    int finalists = 0; // groups x players qualified per group
};

// The first group (in group order) with a named match lacking a score, then the first group whose slot 1,
// or slot 2 when two qualify per group, is empty; otherwise the number of finalists, which must be at
// least two (two make the final alone). Groups [0] is group 1.
NextStageCheck checkNextStage(const std::vector<GateGroup>& groups, int qualifiedPerGroup);

// The first page of the final stage for that many finalists.
enum class FinalStagePage { ThirtySecondFinals, SixteenthFinals, FinalStage };
FinalStagePage firstFinalStagePage(int finalists);

// What "Go to the next stage" says when a qualifier's slot is empty or too few players would go on.
std::string emptyQualifierSlotMessage(int group, int slot);
extern const char* const kTooFewFinalistsMessage;

} // namespace korvel::groups

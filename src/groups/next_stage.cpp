/*
 * Decides whether a preliminary heat may go on to its final stage, reporting only the first
 * failure found. The checks run in a fixed order. First, every group is scanned for a match whose
 * two sides are named but whose score is incomplete. Next, every group's qualifier slots are
 * checked for an empty one. Last, the finalists are counted. firstFinalStagePage then maps the
 * finalist count to the page where the final stage starts.
 */
#include "groups/next_stage.h"

namespace korvel::groups {

namespace {

bool entered(const GateGroup& group, int cell) {
    // A cell past the end of the scores counts as not entered, the same as "".
    return cell < static_cast<int>(group.scores.size()) &&
           !group.scores[static_cast<std::size_t>(cell)].empty();
}

// A match with an empty side is not played.
bool due(const MatchSides& sides) {
    return !sides.side1Name.empty() && !sides.side2Name.empty();
}

} // namespace

const char* const kTooFewFinalistsMessage =
    "Only one player would go on to the final stage. Choose \"First two classified\" before going to the "
    "final stage.";

NextStageCheck checkNextStage(const std::vector<GateGroup>& groups, int qualifiedPerGroup) {
    using Outcome = NextStageCheck::Outcome;
    // All groups are scanned for missing results before any slot is checked. A missing score in
    // group 3 is therefore reported ahead of an empty slot in group 1.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GateGroup& group = groups[g];
        for (std::size_t m = 0; m < group.matches.size(); ++m) {
            const int match = static_cast<int>(m) + 1;
            if (due(group.matches[m]) &&
                (!entered(group, scoreCell(match, 1)) || !entered(group, scoreCell(match, 2))))
                return {Outcome::MissingResult, static_cast<int>(g) + 1, match, 0, 0};
        }
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // At most slots 1 and 2 are checked, even when qualifiedPerGroup is larger.
        for (int slot = 1; slot <= qualifiedPerGroup && slot <= 2; ++slot)
            if (groups[g].qualifierSlots[static_cast<std::size_t>(slot - 1)].empty())
                return {Outcome::EmptyQualifierSlot, static_cast<int>(g) + 1, 0, slot, 0};
    }
    // Example: 5 groups with one qualifier each make 5 finalists, which is Ready. One group with
    // one qualifier makes 1, which is TooFewFinalists.
    const int finalists = static_cast<int>(groups.size()) * qualifiedPerGroup;
    return {finalists < 2 ? Outcome::TooFewFinalists : Outcome::Ready, 0, 0, 0, finalists};
}

FinalStagePage firstFinalStagePage(int finalists) {
    // More than 32 finalists start at the 32nd finals, 17..32 at the 16th finals, and 16 or fewer
    // at the final stage page. For example, 20 finalists give SixteenthFinals.
    if (finalists > 32) return FinalStagePage::ThirtySecondFinals;
    if (finalists > 16) return FinalStagePage::SixteenthFinals;
    return FinalStagePage::FinalStage;
}

std::string emptyQualifierSlotMessage(int group, int slot) {
    return "I am sorry, but the group " + std::to_string(group) + " has no player in its square " +
           std::to_string(slot) + ": complete the group before going to the final stage.";
}

} // namespace korvel::groups

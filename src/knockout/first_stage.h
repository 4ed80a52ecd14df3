#pragma once

// The direct-elimination first stage: how many matches it has, how its two lists are drawn, and who
// goes on to the first full round.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knockout/bracket_draws.h"
#include "knockout/match_rules.h"
#include "knockout/round_ladder.h"

namespace korvel::knockout {

// The Consolation list's filler for an odd count: whoever meets it wins 3-0.
inline constexpr std::string_view kFillerName = "empty";

struct FirstStagePlan {
    int competitors = 0; // N, even
    int matchCount = 0;  // m: 2m players play, N - 2m pass by bye
    // Round sizes after the first stage, by levelIndex: the 32nd finals 0, the final 1.
    std::array<int, kLevelCount> counts{};
    Level nextRound = Level::Final; // the first full round, N - m players
};

// N = 2..64; none outside.
std::optional<FirstStagePlan> firstStagePlan(int competitors);

// The two lists of the page: the first half of the ranked names and the second half.
PlayerLists firstStageLists(const std::vector<std::string>& rankedNames);

struct FirstStageListDraw {
    std::vector<std::string> sides; // the list's side of matches 1..m
    std::vector<std::string> byes;  // the rest of the list, in the order drawn
};

// Draw of one list: every entry is seated once, by lot, first on the matches' side, then among the byes.
FirstStageListDraw drawFirstStageList(const std::vector<std::string>& list, int matchCount,
                                      const RandomSource& random);

// After a draw of list 2 of a list that holds the filler: the filler drawn as a bye changes places with
// side 2 of the last match. The match (1-based) where the filler plays; 0 when it plays none.
int seatFiller(std::vector<std::string>& side2, std::vector<std::string>& byes2);

// The entries of a list that stand on none of the given side names, in list order.
std::vector<std::string> byesOf(const std::vector<std::string>& list, const std::vector<std::string>& side);

enum class FirstStageRefusal {
    None,
    Result,        // a match has no decided result: `results` tells which message
    EmptySide,     // a side of match `match` holds no player
    ByesOutOfStep, // list `list` does not fill exactly its byes: a player missing, or standing twice
};

struct FirstStageInput {
    PlayerLists lists;
    std::vector<Match> matches;            // matches 1..m with their results
    std::vector<std::string> byes1, byes2; // the byes the draws left
    bool manualPlacement = false;          // a player was placed or taken out by hand since the last draw
};

struct FirstStageOutcome {
    FirstStageRefusal refusal = FirstStageRefusal::None;
    ResultCheck results;
    int match = 0;                         // EmptySide
    int list = 0;                          // ByesOutOfStep
    std::vector<std::string> byes1, byes2; // the byes that go on (recomputed after placement by hand)
    std::vector<std::string> qualified;    // winners of matches 1..m, then the list-1 and list-2 byes
};

// "To the next stage": checks every match, then every seat, and lists who goes on.
FirstStageOutcome qualifyFirstStage(const FirstStageInput& input);

// The message of a refusal (title "ATTENTION").
std::string firstStageRefusalText(const FirstStageOutcome& outcome);

} // namespace korvel::knockout

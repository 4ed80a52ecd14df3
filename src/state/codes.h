#pragma once

namespace korvel::state {

// The number of the tournament's entry in the Window menu.
enum class TournamentId { None = 0, Open = 1, Veteran = 2, Consolation = 6 };

// Of one thing each tournament has, the one of the tournament `id`; the Open tournament's answers for any
// other id.
template <class T> T& ofTournament(TournamentId id, T& open, T& veteran, T& consolation) {
    return id == TournamentId::Veteran ? veteran : id == TournamentId::Consolation ? consolation : open;
}

enum class TournamentKind {
    None = 0,
    CompetitorList = 1,
    GroupsOf3 = 3,
    GroupsOf4 = 4,
    GroupsOf5 = 5,
    DirectElimination = 6,
    SingleGroup = 7,
    Switzerland = 8,
};

// 0 means "not chosen yet": it matches none of the formulas.
enum class TournamentFormula {
    None = 0,
    GroupsOf3 = 1,
    GroupsOf4 = 2,
    GroupsOf5 = 3,
    DirectElimination = 4,
    SingleGroup = 5,
    Switzerland = 6,
};

enum class StageWindow {
    GeneralData = 0,
    GroupsOf3 = 1,
    GroupsOf4 = 2,
    GroupsOf5 = 3,
    DirectElimination = 4,
    SingleGroup = 5,
    Switzerland = 6,
    ThirtySecondFinal = 7,
    SixteenthFinal = 8,
    FinalStage = 9,
};

enum class ConsolationStageWindow {
    None = 0,
    GroupsOf3 = 1,
    GroupsOf4 = 2,
    DirectElimination = 3,
    FinalStage = 4
};

enum class FinalStageDefinition { None = 0, UserDefined = 1, FistfGuidelines = 2 };

enum class BarrageLosersChoice { NotAsked = 0, No = 1, Yes = 2 };

// Stored as text in the tie-break kind cells: "" none, "1" sudden death (S.D.), "2" row shots (R.S.).
namespace TiebreakKind {
inline constexpr const char* None = "";
inline constexpr const char* SuddenDeath = "1";
inline constexpr const char* RowShots = "2";
} // namespace TiebreakKind

template <typename E> constexpr int code(E e) {
    return static_cast<int>(e);
}

} // namespace korvel::state

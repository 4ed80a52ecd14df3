#pragma once

#include "app/context.h"
#include "forms/form.h"

#include <optional>

namespace korvel::app {

// How a tournament window takes part in the activation protocol.
struct ActivationProfile {
    state::TournamentId tournament = state::TournamentId::Open;
    bool guarded = false;                      // does nothing at all while loadingFlag is raised
    std::optional<state::TournamentKind> kind; // set as its tournament's kind
    std::optional<int> windowCode;             // stored as its tournament's window code
    bool makeEntryVisible = false;             // general-data and Consolation first-stage windows
};

// The Window-menu entry of a tournament: mnu1, mnu2 or mnu6.
std::string windowMenuEntry(state::TournamentId id);

// Steps 1 to 5 of the activation protocol, and the deactivation.
void activateTournament(Context& ctx, const ActivationProfile& profile);
void deactivateTournament(Context& ctx, state::TournamentId id);

// Whether the tournament is under way: a stage window of it is open or was the current one. A file or a
// fresh list must not replace what those windows show.
bool tournamentInProgress(Context& ctx, state::TournamentId id);

// A tournament without a list of its own (the Consolation, whose players come from the Open final stage)
// ends with its windows: none of its pages is the current one, and its Window-menu entry goes.
void endTournamentWithoutList(Context& ctx, state::TournamentId id);

// Base of every tournament window: the activation protocol and the background hint.
class TournamentWindow : public forms::Form {
  public:
    TournamentWindow(Context& ctx, std::string name, ActivationProfile profile);

    void onActivate() override { activateTournament(ctx_, profile_); }
    void onDeactivate() override { deactivateTournament(ctx_, profile_.tournament); }
    void onMouseMove() override { ctx_.hint(""); }

    Context& ctx() const { return ctx_; }
    const ActivationProfile& profile() const { return profile_; }
    state::TournamentState& tournament() const { return ctx_.state.tournament(profile_.tournament); }

  private:
    Context& ctx_;
    ActivationProfile profile_;
};

} // namespace korvel::app

#pragma once

// The loading guard: while a tournament file rebuilds its windows, their own set-up and activation steps
// stand aside.

#include "state/tournament_state.h"

namespace korvel::state {

// Raises the program's loading flag for its lifetime and then puts back the value it found, so that a
// guard taken inside another leaves the outer one standing.
class LoadingGuard {
  public:
    explicit LoadingGuard(ProgramState& st) : st_(st), found_(st.loadingFlag) { st_.loadingFlag = 1; }
    ~LoadingGuard() { st_.loadingFlag = found_; }
    LoadingGuard(const LoadingGuard&) = delete;
    LoadingGuard& operator=(const LoadingGuard&) = delete;

  private:
    ProgramState& st_;
    int found_;
};

} // namespace korvel::state

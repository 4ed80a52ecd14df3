#pragma once

// The reopen check of one scenario run: the files it found holding are not opened again while they stay
// the same, so that a run checking after every few gestures pays only for what changed.

#include "app/top/korvel_app.h"

#include <filesystem>
#include <set>
#include <string>

namespace korvel::scenario {

class ReopenCache {
  public:
    // The first failure of what File Save would write now, each file opened in a program just started;
    // "" when each one holds. The files are written beside the scenario's folder, whose files the run
    // itself reads.
    std::string failure(app::KorvelApp& program, const std::filesystem::path& folder);

  private:
    std::set<std::string> held_; // tournament, kind and bytes of every file found holding
};

} // namespace korvel::scenario

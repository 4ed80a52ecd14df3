#pragma once

// The runner's file dialog: the scripted answers, with a save writing the chosen name as the desktop's
// save dialog writes it, so that a scenario sees the file a director gets.

#include "forms/services.h"

#include <memory>

namespace korvel::scenario {

class SavedNameDialog : public forms::FileDialogService {
  public:
    explicit SavedNameDialog(std::unique_ptr<forms::FileDialogService> answers)
        : answers_(std::move(answers)) {}
    std::optional<forms::FileDialogResult> ask(const forms::FileDialogRequest& request) override;

  private:
    std::unique_ptr<forms::FileDialogService> answers_;
};

} // namespace korvel::scenario

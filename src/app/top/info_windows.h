#pragma once

#include "app/context.h"
#include "forms/form.h"

#include <string>
#include <vector>

namespace korvel::app {

// frmINF: the start-up window, always loaded behind the tournament windows. Its activation puts the state
// codes and the Window menu back to their start values.
class InformationWindow : public forms::Form {
  public:
    explicit InformationWindow(Context& ctx);
    void onActivate() override;
    void onDeactivate() override;
    void onMouseMove() override { ctx_.hint(""); }

  private:
    Context& ctx_;
};

// The limits of the program, one line each.
const std::vector<std::string>& programLimits();

// frmpcc: the limits of the program.
class LimitsWindow : public forms::Form {
  public:
    explicit LimitsWindow(Context& ctx);
    void onLoad() override;

  private:
    Context& ctx_;
};

// The maker's window: a fixed text and OK.
class MakerWindow : public forms::Form {
  public:
    explicit MakerWindow(Context& ctx);
};

} // namespace korvel::app

#pragma once

// frmDefinizione: the director fixes in advance who meets whom in every match of the Open tournament's
// final stage, from the 32nd finals to the semifinals, as the group and place or the earlier match each
// side comes from.

#include <string>

#include "app/activation.h"
#include "app/window_catalogue.h"
#include "knockout/final_stage_definition.h"

namespace korvel::knockout {

// "Before establish the matches of Final Stage" of a group window: shows the predefinition window of
// the tournament, loading it first, or brings it forward when it is open. False when the tournament has
// none: only the Open tournament's final stage is predefined.
bool showFinalStagePredefinition(app::Context& ctx, state::TournamentId tournament);

void registerFinalStageDefinitionWindow(app::Context& ctx);

class FinalStageDefinitionWindow : public app::TournamentWindow {
  public:
    explicit FinalStageDefinitionWindow(app::Context& ctx);

    void onLoad() override;

    // The final stage as the window sized it when it was loaded.
    const DefinitionSizes& sizes() const { return sizes_; }
    // Column 1..4 of the row of match `match` (1-based) of a round.
    forms::TextBox& box(Level level, int match, int column) const;
    // The boxes of matches 1..count of every round, as they stand.
    DefinitionRounds shownRounds() const;

  private:
    void buildControls();
    void buildRound(Level level);
    void buildButtons();
    void wireBox(Level level, int match, int column);

    void showRounds(const DefinitionRounds& rounds);
    void onBoxChanged(Level level, int match, int column);
    void onKeyDown(Level level, int match, int column, int keyCode);
    void focusBox(Level level, int match, int column);

    void save();
    void cancel();
    void print();
    void close();

    // Working value: the sizes the rows were enabled by, which every check reads.
    DefinitionSizes sizes_;
};

} // namespace korvel::knockout

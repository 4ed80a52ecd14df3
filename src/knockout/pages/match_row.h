#pragma once

// One match row of a knock-out page, as the final-stage page and the earlier pages share it: the name
// boxes, the score and tie-break boxes, the S.D./R.S. marks and the referee combo, their hints, key
// filter and wiring, and the draw dialogue of the pages' list buttons.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/context.h"
#include "forms/form.h"
#include "knockout/bracket_draws.h"
#include "knockout/consolation_transfer.h"

namespace korvel::knockout {

// Where the controls of a row stand, left to right (twips).
struct MatchRowLayout {
    int top = 0;
    int height = 240;
    int name1Left = 240, name1Width = 2775, name2Left = 3000, name2Width = 2895;
    int boxLefts[4] = {6000, 6360, 6840, 7200}; // txtr1, txtr2, txts1, txts2
    int suddenDeathLeft = 7800, rowShotsLeft = 8400;
    int refereeLeft = 9120, refereeWidth = 2535;
    std::string rowShotsCaption = "R.S.";
};

// Adds the row's name boxes, score boxes, marks and referee combo (index `row`), in tab order.
void addMatchRow(forms::Form& form, int row, const MatchRowLayout& layout);

// What a page does when the controls of its row `row` are used.
class MatchRowHandler {
  public:
    virtual ~MatchRowHandler() = default;
    virtual void onRegulationChanged(int row, int side) = 0;
    virtual void onTiebreakChanged(int row, int side) = 0;
    virtual void onMarkClicked(int row, int box) = 0;
    virtual void placeHeldPlayer(int row, int side) = 0;
    virtual void emptySlot(int row, int side) = 0;
    virtual void onRefereeChosen(int row) = 0;
    virtual void onRefereeTyped(int row) = 0;
    // The shown row `step` rows below (above when negative) among the page's rows in use; none past them.
    virtual std::optional<int> rowAfter(int row, int step) const = 0;
};

struct MatchRowOptions {
    bool filterSide1Tiebreak = true; // txts1 takes digits only
    bool hintClearedOnLeave = false; // a score box leaving the focus empties the hint
};

// Connects the row's controls to the handler, with the hints, the digit filter and the keyboard walk:
// Down and Up to the same box of the next or previous row; Enter from side 1 to side 2, after a win to
// the next row, after a regulation draw to the tie-break boxes, after a valid tie-break to S.D.; on a
// mark Enter to the next row and Left / Right between S.D. and R.S.
void wireMatchRow(app::Context& ctx, forms::Form& form, int row, MatchRowHandler& handler,
                  const MatchRowOptions& options = {});

// Raises a page's flag while the page itself writes its boxes, whose Change or Click is no new input.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = old_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
    bool old_;
};

// The print buttons Command7 to Command9 of a knock-out page at `top` (the knock-out printouts connect
// them) and, when the page has it, "To the consolation tournament" (Command10).
void addBottomCommands(app::Context& ctx, forms::Form& form, const std::string& printTurnsCaption, int top,
                       int height, std::optional<TransferPage> consolationTransfer);

// The top band of a knock-out page: the two lists under their headings (a double click holds a player)
// and "Draw of list 1" / "Draw of list 2", with their hints.
struct PairingBand {
    std::string list1Heading, list2Heading;
    int listHeight = 840;
    int drawWidth = 855, draw2Top = 600;
    std::function<void(const std::string& list)> holdPlayer;
    std::function<void(int list)> draw;
};
void addListsAndDraws(app::Context& ctx, forms::Form& form, const PairingBand& band);

// "Automatic calculation of the matches" named `name`; without `onClick` it is disabled and has no hint.
void addAutomaticCalculation(app::Context& ctx, forms::Form& form, const std::string& name, forms::Rect rect,
                             std::function<void()> onClick, bool hint);

// Asks "Confirm new match list".
bool confirmNewMatchList(app::Context& ctx);

// Runs a draw of list 1 or 2 of the page on `bracket`, with the confirmation and the refusal message.
// When the bracket holds the new seats: the players the draw could not seat, to be told once shown.
std::optional<std::vector<std::string>> runListDraw(app::Context& ctx, Bracket& bracket,
                                                    const PlayerLists& lists, int list, int qualifiedPerGroup,
                                                    bool veteranTexts);

// "There is no free place for: ..." when some player found no seat.
void tellUnplaced(app::Context& ctx, const std::vector<std::string>& names);

} // namespace korvel::knockout

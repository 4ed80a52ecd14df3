/*
 * Wires the three player squares, the three band lists, the match labels and the referee combos of
 * the groups-of-3 page, and moves players between them. A drag from a square is recorded by
 * recordDrag and then consumed by dropOnSquare or dropOnMatchLabel, which clear the drag state
 * through onDragCancel before they write anything. screenBusy_ keeps squareChanged from rewriting
 * the matches while a drag is pending. Every placement ends in refreshAfterPlacement. A referee
 * pick is checked against the names shown in the squares.
 */
#include "groups3/groups_of_3_window.h"

#include "groups/group_matches.h"
#include "groups/heat_state.h"
#include "groups3/groups_of_3_page.h"

namespace korvel::groups3 {

using namespace korvel::forms;
using namespace korvel::groups;
using namespace korvel::groups3::page;

namespace {

const std::string kSquareHint =
    "It's possible drag & drop this player in the yellow square of the matches for "
    "changing the matches established in automatic.";
// Indexed by band minus one, so the order must follow lstElenco1..3.
const std::array<std::string, 3> kBandHints{"ATTENTION! A double click on a player in this list insert it in "
                                            "the first square of player of this group.",
                                            "ATTENTION! A double click on a player in this list insert it in "
                                            "the second square of player of this group.",
                                            "ATTENTION! A double click on a player in this list insert it in "
                                            "the third square of player of this group."};
const std::string kRefereePlays =
    "Questo arbitro fa parte dei giocatori del gruppo. Non può arbitrare questa partita.";

} // namespace

void GroupsOf3Window::wirePlacement() {
    for (int s = 1; s <= 3; ++s) {
        auto& square = label(squareName(s));
        square.onDragOver = [this](Control& source) { recordDrag(source); };
        // The drop records the drag again so that a drop with no drag-over before it still carries
        // its player. recordDrag ignores the repeat when a drag is already pending.
        square.onDragDrop = [this, s](Control& source) {
            recordDrag(source);
            dropOnSquare(s);
        };
        square.onChange = [this, s] { squareChanged(s); };
        square.onMouseMove = [this] { ctx().hint(kSquareHint); };
        auto& band = listBox("lstElenco" + std::to_string(s));
        band.onDblClick = [this, s] { placeFromBand(s); };
        band.onMouseMove = [this, s] { ctx().hint(kBandHints[s - 1]); };
    }
    for (int m = 1; m <= 3; ++m) {
        for (int side = 1; side <= 2; ++side) {
            auto& matchLabel = label(matchLabelName(m, side));
            matchLabel.onDragOver = [this](Control& source) { recordDrag(source); };
            matchLabel.onDragDrop = [this, m, side](Control& source) {
                recordDrag(source);
                dropOnMatchLabel(m, side);
            };
        }
        auto& referee = comboBox("cmbarbitro" + std::to_string(m));
        referee.onClick = [this, m] { refereePicked(m); };
        // A typed referee is stored straight into the shown group's referee of match m. When the
        // page shows no group (number below 1), nothing is stored.
        referee.onChange = [this, m, &referee] {
            const int g = shownGroup();
            if (g >= 1) tournament().groupReferees(m, g) = referee.text();
        };
    }
}

// ---- Drag and drop ----

void GroupsOf3Window::recordDrag(Control& source) {
    // A pending drag keeps its first source. Later drag-over events on other controls cannot
    // replace the dragged player.
    if (dragPending_) return;
    // Only the squares can be dragged: anything else carries no player.
    for (int s = 1; s <= 3; ++s) {
        // The source is found by comparing addresses. A non-square source leaves dragPending_
        // false, so both drop handlers return at once.
        if (&source != find(squareName(s))) continue;
        draggedPlayerName_ = label(squareName(s)).caption();
        dragSourceSquare_ = s;
        // Raised until the drop or cancel, so caption changes in between do not reach the matches.
        screenBusy_ = true;
        dragPending_ = true;
    }
}

void GroupsOf3Window::onDragCancel(Control&) {
    // A drag released where no drop is taken ends there: nothing of it may reach a later drop.
    dragPending_ = false;
    screenBusy_ = false;
    dragSourceSquare_ = 0;
    draggedPlayerName_.clear();
}

void GroupsOf3Window::dropOnSquare(int target) {
    if (!dragPending_) return;
    // Copied before onDragCancel clears the drag state.
    const int source = dragSourceSquare_;
    const std::string dragged = draggedPlayerName_;
    onDragCancel(label(squareName(target)));
    auto& t = tournament();
    const int g = shownGroup();
    const std::string old = label(squareName(target)).caption();
    // Slots before captions: each caption change copies its slot into the matches.
    t.groupMemberNames(target, g) = dragged;
    // Example: dragging square 1 (A) onto square 3 (C) stores A in slot 3 and C in slot 1. A drop
    // on its own square only writes the same name back.
    if (source != target) t.groupMemberNames(source, g) = old;
    label(squareName(target)).setCaption(dragged);
    if (source != target) label(squareName(source)).setCaption(old);
    refreshAfterPlacement();
}

void GroupsOf3Window::dropOnMatchLabel(int match, int side) {
    if (!dragPending_) return;
    const std::string dragged = draggedPlayerName_;
    onDragCancel(label(matchLabelName(match, side)));
    // Only this match side changes; the group's member slots and squares keep their players.
    label(matchLabelName(match, side)).setCaption(dragged);
    storeMatchSide(tournament(), shownGroup(), match, side, dragged);
    refreshAfterPlacement();
}

void GroupsOf3Window::squareChanged(int square) {
    // Skipped while loading and while showGroup fills the page or a drag is pending.
    if (ctx().state.loadingFlag == 1 || screenBusy_) return;
    auto& t = tournament();
    const int g = shownGroup();
    // The name comes from the stored slot, not the caption, so callers must write the slot before
    // the caption.
    const std::string player = t.groupMemberNames(square, g).text();
    const auto pairs = matchSlots(3);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        for (int side = 1; side <= 2; ++side) {
            // Every match side seated from this square takes the new player, on screen and in the
            // stored match.
            if ((side == 1 ? pairs[i].side1Slot : pairs[i].side2Slot) != square) continue;
            label(matchLabelName(m, side)).setCaption(player);
            storeMatchSide(t, g, m, side, player);
        }
    }
}

void GroupsOf3Window::placeFromBand(int band) {
    const auto& list = listBox("lstElenco" + std::to_string(band));
    // With no selection the name is empty, which clears the square and its slot.
    const std::string name = list.listIndex() >= 0 ? list.item(list.listIndex()) : std::string();
    const int g = shownGroup();
    // Lowered so the caption change below reaches squareChanged and the matches.
    screenBusy_ = false;
    tournament().groupMemberNames(band, g) = name;
    label(squareName(band)).setCaption(name);
    refreshAfterPlacement();
}

void GroupsOf3Window::refreshAfterPlacement() {
    // The standings and the club marks follow the players now in the group.
    recomputeStandings();
    markSameClub();
}

// ---- Referees ----

void GroupsOf3Window::refereePicked(int match) {
    auto& combo = comboBox("cmbarbitro" + std::to_string(match));
    const std::string name = combo.text();
    const int g = shownGroup();
    // With no group shown there is nothing to assign a referee to.
    if (g < 1) return;
    auto& t = tournament();
    for (int s = 1; s <= 3; ++s) {
        // A player of the shown group cannot referee: any square whose caption equals the picked
        // name refuses the pick.
        if (label(squareName(s)).caption() != name) continue;
        ctx().attention(kRefereePlays);
        // The pick is refused: the combo shows the match's referee again.
        combo.setText(t.groupReferees(match, g).text());
        return;
    }
    // An accepted pick taken from the list is removed from the combo's items.
    if (combo.listIndex() >= 0) combo.removeItem(combo.listIndex());
    t.groupReferees(match, g) = name;
    combo.setText(name);
}

} // namespace korvel::groups3

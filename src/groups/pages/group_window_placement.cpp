// Manual placement on a group window: band-list double clicks, drag and drop of squares onto squares and
// match labels, the squares' matches following their players, and the referee combos.

#include "groups/group_matches.h"
#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "groups/pages/group_window.h"

namespace korvel::groups {

using namespace korvel::forms;
using namespace korvel::groups::page;

namespace {

const std::string kSquareHint =
    "It's possible drag & drop this player in the yellow square of the matches for "
    "changing the matches established in automatic.";
const std::array<const char*, 5> kOrdinals{"first", "second", "third", "fourth", "fifth"};
const std::string kRefereePlays =
    "Questo arbitro fa parte dei giocatori del gruppo. Non può arbitrare questa partita.";

std::string bandHint(int band) {
    return std::string("ATTENTION! A double click on a player in this list insert it in the ") +
           kOrdinals[static_cast<std::size_t>(band - 1)] + " square of player of this group.";
}

} // namespace

void GroupWindow::wirePlacement() {
    for (int s = 1; s <= config_.groupSize; ++s) {
        auto& square = label(squareName(s));
        square.onDragOver = [this](Control& source) { recordDrag(source); };
        square.onDragDrop = [this, s](Control& source) {
            recordDrag(source);
            dropOnSquare(s);
        };
        square.onChange = [this, s] { squareChanged(s); };
        square.onMouseMove = [this] { ctx().hint(kSquareHint); };
    }
    for (int b = 1; b <= config_.bandLists; ++b) {
        auto& band = listBox("lstElenco" + std::to_string(b));
        band.onDblClick = [this, b] { placeFromBand(b); };
        band.onMouseMove = [this, b] { ctx().hint(bandHint(b)); };
    }
    for (int m = 1; m <= matchCount(); ++m) {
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
        referee.onChange = [this, m, &referee] {
            const int g = shownGroup();
            if (g >= 1) tournament().groupReferees(m, g) = referee.text();
        };
    }
}

// ---- Band lists ----

std::string GroupWindow::selectedBandEntry(int band) const {
    const auto& list = listBox("lstElenco" + std::to_string(band));
    return list.listIndex() >= 0 ? list.item(list.listIndex()) : std::string();
}

void GroupWindow::placeFromBand(int band) {
    placeIntoSquare(band, selectedBandEntry(band));
}

void GroupWindow::placeIntoSquare(int square, const std::string& name) {
    const int g = shownGroup();
    if (g < 1) return;
    // A double click ends any drag record, so the square's matches follow its new player.
    onDragCancel(label(squareName(square)));
    tournament().groupMemberNames(square, g) = name;
    label(squareName(square)).setCaption(name);
    refreshAfterPlacement();
}

// ---- Drag and drop ----

void GroupWindow::recordDrag(Control& source) {
    if (dragPending_) return;
    // Only the squares can be dragged: anything else carries no player.
    for (int s = 1; s <= config_.groupSize; ++s) {
        if (&source != find(squareName(s))) continue;
        draggedPlayerName_ = label(squareName(s)).caption();
        dragSourceSquare_ = s;
        screenBusy_ = true;
        dragPending_ = true;
    }
}

void GroupWindow::onDragCancel(Control&) {
    // A drag released where no drop is taken ends there: nothing of it may reach a later drop.
    dragPending_ = false;
    screenBusy_ = false;
    dragSourceSquare_ = 0;
    draggedPlayerName_.clear();
}

void GroupWindow::dropOnSquare(int target) {
    if (!dragPending_) return;
    const int source = dragSourceSquare_;
    const std::string dragged = draggedPlayerName_;
    onDragCancel(label(squareName(target)));
    auto& t = tournament();
    const int g = shownGroup();
    const std::string old = label(squareName(target)).caption();
    // Slots before captions: each caption change copies its slot into the matches.
    t.groupMemberNames(target, g) = dragged;
    if (source != target) t.groupMemberNames(source, g) = old;
    label(squareName(target)).setCaption(dragged);
    if (source != target) label(squareName(source)).setCaption(old);
    refreshAfterPlacement();
}

void GroupWindow::dropOnMatchLabel(int match, int side) {
    if (!dragPending_) return;
    const std::string dragged = draggedPlayerName_;
    onDragCancel(label(matchLabelName(match, side)));
    label(matchLabelName(match, side)).setCaption(dragged);
    storeMatchSide(tournament(), shownGroup(), match, side, dragged);
    refreshAfterPlacement();
}

void GroupWindow::squareChanged(int square) {
    if (ctx().state.loadingFlag == 1 || screenBusy_) return;
    auto& t = tournament();
    const int g = shownGroup();
    const std::string player = t.groupMemberNames(square, g).text();
    const auto pairs = matchSlots(config_.groupSize);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        for (int side = 1; side <= 2; ++side) {
            if ((side == 1 ? pairs[i].side1Slot : pairs[i].side2Slot) != square) continue;
            label(matchLabelName(m, side)).setCaption(player);
            storeMatchSide(t, g, m, side, player);
        }
    }
}

void GroupWindow::refreshAfterPlacement() {
    // The standings and the club marks follow the players now in the group.
    recomputeStandings();
    markSameClub();
}

// ---- Referees ----

void GroupWindow::refereePicked(int match) {
    auto& combo = comboBox("cmbarbitro" + std::to_string(match));
    const std::string name = combo.text();
    const int g = shownGroup();
    if (g < 1) return;
    auto& t = tournament();
    for (int s = 1; s <= config_.groupSize; ++s) {
        if (label(squareName(s)).caption() != name) continue;
        ctx().attention(kRefereePlays);
        // The pick is refused: the combo shows the match's referee again.
        combo.setText(t.groupReferees(match, g).text());
        return;
    }
    if (combo.listIndex() >= 0) combo.removeItem(combo.listIndex());
    t.groupReferees(match, g) = name;
    combo.setText(name);
}

} // namespace korvel::groups

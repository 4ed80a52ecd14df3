// The score grid of a group window: the two boxes of every match, the standings rows, the five-goal box
// and "Modify final standings". Groups of 3, 4 and 5 differ only in their number of matches and places.

#include "groups/heat_state.h"
#include "groups/pages/group_page.h"
#include "groups/pages/group_window.h"

namespace korvel::groups {

using namespace korvel::forms;
using namespace korvel::groups::page;

namespace {

const std::string kScoreHint = "Insert the score of this match.";

bool isDigitOrBackspace(int ascii) {
    return (ascii >= '0' && ascii <= '9') || ascii == keys::Backspace;
}

} // namespace

void GroupWindow::wireScoreGrid() {
    for (int m = 1; m <= matchCount(); ++m) {
        for (int side = 1; side <= 2; ++side) {
            auto& box = textBox(scoreBoxName(m, side));
            box.onChange = [this, m, side] { onScoreChanged(m, side); };
            // Setting ascii to 0 drops the key, so typing into a score box accepts only digits and
            // Backspace.
            box.onKeyPress = [](int& ascii) {
                if (!isDigitOrBackspace(ascii)) ascii = 0;
            };
            box.onKeyDown = [this, m, side](int& keyCode, int) { onScoreKeyDown(m, side, keyCode); };
            // Selecting the whole text on focus lets a typed score replace the old one instead of
            // being appended to it.
            box.onGotFocus = [this, &box] {
                ctx().hint(kScoreHint);
                box.selectAll();
            };
            box.onLostFocus = [this] { ctx().hint(""); };
        }
    }
    // Check1 is read by standingsInput in both recomputeStandings and modifyFinalStandings, so
    // toggling it recomputes the shown group's rows at once.
    checkBox("Check1").onClick = [this] { recomputeStandings(); };
    button("Command9").onClick = [this] { modifyFinalStandings(); };
}

void GroupWindow::onScoreChanged(int match, int side) {
    const int g = shownGroup();
    if (g < 1) return;
    auto& t = tournament();
    const int cell = scoreCell(match, side);
    const std::string typed = textBox(scoreBoxName(match, side)).text();
    // The director's exchange settled a tie of these results; a new result reopens the question.
    if (isRealScoreChange(t.groupScores(cell, g).text(), typed)) clearExchanges(t, g);
    // The score is stored before recomputing because computeStandings reads the scores from the
    // tournament through standingsInput, not from the boxes.
    t.groupScores(cell, g) = typed;
    recomputeStandings();
}

void GroupWindow::onScoreKeyDown(int match, int side, int keyCode) {
    // The boxes in page order: side 1 then side 2 of every match.
    const int last = 2 * matchCount() - 1;
    // Example for groups of 4: there are 6 matches, so last is 11; match 3 side 2 gives position
    // 5, and boxAt(6) is match 4 side 1 (6/2+1, 6%2+1).
    const int position = 2 * (match - 1) + (side - 1);
    auto boxAt = [this](int p) -> TextBox& { return textBox(scoreBoxName(p / 2 + 1, p % 2 + 1)); };
    if (keyCode == keys::Down || keyCode == keys::Enter) {
        // On the last box Down does nothing, while Enter moves the focus on to Command1.
        if (position < last)
            setFocus(boxAt(position + 1));
        else if (keyCode == keys::Enter)
            setFocus(button("Command1"));
    } else if (keyCode == keys::Up && position > 0) {
        setFocus(boxAt(position - 1));
    }
}

void GroupWindow::modifyFinalStandings() {
    const int g = shownGroup();
    if (g < 1) return;
    auto& t = tournament();
    // The callback is asked once for each tie the director may settle, naming its upper place, and
    // returns true only when the answer is Yes.
    const ModifyOutcome outcome = groups::modifyFinalStandings(
        standingsInput(t, g, pageConfig().groupSize, checkBox("Check1").checked()), [this](int upperPlace) {
            return app().msgBox(std::string(exchangeQuestion(upperPlace)), Buttons::YesNo,
                                std::string(kModifyTitle)) == Answer::Yes;
        });
    // A refusal stores no exchanges or standings and leaves the rows as they were.
    if (outcome.refused) {
        ctx().attention(std::string(kResultsMissingMessage));
        return;
    }
    storeExchanges(t, g, outcome.exchanges);
    storeStandings(t, g, outcome.standings);
    showStandings(outcome.standings);
}

void GroupWindow::recomputeStandings() {
    const int g = shownGroup();
    if (g < 1) return;
    auto& t = tournament();
    const Standings standings =
        computeStandings(standingsInput(t, g, pageConfig().groupSize, checkBox("Check1").checked()));
    // The standings are stored for the group before they are shown, so the tournament and the page
    // agree.
    storeStandings(t, g, standings);
    showStandings(standings);
}

void GroupWindow::showStandings(const Standings& standings) {
    const auto& t = tournament();
    const int g = shownGroup();
    for (int p = 1; p <= pageConfig().groupSize; ++p) {
        const std::string row = std::to_string(p);
        // Rows go by place: slotAt gives the square that holds place p, and that square's name and
        // statistics fill row p.
        const int slot = standings.slotAt(p);
        const SlotStatistics& st = standings.statisticsOf(slot);
        label("etcclass" + row).setCaption(t.groupMemberNames(slot, g).text());
        // The order of these seven values must match kStandingsColumns, since entry c is written
        // under that column's prefix.
        const std::array<long, 7> values{st.points, st.matchesPlayed, st.wins,        st.draws,
                                         st.losses, st.goalsFor,      st.goalsAgainst};
        for (std::size_t c = 0; c < kStandingsColumns.size(); ++c)
            label(kStandingsColumns[c].prefix + row).setCaption(std::to_string(values[c]));
    }
}

} // namespace korvel::groups

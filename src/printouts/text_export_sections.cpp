/*
 * Builds the text export's lines from the tournament state, with no file writing; the caller gets
 * the vector. Each section function returns its own lines ending in two empty lines. exportLines
 * joins the competitor list with the group, knock-out or turn sections that the export kind
 * selects. Group blocks read the stored grids directly. Knock-out rounds come from the bracket
 * that knockout::readBracket returns. Turns come from roundrobin::readTurns, with the standings
 * computed again after each turn.
 */
#include "knockout/bracket_state.h"
#include "knockout/match_rules.h"
#include "printouts/text_export.h"
#include "registration/competitor_list.h"
#include "roundrobin/turn_standings.h"

#include <algorithm>

namespace korvel::printouts {

using registration::ListOrder;

namespace {

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

void closeSection(std::vector<std::string>& lines) {
    lines.emplace_back();
    lines.emplace_back();
}

} // namespace

std::vector<std::string> openListSection(const state::TournamentState& t, ListOrder order) {
    // Copied once so that the entry indices from listItems can be looked up in it.
    const std::vector<registration::Competitor> list = registration::competitors(t);
    std::vector<std::string> lines;
    switch (order) {
    case ListOrder::Ranking:
        lines.push_back("LIST OF COMPETITORS TO THE TOURNAMENT ARRANGED FOR RANKING");
        break;
    case ListOrder::Name:
        lines.push_back("LIST OF COMPETITORS ARRANGED IN ALPHABETICAL ORDER");
        break;
    case ListOrder::Club:
    case ListOrder::InsertionOrder:
        // Club and insertion order share one generic title.
        lines.push_back("LIST OF COMPETITORS");
        break;
    }
    // The list box's order, each row from its own entry: two competitors of one name keep their own
    // ranking and club.
    for (const registration::ListItem& item : registration::listItems(list, order)) {
        const registration::Competitor& c = list[static_cast<std::size_t>(item.entry)];
        // Only the order of name and ranking and the blanks between them change: ranking order
        // puts the ranking first, the other orders the name, and the club always ends the row.
        switch (order) {
        case ListOrder::Ranking:
            lines.push_back(c.ranking + "    " + c.name + "     " + c.club);
            break;
        case ListOrder::Name:
            lines.push_back(c.name + "    " + c.ranking + "     " + c.club);
            break;
        case ListOrder::Club:
        case ListOrder::InsertionOrder:
            lines.push_back(c.name + "   " + c.ranking + "     " + c.club);
            break;
        }
    }
    closeSection(lines);
    return lines;
}

std::vector<std::string> rankedNamesSection(const state::TournamentState& t) {
    // The Veteran and Consolation exports use the same ranking title over their ranked names.
    std::vector<std::string> lines = {"LIST OF COMPETITORS TO THE TOURNAMENT ARRANGED FOR RANKING"};
    for (const std::string& name : registration::rankedNameList(t))
        lines.push_back(name);
    closeSection(lines);
    return lines;
}

namespace {

// The block of one group of `size` players: title, matches, standings, legend.
void writeGroup(std::vector<std::string>& lines, const state::TournamentState& t, int g, int size,
                TextExport kind) {
    const bool veteran = kind == TextExport::VeteranGroups;
    // Veteran groups are titled as turns with a capitalised Referee column; the others write a
    // lower-case referee, one blank nearer for a group of 4 in a heat of 3 and 4.
    lines.push_back((veteran ? "TURN N. " : "GROUP N. ") + roundrobin::signedNumber(g));
    if (veteran)
        lines.push_back("Results" + blanks(55) + "Referee");
    else
        lines.push_back("Results" + blanks(kind == TextExport::GroupsOf3And4 && size == 4 ? 53 : 54) +
                        "referee");

    // A round robin of n players has n(n-1)/2 matches: 3 for 3 players, 6 for 4, 10 for 5.
    const int matches = size == 3 ? 3 : size == 4 ? 6 : 10;
    // A cell outside the grid prints as an empty text instead of being read.
    const auto cell = [](const state::Grid& grid, int i, int group) {
        return grid.inRange(i, group) ? grid(i, group).text() : std::string();
    };
    // Match m's scores sit at rows 10*m+1 and 10*m+2 of the score grid, so match 3 reads rows 31
    // and 32; its referee is at row m.
    for (int m = 1; m <= matches; ++m) {
        const auto side = [&](int s) {
            const state::Cells& names =
                t.groupMatchSideNames[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)];
            return names.inRange(g) ? names[g].text() : std::string();
        };
        lines.push_back(std::to_string(m) + " " + side(1) + " - " + side(2) + "    " +
                        cell(t.groupScores, 10 * m + 1, g) + " - " + cell(t.groupScores, 10 * m + 2, g) +
                        "    " + cell(t.groupReferees, m, g));
    }

    // Only the GroupsOf5 export writes the Classifica heading with its own labels; the values in
    // the rows below are the same for every kind.
    if (kind == TextExport::GroupsOf5)
        lines.push_back("Classifica" + blanks(23) + " P  G  V  N  P    F    S");
    else
        lines.push_back("Final standings" + blanks(23) + " P  G  W  D  L    S    F");
    for (int p = 1; p <= size; ++p) {
        // A place whose cell was never computed, or names no slot, shows slot 0: no name, every count 0.
        long slot = t.groupStandingsOrder.inRange(p, g) ? t.groupStandingsOrder(p, g).number() : 0;
        if (slot < 1 || slot > 5) slot = 0;
        const int s = static_cast<int>(slot);
        const auto stat = [&](const state::Grid& grid) {
            return roundrobin::signedNumber(s > 0 && grid.inRange(s, g) ? grid(s, g).number() : 0);
        };
        // Each row holds the place, the name, eight blanks, then points, played, wins, draws,
        // losses, goals for and goals against.
        lines.push_back(std::to_string(p) + " " + (s > 0 ? cell(t.groupMemberNames, s, g) : std::string()) +
                        blanks(8) + stat(t.groupPoints) + " " + stat(t.groupMatchesPlayed) + " " +
                        stat(t.groupWins) + " " + stat(t.groupDraws) + " " + stat(t.groupLosses) + "   " +
                        stat(t.groupGoalsFor) + "   " + stat(t.groupGoalsAgainst));
    }
    lines.push_back("P=points; G=game; W=win; D=in a draw; L=lost; S=scored goals; F=suffered goals.");
    closeSection(lines);
}

} // namespace

std::vector<std::string> groupSection(const state::TournamentState& t, TextExport kind) {
    std::vector<std::string> lines;
    // The loops stop at the capacity's group count even when the stored count is larger.
    const int groups = std::min(t.groupCount, t.capacity.maxGroups);
    if (kind == TextExport::GroupsOf5) {
        for (int g = 1; g <= groups; ++g)
            writeGroup(lines, t, g, 5, kind);
        return lines;
    }
    // Groups 1..groupsOf3 have 3 players and the rest have 4: with 5 groups, 2 of them of 3,
    // groups 1 to 2 are written as 3s and 3 to 5 as 4s.
    const int groupsOf3 = std::clamp(t.groupsOf3Count, 0, t.capacity.maxGroups);
    for (int g = 1; g <= groupsOf3; ++g)
        writeGroup(lines, t, g, 3, kind);
    // Groups of 4 are written only when their stored count is nonzero, whatever range is left
    // after the groups of 3.
    if (t.groupsOf4Count != 0)
        for (int g = groupsOf3 + 1; g <= groups; ++g)
            writeGroup(lines, t, g, 4, kind);
    return lines;
}

namespace {

using knockout::Level;
using knockout::Match;

std::string matchLine(int number, const Match& m) {
    std::string line = roundrobin::signedNumber(number) + "  " + m.side1Name + " - " + m.side2Name + "   " +
                       m.side1Score + " - " + m.side2Score;
    // Tie-break scores follow only when compareScores finds the main scores level. For example, "2
    // - 2" with tie-break 4 - 3 of kind kRowShots ends as "2 - 2  4 - 3 R.S.".
    if (knockout::compareScores(m.side1Score, m.side2Score) == 0) {
        line += "  " + m.side1TiebreakScore + " - " + m.side2TiebreakScore;
        if (m.tiebreakKind == knockout::kSuddenDeath) line += " S.D.";
        if (m.tiebreakKind == knockout::kRowShots) line += " R.S.";
    }
    return line + "   " + m.referee;
}

// The heading texts and blanks of one export (empty word: the export has no such block).
struct Headings {
    std::string firstTurn;
    int firstTurnBlanks = 0;
    std::string thirtySecond;
    int thirtySecondBlanks = 0;
    std::string sixteenth;
    int sixteenthBlanks = 0;
    std::string eighth = "8TH FINALS";
    std::string quarter = "QUARTER FINALS";
    int quarterBlanks = 38;
    int finalBlanks = 39;
};

// Each kind sets only what differs from the defaults; consolation groups, single group and Swiss
// keep them all, so they have no first-turn, 32nd or 16th block.
Headings headingsOf(TextExport kind) {
    Headings h;
    switch (kind) {
    case TextExport::GroupsOf3And4:
        h.thirtySecond = "32TH FINALS", h.thirtySecondBlanks = 40;
        h.sixteenth = "16th finals", h.sixteenthBlanks = 36;
        h.finalBlanks = 38;
        break;
    case TextExport::GroupsOf5:
        h.thirtySecond = "32TH FINALS", h.thirtySecondBlanks = 40;
        h.sixteenth = "16TH FINALS", h.sixteenthBlanks = 37;
        h.eighth = "8th finals";
        break;
    case TextExport::DirectElimination:
        h.firstTurn = "MATCH OF THE FIRST TURN", h.firstTurnBlanks = 32;
        h.sixteenth = "16TH FINALS", h.sixteenthBlanks = 36;
        h.quarter = "QUARTE FINALS", h.quarterBlanks = 36;
        break;
    case TextExport::VeteranGroups:
        h.sixteenth = "16TH FINALS", h.sixteenthBlanks = 40;
        break;
    case TextExport::VeteranElimination:
        h.firstTurn = "MATCH OF THE FIRST TURN", h.firstTurnBlanks = 34;
        h.sixteenth = "16TH FINALS", h.sixteenthBlanks = 36;
        break;
    case TextExport::ConsolationElimination:
        h.firstTurn = "MATCH OF THE FIRST TURN", h.firstTurnBlanks = 35;
        break;
    case TextExport::ConsolationGroups:
    case TextExport::SingleGroup:
    case TextExport::Swiss:
        break;
    }
    return h;
}

bool isDirectElimination(TextExport kind) {
    return kind == TextExport::DirectElimination || kind == TextExport::VeteranElimination ||
           kind == TextExport::ConsolationElimination;
}

} // namespace

std::vector<std::string> knockoutSection(const state::TournamentState& t, TextExport kind) {
    const Headings h = headingsOf(kind);
    const knockout::Bracket bracket = knockout::readBracket(t);
    // x, the bracket's finalists, decides between a round's own title and BARRAGES at each level.
    const int x = bracket.finalists;
    const bool elimination = isDirectElimination(kind);
    std::vector<std::string> lines;
    const auto heading = [&lines](const std::string& word, int count) {
        lines.push_back(word + blanks(count) + "Referee");
    };
    // A round writes currentMatchCount matches, taken from the front of the bracket's stored list
    // for that level.
    const auto roundLines = [&](Level level) {
        const auto& matches = bracket.round(level).matches;
        const int count = knockout::currentMatchCount(bracket, level);
        for (int i = 1; i <= count; ++i)
            lines.push_back(matchLine(i, matches[static_cast<std::size_t>(i - 1)]));
    };

    // Only the direct eliminations write a first-turn block, read from the first stage and not
    // from the bracket.
    if (elimination) {
        heading(h.firstTurn, h.firstTurnBlanks);
        const std::vector<Match> firstTurn = knockout::readFirstStage(t);
        for (std::size_t i = 0; i < firstTurn.size(); ++i)
            lines.push_back(matchLine(static_cast<int>(i) + 1, firstTurn[i]));
        closeSection(lines);
    }
    // A round writes only the matches the players entering the knock-out can have: a count an earlier
    // final stage left writes nothing.
    if (!h.thirtySecond.empty() && !elimination &&
        knockout::currentMatchCount(bracket, Level::ThirtySecondFinal) > 0) {
        // A group export writes its 32nd finals when they have matches; under 64 finalists, for
        // example 40, they are titled BARRAGES.
        if (x < 64)
            heading("BARRAGES", 38);
        else
            heading(h.thirtySecond, h.thirtySecondBlanks);
        roundLines(Level::ThirtySecondFinal);
        closeSection(lines);
    }
    // After a direct elimination of 17 to 32 players the first turn stands for the 16th finals.
    if (!h.sixteenth.empty() && (!elimination || x > 32) &&
        knockout::currentMatchCount(bracket, Level::SixteenthFinal) > 0) {
        // From 17 to 31 finalists the 16th finals are a barrage; at 16 or below, or at 32 and
        // above, they take their own title.
        if (x > 16 && x < 32)
            heading("BARRAGES", 38);
        else
            heading(h.sixteenth, h.sixteenthBlanks);
        roundLines(Level::SixteenthFinal);
        closeSection(lines);
    }
    struct Ladder {
        Level level;
        int threshold;
        std::string word;
        int wordBlanks;
    };
    // A rung plays when more than its threshold reach it: fully titled from twice the threshold,
    // as BARRAGES in between. With 12 finalists the 8th finals are a barrage and the quarter and
    // semifinals are titled.
    for (const Ladder& l : {Ladder{Level::EighthFinal, 8, h.eighth, 42},
                            Ladder{Level::QuarterFinal, 4, h.quarter, h.quarterBlanks},
                            Ladder{Level::SemiFinal, 2, "SEMIFINALS", 42}}) {
        if (x > l.threshold) {
            if (x >= 2 * l.threshold)
                heading(l.word, l.wordBlanks);
            else
                heading("BARRAGES", 44);
            roundLines(l.level);
        }
        // Runs for a skipped rung too, so each rung leaves two empty lines whether it plays or
        // not.
        closeSection(lines);
    }
    heading("FINAL", h.finalBlanks);
    // The final is written from the first stored final match, with no count check.
    lines.push_back(matchLine(1, bracket.round(Level::Final).matches.front()));
    return lines;
}

std::vector<std::string> turnSection(const state::TournamentState& t, TextExport kind, bool fiveGoalCap) {
    const bool swiss = kind == TextExport::Swiss;
    const roundrobin::TurnTableLayout layout =
        swiss ? roundrobin::kSwissLayout : roundrobin::kSingleGroupLayout;
    // A Switzerland export writes the larger of the planned and drawn turn counts; a single group
    // writes turnCount turns.
    const int written = swiss ? std::max(t.turnCount, t.turnsGenerated) : t.turnCount;
    const std::vector<roundrobin::Turn> turns = roundrobin::readTurns(t, written, layout);
    const std::vector<std::string> ranked = registration::rankedNameList(t);
    using roundrobin::signedNumber;
    std::vector<std::string> lines;
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
        lines.push_back("TURN N." + signedNumber(static_cast<long>(turn) + 1) + blanks(swiss ? 32 : 34) +
                        "Referee");
        const roundrobin::Turn& played = turns[turn];
        for (std::size_t m = 0; m < played.matches.size(); ++m) {
            const roundrobin::TurnMatch& match = played.matches[m];
            lines.push_back(signedNumber(static_cast<long>(m) + 1) + " " + match.side1 + " - " + match.side2 +
                            "   " + match.score1 + " - " + match.score2 + "   " + match.referee);
        }
        // With an odd player count, each turn names its resting player.
        if (t.playerCount % 2 != 0) lines.push_back("Rest in this turn: " + played.resting);

        // Standings are computed from the turns up to and including this one, so each block shows
        // the table after its own turn.
        const std::vector<roundrobin::Turn> sofar(turns.begin(), turns.begin() + static_cast<long>(turn) + 1);
        const groups::Standings standings =
            swiss ? roundrobin::swissStandings(ranked, sofar)
                  : roundrobin::singleGroupStandings(ranked, sofar, fiveGoalCap);
        // A single group writes two heading lines; Swiss writes one and leaves out the played
        // column in the rows.
        if (swiss) {
            lines.push_back("Final standings" + blanks(24) + "P  W  D  L    S    F");
        } else {
            lines.push_back("Final standings" + blanks(24) + "P  G  W  D  L    S    F");
            lines.push_back("Classifica" + blanks(24) + "P   G  V  N  P    F    S");
        }
        for (std::size_t place = 1; place <= standings.order.size(); ++place) {
            const int slot = standings.slotAt(static_cast<int>(place));
            const groups::SlotStatistics& s = standings.statisticsOf(slot);
            // ranked is indexed by slot - 1, so slots count from 1 in ranking order.
            std::string row = signedNumber(static_cast<long>(place)) + " " +
                              ranked[static_cast<std::size_t>(slot - 1)] + blanks(8) +
                              signedNumber(s.points) + "  ";
            if (!swiss) row += signedNumber(s.matchesPlayed) + " ";
            lines.push_back(row + signedNumber(s.wins) + " " + signedNumber(s.draws) + " " +
                            signedNumber(s.losses) + "   " + signedNumber(s.goalsFor) + "   " +
                            signedNumber(s.goalsAgainst));
        }
        closeSection(lines);
    }
    return lines;
}

std::vector<std::string> exportLines(const state::TournamentState& t, TextExport kind,
                                     const ExportOptions& options) {
    // Every Open export, single group and Swiss included, starts with the ordered Open list;
    // Veteran and Consolation exports start with the ranked names.
    const bool open = kind == TextExport::GroupsOf3And4 || kind == TextExport::GroupsOf5 ||
                      kind == TextExport::DirectElimination || kind == TextExport::SingleGroup ||
                      kind == TextExport::Swiss;
    std::vector<std::string> lines = open ? openListSection(t, options.listOrder) : rankedNamesSection(t);
    const auto append = [&lines](const std::vector<std::string>& more) {
        lines.insert(lines.end(), more.begin(), more.end());
    };
    // Group kinds write the groups and then the knock-out, elimination kinds only the knock-out,
    // and the round-robin kinds only the turns.
    switch (kind) {
    case TextExport::GroupsOf3And4:
    case TextExport::GroupsOf5:
    case TextExport::VeteranGroups:
    case TextExport::ConsolationGroups:
        append(groupSection(t, kind));
        append(knockoutSection(t, kind));
        break;
    case TextExport::DirectElimination:
    case TextExport::VeteranElimination:
    case TextExport::ConsolationElimination:
        append(knockoutSection(t, kind));
        break;
    case TextExport::SingleGroup:
    case TextExport::Swiss:
        append(turnSection(t, kind, options.fiveGoalCap));
        break;
    }
    return lines;
}

} // namespace korvel::printouts

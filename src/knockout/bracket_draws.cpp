/*
 * Seats the knock-out lists into a bracket by lot and turns a refused draw into a message. Both
 * draw functions work out the round from a player count through the round ladder. They then run a
 * fixed chain of refusals, and the first check that applies becomes the status. Only after every
 * check passes do they empty the sides they will refill and hand the target slots to seatByLot,
 * which takes its order from lotOrder. A NeedsConfirmation result expects the caller to ask and
 * call again with confirmed set, and drawMessage maps a refused result's status and round to the
 * text to show.
 */
#include "knockout/bracket_draws.h"

#include <algorithm>
#include <optional>

#include "knockout/match_rules.h"
#include "knockout/round_ladder.h"

namespace korvel::knockout {
namespace {

// Counts the played matches of the level, 1 to playedMatchCount, that have both regulation scores;
// drawList1 compares this with that count to tell all results in from some results in.
int matchesWithResults(const Bracket& bracket, Level level) {
    int count = 0;
    for (int m = 1; m <= playedMatchCount(bracket, level); ++m)
        if (hasBothRegulationScores(*bracket.match(level, m))) ++count;
    return count;
}

// Maps r to an index below count by flooring r x count: r = 0.5 with count 4 gives 2. A value of 1
// or more is held to count - 1. Needs count > 0; lotOrder calls it only with two or more places
// left.
std::size_t pickIndex(double r, std::size_t count) {
    if (!(r >= 0.0)) r = 0.0; // NaN and negatives from a faulty source
    auto k = static_cast<std::size_t>(r * static_cast<double>(count));
    return std::min(k, count - 1);
}

// Fills the slots in order with the list in lot order. Returns the entries left without a slot.
std::vector<std::string> seatByLot(Bracket& bracket, const std::vector<std::string>& list,
                                   const std::vector<Slot>& slots, const RandomSource& random) {
    // Picks as many list places as there are slots, capped by the list length, and slot i takes
    // list[order[i]]. With 10 entries and 8 slots, two entries are never drawn and come back as
    // unplaced.
    const std::vector<std::size_t> order = lotOrder(std::min(list.size(), slots.size()), list.size(), random);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (std::string* seat = slotName(bracket, slots[i])) *seat = list[order[i]];
    std::vector<std::string> unplaced;
    // Unplaced entries keep their list order, not lot order.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) unplaced.push_back(list[i]);
    return unplaced;
}

// The round a draw seats for that many players: the first round of the ladder.
std::optional<Level> drawnRound(int players) {
    auto ladder = roundLadder(players);
    if (!ladder) return std::nullopt;
    return ladder->firstRound;
}

// The side-1 name box whose content asks for a confirmation: row 1 of the page that holds the round.
Slot confirmationSlot(Level round) {
    // Rounds before the 8th finals check their own first match. The 8th finals and every later
    // round check the 8th-final row, so a quarter-final draw asks for confirmation when
    // {EighthFinal, 1, 1} holds a name.
    return {levelIndex(round) < levelIndex(Level::EighthFinal) ? round : Level::EighthFinal, 1, 1};
}

DrawResult outcome(DrawStatus status, std::optional<Level> round) {
    DrawResult result;
    result.status = status;
    // A missing round is reported as Final, so round alone cannot tell a found final from no round
    // at all.
    result.round = round.value_or(Level::Final);
    return result;
}

// Returns a with b appended; a is taken by value, so each call works on its own copy.
std::vector<Slot> concat(std::vector<Slot> a, const std::vector<Slot>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

std::vector<std::size_t> lotOrder(std::size_t picks, std::size_t places, const RandomSource& random) {
    std::vector<std::size_t> remaining(places);
    for (std::size_t i = 0; i < places; ++i)
        remaining[i] = i;
    std::vector<std::size_t> order;
    while (order.size() < picks && !remaining.empty()) {
        // With one place left, that place is taken without consuming a random value, so a full
        // draw of p places calls random p - 1 times.
        std::size_t k = remaining.size() == 1 ? 0 : pickIndex(random(), remaining.size());
        order.push_back(remaining[k]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return order;
}

DrawResult drawList1(Bracket& bracket, const PlayerLists& lists, const RandomSource& random, bool confirmed) {
    const auto& list1 = lists.list1;
    // The round comes from the total of both lists, so list 1 alone does not decide it when list 2
    // also holds players.
    auto round = drawnRound(static_cast<int>(list1.size() + lists.list2.size()));
    // Predefined mode refuses before any other check, even with an empty list or no round.
    if (isPredefined(bracket.definition)) return outcome(DrawStatus::Predefined, round);
    int n = round ? playedMatchCount(bracket, *round) : 0;
    // The final-stage page keeps a round with results from a redraw; the earlier pages do not ask.
    if (round && *round != Level::Final && levelIndex(*round) >= levelIndex(Level::EighthFinal) && n > 0) {
        int withResults = matchesWithResults(bracket, *round);
        // If every played match is scored, the draw is refused with ResultsAllIn; if at least one
        // is scored, with ResultsPartial. With none scored, the draw goes on.
        if (withResults == n) return outcome(DrawStatus::ResultsAllIn, round);
        if (withResults > 0) return outcome(DrawStatus::ResultsPartial, round);
    }
    // These checks come after the results check, so a round with results reports that status even
    // when list 1 is empty.
    if (list1.empty()) return outcome(DrawStatus::EmptyList, round);
    bool twoLists = !lists.list2.empty();
    if (twoLists && list1.size() != lists.list2.size()) return outcome(DrawStatus::ListsOutOfStep, round);
    // The final needs no stored count; any other round with a played count of 0 has no rows to
    // seat.
    if (!round || (*round != Level::Final && n == 0)) return outcome(DrawStatus::NoRound, round);
    // Without confirmation, the draw stops when the confirmation name box already holds a name.
    // Nothing in the bracket has changed at this point.
    if (!confirmed && slotTaken(bracket, confirmationSlot(*round)))
        return outcome(DrawStatus::NeedsConfirmation, round);

    // Names are emptied only after every refusal has passed. With two lists only side 1 is
    // emptied, which keeps the side-2 names; with one list both sides are refilled.
    emptyNamesFrom(bracket, *round, twoLists ? Sides::Side1 : Sides::Both);
    DrawResult result = outcome(DrawStatus::Done, round);
    // The final takes entries in list order with no lot: list1[0] goes on side 1, and list1[1]
    // goes on side 2 only with a single list of two or more. Entries past these are not reported
    // as unplaced.
    if (*round == Level::Final) {
        if (std::string* side1 = slotName(bracket, {Level::Final, 1, 1})) *side1 = list1[0];
        std::string* side2 = slotName(bracket, {Level::Final, 1, 2});
        if (side2 && !twoLists && list1.size() > 1) *side2 = list1[1];
        return result;
    }
    // Slots are filled in vector order: side-1 seats first, then the side-2 seats (with one list),
    // then the bye seats. A list shorter than the slots leaves the last slots empty.
    std::vector<Slot> slots = sideSlots(*round, 1, n);
    if (twoLists) {
        slots = concat(slots, byeSlots(*round, 1));
    } else {
        slots = concat(concat(slots, sideSlots(*round, 2, n)), byeSlots(*round, std::nullopt));
    }
    result.unplaced = seatByLot(bracket, list1, slots, random);
    return result;
}

DrawResult drawList2(Bracket& bracket, const PlayerLists& lists, int qualifiedPerGroup,
                     const RandomSource& random, bool confirmed) {
    const auto& list2 = lists.list2;
    // Unlike drawList1, the round comes from the bracket's finalists, not from the list sizes.
    auto round = drawnRound(bracket.finalists);
    // The refusals run in the order Predefined, EmptyList, OneQualified, NoRound,
    // NeedsConfirmation. There is no results check, so list 2 can be redrawn over a round that has
    // scores.
    if (isPredefined(bracket.definition)) return outcome(DrawStatus::Predefined, round);
    if (list2.empty()) return outcome(DrawStatus::EmptyList, round);
    if (qualifiedPerGroup == 1) return outcome(DrawStatus::OneQualified, round);
    int n = round ? playedMatchCount(bracket, *round) : 0;
    if (!round || (*round != Level::Final && n == 0)) return outcome(DrawStatus::NoRound, round);
    // Confirmation looks at side 2 of the round's first match itself, not at confirmationSlot. It
    // is skipped for the final, which is overwritten without asking.
    if (!confirmed && *round != Level::Final && slotTaken(bracket, {*round, 1, 2}))
        return outcome(DrawStatus::NeedsConfirmation, round);

    // Only side 2 from the round onward is emptied, so the side-1 seats from a list-1 draw stay.
    emptyNamesFrom(bracket, *round, Sides::Side2);
    DrawResult result = outcome(DrawStatus::Done, round);
    if (*round == Level::Final) {
        // The final takes list2[0] with no lot; the other entries are not returned as unplaced.
        if (std::string* side2 = slotName(bracket, {Level::Final, 1, 2})) *side2 = list2[0];
        return result;
    }
    result.unplaced = seatByLot(bracket, list2, concat(sideSlots(*round, 2, n), byeSlots(*round, 2)), random);
    return result;
}

std::string_view drawMessage(const DrawResult& result, bool veteranPage) {
    struct RoundTexts {
        std::string_view allIn, partial, allInVeteran, partialVeteran;
    };
    static constexpr RoundTexts eighth{
        "The results of 8th finals are all inserted. Bring the lists up to date with the appropriate button "
        "for "
        "draw the matches of Quarter finals.",
        "The results of 8th finals are not all inserted. Complete the results and bring the lists up to date "
        "with "
        "the appropriate button for draw the matches of Quarter finals. If you want to repeat draw of 8th, "
        "you "
        "have put zero the inserted results.",
        "I risultati degli Ottavi di finale sono tutti inseriti. Aggiorna la tabella col tasto "
        "corrispondente per "
        "sorteggiare le partite dei Quarti.",
        "Non tutti i risultati degli Ottavi di finale sono stati inseriti. Completa i risultati e poi "
        "aggiorna la "
        "tabella col tasto corrispondente per sorteggiare le partite dei Quarti. Se, poi, vuoi ripetere il "
        "sorteggio degli Ottavi azzera tutti i risultati inseriti."};
    static constexpr RoundTexts quarter{"The results of Quarter finals are all inserted. Bring the lists up "
                                        "to date with the appropriate button "
                                        "for draw the matches of Semifinals.",
                                        "The results of Quarter finals are not all inserted. Complete the "
                                        "results and bring the lists up to date "
                                        "by appropriate button for draw the matches of Semifinals. If you "
                                        "want to repeat draw of Quarter, you "
                                        "have put zero the inserted results.",
                                        "I risultati dei Quarti di finale sono tutti inseriti. Aggiorna la "
                                        "tabella col tasto corrispondente per "
                                        "sorteggiare le partite delle Semifinali.",
                                        "Non tutti i risultati dei Quarti di finale sono stati inseriti. "
                                        "Completa i risultati e poi aggiorna la "
                                        "tabella col tasto corrispondente per sorteggiare le partite dele "
                                        "semifinali. Se, poi, vuoi ripetere il "
                                        "sorteggio dei Quarti azzera tutti i risultati inseriti."};
    static constexpr RoundTexts semi{
        "The risults od Semifinals are inserted. A draw is not needed for the Final.",
        "The results of Semifinals are not all inserted. Complete the results. If you want to repeat draw of "
        "Semifinals, you have put to zero the inserted results.",
        "I risultati dele Semifinali sono tutti inseriti. Non c'è bisogno di sorteggio per la Finale.",
        "Non tutti i risultati delle Semifinali sono stati inseriti. Completa i risultati e poi non c'è "
        "bisogno di "
        "sorteggio per la Finale. Se, poi, vuoi ripetere il sorteggio delle semifinali azzera tutti i "
        "risultati "
        "inseriti."};
    // Any round other than the 8th and quarter finals uses the semifinal texts, including the
    // final and the earlier rounds.
    const RoundTexts* texts = result.round == Level::EighthFinal    ? &eighth
                              : result.round == Level::QuarterFinal ? &quarter
                                                                    : &semi;
    switch (result.status) {
    case DrawStatus::Predefined:
        return kPredefinedRefusalText;
    case DrawStatus::ResultsAllIn:
        return veteranPage ? texts->allInVeteran : texts->allIn;
    case DrawStatus::ResultsPartial:
        return veteranPage ? texts->partialVeteran : texts->partial;
    case DrawStatus::EmptyList:
        return "There aren't players in the list.";
    case DrawStatus::ListsOutOfStep:
        return veteranPage
                   ? "Probabilmente non tutti i risultati sono stati inseriti. L'operazione non verrà "
                     "effettuata."
                   : "Probably same result is missed. The operation is not possible.";
    case DrawStatus::OneQualified:
        return veteranPage ? "Nella seconda lista non ci sono giocatori."
                           : "In the second list there aren't players.";
    // Done, NeedsConfirmation and NoRound fall here and get an empty view, so they have no refusal
    // text.
    default:
        return "";
    }
}

} // namespace korvel::knockout

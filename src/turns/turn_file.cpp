/*
 * Writes a game-turn plan as records and reads one back into a plan, checking every value against
 * the heat. writeTurnFile puts the field and turn counts in one record, then group, match,
 * encounter and referee for each field of each turn, with turns outer and fields inner.
 * readTurnFile parses the same order through readInto into a heap copy of the plan, and moves the
 * copy into the caller's plan only when the whole read succeeds. How many values the first record
 * holds decides whether a failure is reported as a damaged game-turn file or as a file of another
 * kind.
 */
#include "turns/turn_file.h"

#include "files/field_codec.h"

#include <memory>
#include <utility>

namespace korvel::turns {

std::string writeTurnFile(const TurnPlan& plan) {
    files::RecordWriter out;
    out.record({plan.fieldCount, plan.turnCount});
    // Turns outer, fields inner: readInto walks the cells in this same order, so changing one
    // order means changing the other.
    for (int t = 1; t <= plan.turnCount; ++t)
        for (int f = 1; f <= plan.fieldCount; ++f) {
            const TurnCell& cell = plan.cell(f, t);
            out.number(cell.group);
            out.number(cell.match);
            out.text(cell.encounter);
            out.text(cell.referee);
        }
    return out.bytes();
}

namespace {

// Suffix that names the cell in an error message; where(3, 2) gives " (field 3, game turn 2)".
std::string where(int field, int turn) {
    return " (field " + std::to_string(field) + ", game turn " + std::to_string(turn) + ")";
}

// Reads the whole file into `staged`; throws FileDamaged at the first value out of place.
void readInto(files::RecordReader& in, const HeatBounds& heat, TurnPlan& staged) {
    using files::FileDamaged;
    using files::RecordReader;
    const auto counts = in.next(2);
    const long fields = RecordReader::numberIn(counts[0], in.recordNumber());
    const long turns = RecordReader::numberIn(counts[1], in.recordNumber());
    // These bounds are the plan's own limits, so the cell(f, t) calls below cannot throw
    // out_of_range.
    if (fields < 0 || fields > kMaxFields) throw FileDamaged("the playing-fields are not 0 to 50");
    if (turns < 0 || turns > kMaxGameTurns) throw FileDamaged("the game turns are not 0 to 50");
    staged.fieldCount = static_cast<int>(fields);
    staged.turnCount = static_cast<int>(turns);
    for (int t = 1; t <= staged.turnCount; ++t)
        for (int f = 1; f <= staged.fieldCount; ++f) {
            const long group = RecordReader::numberIn(in.one(), in.recordNumber());
            // Group 0 passes, because it is an empty field; matchesOf(0) then allows matches 0 to
            // 3.
            if (group < 0 || group > heat.groupCount)
                throw FileDamaged("a group that is not in this preliminary heat" + where(f, t));
            const long match = RecordReader::numberIn(in.one(), in.recordNumber());
            if (match < 0 || match > heat.matchesOf(static_cast<int>(group)))
                throw FileDamaged("a match that its group does not have" + where(f, t));
            TurnCell& cell = staged.cell(f, t);
            cell.group = static_cast<int>(group);
            cell.match = static_cast<int>(match);
            cell.encounter = in.one().text();
            cell.referee = in.one().text(); // an empty line is no referee, like an empty text
        }
    // Values left over after the last cell are also damage.
    if (!in.atEnd()) throw FileDamaged("more than the cells of its fields and turns");
}

} // namespace

TurnFileRead readTurnFile(std::string_view data, const HeatBounds& heat, TurnPlan& plan, std::string& error) {
    // Read into a copy, so that a damaged file changes nothing.
    auto staged = std::make_unique<TurnPlan>(plan);
    // A first record that does not even read is damage, not another kind.
    std::size_t counts = 2;
    try {
        files::RecordReader in(data);
        // If the first record does not hold two values, any FileDamaged after this point is
        // reported as OtherKind; if the reader throws before this line, counts stays 2 and the
        // failure is Damaged.
        counts = in.fieldsAhead();
        readInto(in, heat, *staged);
    } catch (const files::FileDamaged& damage) {
        error = damage.what();
        return counts == 2 ? TurnFileRead::Damaged : TurnFileRead::OtherKind;
    }
    // The staged copy replaces the plan only here, after every value has been read and checked.
    plan = std::move(*staged);
    return TurnFileRead::Taken;
}

} // namespace korvel::turns

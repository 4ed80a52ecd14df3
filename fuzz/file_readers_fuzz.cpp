// The fuzz target of one file reader, chosen when it is built (KORVEL_FUZZ_READER, a file extension): a
// file is read whole or refused as damaged. Anything else escaping a reader (another exception, a
// sanitizer report, a crash) is a finding.

#include "files/competitor_list_file.h"
#include "files/consolation_file.h"
#include "files/elimination_file.h"
#include "files/field_codec.h"
#include "files/group_file.h"
#include "files/round_robin_file.h"
#include "turns/turn_file.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace korvel;
using state::Capacity;
using state::TournamentState;

// Three empty tournaments, one per capacity, are built once and shared, so no input pays for
// building one. Open is matched on maxPlayers; otherwise firstStageMatches tells Consolation from
// Veteran.
const TournamentState& fresh(const Capacity& capacity) {
    static const TournamentState open(Capacity::open());
    static const TournamentState veteran(Capacity::veteran());
    static const TournamentState consolation(Capacity::consolation());
    if (capacity.maxPlayers == open.capacity.maxPlayers) return open;
    return capacity.firstStageMatches == consolation.capacity.firstStageMatches ? consolation : veteran;
}

// A heat of 4 groups of 3 and 2 of 4 for the game-turn file.
void readTurns(std::string_view bytes) {
    turns::HeatBounds heat;
    heat.groupCount = 6;
    heat.groupsOf3Count = 4;
    // A new plan for each input, so nothing read earlier carries over.
    auto plan = std::make_unique<turns::TurnPlan>();
    std::string error;
    // The result and error text are ignored: only what escapes the reader counts.
    turns::readTurnFile(bytes, heat, *plan, error);
}

using Reader = void (*)(std::string_view);

// The lambdas capture nothing, so each converts to a plain function pointer; keys are file
// extensions.
const std::map<std::string_view, Reader>& readers() {
    static const std::map<std::string_view, Reader> all = {
        {"ind", [](std::string_view b) { files::readCompetitorListFile(b, fresh(Capacity::open())); }},
        {"tre",
         [](std::string_view b) { files::readGroupFile(b, files::treLayout(), fresh(Capacity::open())); }},
        {"qtr",
         [](std::string_view b) { files::readGroupFile(b, files::qtrLayout(), fresh(Capacity::open())); }},
        {"cnq",
         [](std::string_view b) { files::readGroupFile(b, files::cnqLayout(), fresh(Capacity::open())); }},
        {"3ve",
         [](std::string_view b) {
             files::readGroupFile(b, files::veteranLayout(3), fresh(Capacity::veteran()));
         }},
        {"4ve",
         [](std::string_view b) {
             files::readGroupFile(b, files::veteranLayout(4), fresh(Capacity::veteran()));
         }},
        {"con", [](std::string_view b) { files::readConsolationFile(b, fresh(Capacity::consolation())); }},
        {"edi", [](std::string_view b) { files::readEliminationFile(b, fresh(Capacity::open())); }},
        {"eve", [](std::string_view b) { files::readEliminationFile(b, fresh(Capacity::veteran())); }},
        {"uni", [](std::string_view b) { files::readRoundRobinFile(b, false, fresh(Capacity::open())); }},
        {"svi", [](std::string_view b) { files::readRoundRobinFile(b, true, fresh(Capacity::open())); }},
        {"tur", readTurns},
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Looked up once; at() throws if KORVEL_FUZZ_READER names no key, so a wrong build fails on
    // its first input.
    static const Reader read = readers().at(KORVEL_FUZZ_READER);
    // FileDamaged is the expected refusal and is swallowed; any other exception leaves the
    // function and is reported.
    try {
        read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const files::FileDamaged&) {
    }
    // Always 0, as libFuzzer expects of every input.
    return 0;
}

// How a file may end. An editor leaves empty lines after the last record, then maybe a DOS end-of-file
// byte, at the very end or followed by line ends alone: every file the program reads opens as it does
// without them, with or without the settled ties of a group file. Anything else after the records of a
// group or game-turn file stays damage, and so does an end-of-file byte among the records.

#include "files/competitor_list_file.h"
#include "files/elimination_file.h"
#include "files/round_robin_file.h"
#include "group_file_kinds.h"
#include "turns/turn_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel::files {
namespace {

using namespace testing;
using state::Capacity;
using state::TournamentState;

// A file of one kind and what its reader makes of it, written back: the same tournament saves the same.
struct EndedFile {
    // The name labels the scoped trace.
    std::string name;
    std::string bytes;
    // Reads the bytes and writes the staged result back, so two saves can be compared byte for
    // byte.
    std::function<std::string(const std::string&)> saveBack;
};

std::string saveBackTurns(const std::string& bytes) {
    // Only a Taken result is accepted. Any other result, along with the message the reader puts in
    // error, becomes FileDamaged, so the ending tests treat this reader like the others.
    auto plan = std::make_unique<turns::TurnPlan>();
    std::string error;
    if (turns::readTurnFile(bytes, {2, 2}, *plan, error) != turns::TurnFileRead::Taken)
        throw FileDamaged(error);
    return turns::writeTurnFile(*plan);
}

std::string saveBackElimination(const std::string& bytes, Capacity capacity) {
    const StagedTournament s = readEliminationFile(bytes, TournamentState(capacity));
    // The page gets the staged first referee list and half the player count. at(0) throws if the
    // reader returned no list.
    return writeEliminationFile(s.state, {s.refereeLists.at(0), s.state.playerCount / 2});
}

std::string saveBackConsolation(const std::string& bytes) {
    const StagedTournament s = readConsolationFile(bytes, TournamentState(Capacity::consolation()));
    // A Consolation file in the direct-elimination formula is written with empty lists and a page
    // built from its first list. Any other formula is written with all of its lists.
    if (s.state.tournamentFormula != state::TournamentFormula::DirectElimination)
        return writeConsolationFile(s.state, s.refereeLists);
    return writeConsolationFile(s.state, {}, {s.refereeLists.at(0), s.state.playerCount / 2});
}

// A Swiss file of the earlier layout: it stops at its turn count (1) though two turns were paired.
std::string swissStoppingAtItsCount() {
    std::string bytes = dataFile("swiss_of_seven_two_turns_paired.svi");
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        // The file is split into CRLF-ended lines, each kept with its line end, so joining them
        // rebuilds the bytes.
        const std::size_t end = bytes.find("\r\n", at) + 2;
        lines.push_back(bytes.substr(at, end - at));
        at = end;
    }
    EXPECT_EQ(lines.at(9), "4\r\n") << "the turn count";
    lines.at(9) = "1\r\n";
    // The first 12 lines come before the turns (5 + 7 players). Keeping 10 more keeps exactly one
    // turn, to match the turn count of 1 written at index 9.
    lines.resize(12 + 10);
    std::string older;
    for (const std::string& line : lines)
        older += line;
    return older;
}

// The group files, with and without settled ties, of every kind; their swap flags never set, so that
// each ends in records of an empty line.
std::vector<EndedFile> groupFiles() {
    std::vector<EndedFile> files;
    for (const GroupFileKind& k : groupFileKinds()) {
        // k is captured by value, so the function still holds its kind after the loop moves on.
        const auto saveBack = [k](const std::string& b) {
            const StagedTournament s = k.read(b);
            return k.write(s.state);
        };
        TournamentState t = twoGroups(k);
        files.push_back({k.name + std::string(" without ties"), k.write(t), saveBack});
        // Giving group 2 a settled tie makes the second file of each kind. The first file was
        // written before it was set.
        t.groupSettledTies[2] = {{2, 1}};
        files.push_back({k.name + std::string(" with ties"), k.write(t), saveBack});
    }
    return files;
}

std::vector<EndedFile> everyFile() {
    std::vector<EndedFile> files = groupFiles();
    // These return save-back functions bound to a layout and capacity, a Swiss flag or a capacity,
    // so each golden entry can name its reader and writer in one expression.
    const auto group = [](GroupFileLayout layout, Capacity capacity) {
        return [layout, capacity](const std::string& b) {
            const StagedTournament s = readGroupFile(b, layout, TournamentState(capacity));
            return writeGroupFile(s.state, layout, s.refereeLists);
        };
    };
    const auto roundRobin = [](bool swiss) {
        return [swiss](const std::string& b) {
            return writeRoundRobinFile(readRoundRobinFile(b, swiss, TournamentState(Capacity::open())).state,
                                       swiss);
        };
    };
    const auto elimination = [](Capacity capacity) {
        return [capacity](const std::string& b) { return saveBackElimination(b, capacity); };
    };
    // Each golden entry starts with empty bytes. The loop below fills them from the data file of
    // the same name, taking each entry by copy so the copy can be changed.
    const std::vector<EndedFile> goldens = {
        {"competitor_list.ind", "",
         [](const std::string& b) {
             return writeCompetitorListFile(readCompetitorListFile(b, TournamentState(Capacity::open())));
         }},
        {"groups_of_3_group_stage.tre", "", group(treLayout(), Capacity::open())},
        {"groups_of_4_with_a_group_of_3.qtr", "", group(qtrLayout(), Capacity::open())},
        {"groups_of_5_group_stage.cnq", "", group(cnqLayout(), Capacity::open())},
        {"veteran_groups_of_3_semifinals.3ve", "", group(veteranLayout(3), Capacity::veteran())},
        {"veteran_groups_of_4_fistf_semifinals_defined.4ve", "",
         group(veteranLayout(4), Capacity::veteran())},
        {"consolation_groups_of_3_lists_twice.con", "", saveBackConsolation},
        {"consolation_direct_elimination_with_byes.con", "", saveBackConsolation},
        {"direct_elimination_semifinals.edi", "", elimination(Capacity::open())},
        {"direct_elimination_of_eight_without_byes.eve", "", elimination(Capacity::veteran())},
        {"single_group_of_four.uni", "", roundRobin(false)},
        {"swiss_of_seven_two_turns_paired.svi", "", roundRobin(true)},
        {"game_turns_of_two_groups_on_three_fields.tur", "", saveBackTurns},
    };
    for (EndedFile golden : goldens) {
        golden.bytes = dataFile(golden.name);
        files.push_back(golden);
    }
    files.push_back({"a Swiss file stopping at its turn count", swissStoppingAtItsCount(), roundRobin(true)});
    return files;
}

TEST(FileEndings, EmptyLinesAndAnEndOfFileByteAfterTheRecordsChangeNothing) {
    const std::vector<std::pair<const char*, std::string>> endings = {
        {"one empty line", "\r\n"},
        {"two empty lines", "\r\n\r\n"},
        {"an empty line of LF alone", "\n"},
        {"an end-of-file byte", "\x1A"},
        {"empty lines and an end-of-file byte", "\r\n\r\n\x1A"},
        {"an end-of-file byte on a line of its own", "\x1A\r\n"},
        {"an end-of-file byte on a line ended by LF", "\x1A\n"},
        {"an end-of-file byte on a line ended by CR", "\x1A\r"},
        {"empty lines, then an end-of-file byte on a line of its own", "\r\n\r\n\x1A\r\n"},
        {"an end-of-file byte, then empty lines", "\x1A\r\n\r\n\n\r"},
    };
    for (const EndedFile& file : everyFile()) {
        SCOPED_TRACE(file.name);
        // The save of the file as it stands is the reference. Each ending added after the records
        // must save to exactly the same bytes.
        const std::string saved = file.saveBack(file.bytes);
        for (const auto& [what, ending] : endings) {
            SCOPED_TRACE(what);
            // A FileDamaged becomes a failure carrying its message, so the remaining endings and
            // files are still tried.
            try {
                EXPECT_EQ(file.saveBack(file.bytes + ending), saved);
            } catch (const FileDamaged& damage) {
                ADD_FAILURE() << "refused: " << damage.what();
            }
        }
    }
}

TEST(FileEndings, AnythingElseAfterTheRecordsOfAGroupOrGameTurnFileIsRefused) {
    // Only the group files and the game-turn file are checked here. The other kinds may allow more
    // after their records.
    std::vector<EndedFile> files = groupFiles();
    files.push_back({"game turns", dataFile("game_turns_of_two_groups_on_three_fields.tur"), saveBackTurns});
    // What is put after the records, or before the last one.
    const struct {
        const char* what;
        std::string put;
        bool beforeTheLastRecord;
    } tails[] = {
        {"a stray record", "1\r\n", false},
        {"a record after an empty line", "\r\n1,1\r\n", false},
        {"a text after an empty line", "\r\n\"x\"\r\n", false},
        {"two end-of-file bytes", "\x1A\x1A", false},
        {"an end-of-file byte before a record",
         "\x1A"
         "1,1\r\n",
         false},
        {"two end-of-file bytes, each on a line of its own", "\x1A\r\n\x1A\r\n", false},
        {"an end-of-file byte on a line of its own, then another", "\x1A\r\n\x1A", false},
        {"two end-of-file bytes on a line of their own", "\x1A\x1A\r\n", false},
        {"an end-of-file byte on a line of its own before a record", "\x1A\r\n1,1\r\n", false},
        {"an end-of-file byte on a line of its own before a text", "\x1A\r\n\"x\"\r\n", false},
        {"a letter after an end-of-file byte on a line of its own", "\x1A\r\nx", false},
        {"a text right after an end-of-file byte", "\x1A\"x\"\r\n", false},
        {"an end-of-file byte on a line of its own before the last record", "\x1A\r\n", true},
        {"an end-of-file byte before the last record", "\x1A", true},
    };
    for (const EndedFile& file : files)
        for (const auto& tail : tails) {
            std::string bytes = file.bytes;
            // The lastRecord offset below relies on the file ending in CRLF.
            ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << file.name;
            // Searching from size - 3 skips the final CRLF and finds the line end before the last
            // record; adding 2 gives the start of that record. For "1\r\n2\r\n" the search finds
            // offset 1, so the last record starts at 3.
            const std::size_t lastRecord = bytes.rfind("\r\n", bytes.size() - 3) + 2;
            // A tail is either appended after the records or placed just before the last one,
            // which puts an end-of-file byte among the records.
            bytes.insert(tail.beforeTheLastRecord ? lastRecord : bytes.size(), tail.put);
            EXPECT_THROW(file.saveBack(bytes), FileDamaged) << file.name << ": " << tail.what;
        }
}

} // namespace
} // namespace korvel::files

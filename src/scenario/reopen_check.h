#pragma once

// The files a program holds now, each written as File Save writes it and opened again in a program just
// started: a file the program writes and then refuses, or reads as something else, is found where it is
// made rather than when the director needs it.

#include "app/top/korvel_app.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel::scenario {

struct SavedFile {
    state::TournamentId tournament = state::TournamentId::Open;
    std::string extension; // "ind" for a competitor list
    std::string bytes;
    // What a program just started that opened it holds, as File Save writes it: the tournament as the
    // saving program holds it, but for the group its group window shows on opening, counted again from
    // its scores by the standings rules with the five-goal box clear, as no file keeps it. "" = bytes.
    std::string heldOnOpening{};
};

// Every tournament that holds data and every competitor list of the program, as File Save would write
// them now; nothing of the program changes, and no message is shown.
std::vector<SavedFile> filesToSave(app::KorvelApp& program);

// A program just started that has opened the file from its list window.
struct Reopened {
    std::unique_ptr<app::KorvelApp> program;
    std::string failure; // "" when the file was read whole and became the tournament's own
};
Reopened openInNewProgram(const SavedFile& file, const std::filesystem::path& path);

// "" when the program that opened the file holds its state together and saves it back as
// SavedFile::heldOnOpening says; else what differs.
std::string reopenedDifference(app::KorvelApp& reopened, const SavedFile& file);

// "" when the file, written into the folder, opens whole in a program just started and that program
// holds what the saving program held, as reopenedDifference checks it; else what went wrong.
std::string reopenFailure(const SavedFile& file, const std::filesystem::path& folder);

// The first failure of every file of filesToSave; "" when each one holds.
std::string reopenFailure(app::KorvelApp& program, const std::filesystem::path& folder);

// The same, but a file `skip` answers true for is taken as holding without being opened, and `holds` is
// told of every file opened and found holding.
std::string firstReopenFailure(app::KorvelApp& program, const std::filesystem::path& folder,
                               const std::function<bool(const SavedFile&)>& skip = {},
                               const std::function<void(const SavedFile&)>& holds = {});

} // namespace korvel::scenario

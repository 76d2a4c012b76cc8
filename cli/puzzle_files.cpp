// puzzle_files: the file helpers that several commands share.
#include "puzzle_files.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "binp_unit.h"
#include "io_unit.h"
#include "window_texts.h"

namespace {

std::string outcomeReason(TFileOutcome outcome) {
  std::string reason;
  switch (outcome) {
    case foBadMark: reason = "not a puzzle file: it does not start with \"BIN_\""; break;
    case foBadData:
      reason = "a damaged puzzle file: its size, a cell or the end word after the cells is wrong";
      break;
    default: reason = "cannot read the file"; break;
  }
  return reason + " (the window says \"" + std::string(openMessage(outcome)) + "\")";
}

bool pathTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

// The error for a file that the engine or the window could not read, with the window's message.
CliError fileError(const std::string& path, TFileOutcome outcome) {
  return {exitUsage, path + ": " + outcomeReason(outcome), std::nullopt};
}

}  // namespace

void readPuzzleFile(const std::string& path) {
  TFileOutcome outcome = readGameFile(path);
  if (outcome == foDone) outcome = unpackBoard();
  if (outcome != foDone) throw fileError(path, outcome);
  setGameSize(gameSize);
  rebuildLines();
}

void openInWindow(WindowSession& session, const std::string& path) {
  const TFileOutcome outcome = session.open(path);
  if (outcome != foDone) throw fileError(path, outcome);
}

std::string outputPath(const std::string& requested, bool force, std::string_view command) {
  const TPathParts parts = splitPath(requested);
  if (parts.name.empty()) throw usageError("-o needs a file name: " + requested, command);
  const std::string path = parts.folder + withNamePrefix(parts.name);
  if (!force && pathTaken(path))
    throw CliError{exitUsage, path + " exists; --force replaces it", std::nullopt};
  return path;
}

void writeGame(const std::string& path, std::ostream& out) {
  packBoard();
  if (writeGameFile(path) != foDone)
    throw CliError{exitUsage, "cannot write " + path + "; nothing was replaced", std::nullopt};
  out << "wrote " << path << "\n";
}

std::string readText(const std::string& name, std::istream& in) {
  if (name == "-") return {std::istreambuf_iterator<char>(in), {}};
  std::error_code error;
  if (std::filesystem::is_directory(name, error))
    throw CliError{exitUsage, name + ": a folder, not a text file", std::nullopt};
  std::ifstream file(name, std::ios::binary);
  if (!file) throw CliError{exitUsage, name + ": cannot read the file", std::nullopt};
  std::string text{std::istreambuf_iterator<char>(file), {}};
  if (file.bad()) throw CliError{exitUsage, name + ": cannot read the file", std::nullopt};
  return text;
}

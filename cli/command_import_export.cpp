// command_import_export: "import" and "export", between the text form and puzzle files.
#include <iostream>
#include <sstream>
#include <string>
#include <variant>

#include "binp_unit.h"
#include "command.h"
#include "io_unit.h"
#include "puzzle_files.h"
#include "puzzle_grid.h"
#include "text_form.h"

namespace {

// What "import --help" prints below its usage line.
constexpr std::string_view importHelp =
    "Reads a puzzle in the text form (\"-\" for standard input): n lines of n cells, '0',\n"
    "'1' and '.' for an empty cell; '_', '-' and 'x' are empty cells too, blanks between\n"
    "cells, blank lines around the grid and lines starting with '#' are skipped. Writes a\n"
    "puzzle file with the digits as givens, to FILE or, without -o, to BIN_ and TEXT's name\n"
    "without its extension in the current folder.\n";
constexpr Option importOptions[] = {helpOption, outputOption, forceOption};

// What "export --help" prints below its usage line.
constexpr std::string_view exportHelp =
    "Prints the givens of a puzzle file in the text form; played and hint cells are left\n"
    "empty.\n";
constexpr Option exportOptions[] = {helpOption};

// "puzzle.txt" gives "BIN_puzzle", in the current folder.
std::string defaultImportName(const std::string& textPath) {
  std::string name = splitPath(textPath).name;
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

int runImport(const Args& args, Io& io) {
  const std::string& source = args.operands[0];
  const bool force = args.has("--force");
  std::string target;
  if (const auto o = args.value("-o"))
    target = outputPath(*o, force, "import");
  else if (source == "-")
    throw usageError("import from standard input needs -o FILE", "import");
  else
    target = outputPath(defaultImportName(source), force, "import");

  const auto parsed = parsePuzzleText(readText(source, io.in));
  if (const auto* error = std::get_if<TextError>(&parsed)) {
    std::ostringstream where;
    where << (source == "-" ? "<stdin>" : source) << ":" << error->line;
    if (error->column > 0) where << ":" << error->column;
    throw CliError{exitUsage, where.str() + ": " + error->message, std::nullopt};
  }
  loadGridAsGivens(std::get<PuzzleGrid>(parsed));
  writeGame(target, io.out);
  return exitDone;
}

int runExport(const Args& args, Io& io) {
  readPuzzleFile(args.operands[0]);
  io.out << puzzleText(gridFromBoard(givenKinds));
  return exitDone;
}

}  // namespace

const Command importCommand("import", "import TEXT [-o FILE] [--force]",
                            "a puzzle in the text form into a puzzle file", importHelp,
                            importOptions, 1, 1, runImport);

const Command exportCommand("export", "export FILE", "a puzzle file's givens in the text form",
                            exportHelp, exportOptions, 1, 1, runExport);

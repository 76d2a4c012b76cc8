// command_import_export: "import" and "export", between the text form and puzzle files.
#include <iostream>
#include <string>

#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "engine/binp_unit.h"
#include "solver/puzzle_grid.h"
#include "solver/text_form.h"
#include "storage/io_unit.h"

namespace {

// What "import --help" prints below its usage line.
constexpr Text importHelp =
    N_("Reads a puzzle, usually in the text form: n lines of n cells, '0', '1' and '.' for an\n"
       "empty cell; '_', '-' and 'x' are empty cells too, blanks between cells, blank lines\n"
       "around the grid and lines starting with '#' are skipped. Writes a puzzle file with the\n"
       "digits as givens, to FILE or, without -o, to BIN_ and the text's name without its\n"
       "extension in the current folder.\n");
constexpr Option importOptions[] = {helpOption, outputOption, forceOption};

// What "export --help" prints below its usage line.
constexpr Text exportHelp =
    N_("Prints the givens of a puzzle in the text form; played and hint cells are left empty.\n");
constexpr Option exportOptions[] = {helpOption};

// "puzzle.txt" gives "BIN_puzzle", in the current folder, as the window's save names it.
std::string defaultImportName(const std::string& textPath) {
  // Folders go first, so a dot in a folder's name is never taken for the start of an extension.
  std::string name = splitPath(textPath).name;
  const std::size_t dot = name.find_last_of('.');
  // Cuts at the last dot: "set.one.txt" becomes "set.one". A name without a dot stays whole, and
  // so does one whose last dot comes first, such as ".txt", which would otherwise become empty.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return withNamePrefix(name);
}

// The target is settled in full before the source is read, so a usage error or a refused path ends
// the command without consuming standard input.
int runImport(const Args& args, Io& io) {
  const std::string& source = args.operands[0];
  const bool force = args.has(forceOption.name);
  std::string target;
  // An explicit -o wins, also for standard input. Without it the name is derived from the source,
  // which "-" cannot supply, hence the usage error in the middle branch.
  if (const auto o = args.value(outputOption.name))
    target = outputPath(*o, force, "import", io);
  else if (source == "-")
    throw usageError(std::string(tr("import from standard input needs -o FILE")), "import");
  else
    target = outputPath(defaultImportName(source), force, "import", io);

  TGame game;
  // The source may be a puzzle file as well as text; givensOf reduces it to its givens, so played
  // and hint cells do not reach the new file.
  loadGridAsGivens(game, givensOf(readPuzzle(source, io.in)));
  writeGame(game, target, force, io);
  return exitDone;
}

// Puts nothing but the grid on standard output, so the result can be fed to "import - -o FILE".
int runExport(const Args& args, Io& io) {
  io.out << puzzleText(givensOf(readPuzzle(args.operands[0], io.in)));
  return exitDone;
}

}  // namespace

const Command importCommand{.name = "import",
                            .synopsis = "import PUZZLE [-o FILE] [--force]",
                            .summary = N_("a puzzle in the text form into a puzzle file"),
                            .help = importHelp,
                            .options = importOptions,
                            .minOperands = 1,
                            .maxOperands = 1,
                            .run = runImport};

const Command exportCommand{.name = "export",
                            .synopsis = "export PUZZLE",
                            .summary = N_("a puzzle's givens in the text form"),
                            .help = exportHelp,
                            .options = exportOptions,
                            .minOperands = 1,
                            .maxOperands = 1,
                            .run = runExport};

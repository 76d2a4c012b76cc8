// command_generate: "generate", a new puzzle from the solver's generator, printed or written.
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "binp_unit.h"
#include "command.h"
#include "generator.h"
#include "puzzle_files.h"
#include "puzzle_grid.h"
#include "text_form.h"
#include "window_session.h"

namespace {

// What "generate --help" prints below its usage line.
constexpr std::string_view generateHelp =
    "Makes a new puzzle of size N (4, 6, 8, 10, 12 or 14) with exactly one solution and\n"
    "givens as few as a greedy removal leaves: no single given can go without losing that.\n"
    "With --hints-only, the window's own hint requests solve it from start to end instead.\n"
    "The same seed gives the same puzzle; without --seed a seed is drawn and printed on\n"
    "standard error. Prints the puzzle in the text form, or with -o writes a puzzle file.\n";
constexpr Option generateOptions[] = {helpOption,       outputOption,     forceOption,
                                      {"--size", true}, {"--seed", true}, {"--hints-only", false}};

int runGenerate(const Args& args, Io& io) {
  const auto sizeText = args.value("--size");
  if (!sizeText) throw usageError("generate needs --size N", "generate");
  const uint64_t size = parseNumber(*sizeText, "--size", "generate");
  if (size > maxGameSize || !isGameSize(static_cast<uint8_t>(size)))
    throw usageError("--size is 4, 6, 8, 10, 12 or 14, not " + *sizeText, "generate");
  uint64_t seed = 0;
  if (const auto seedText = args.value("--seed")) {
    seed = parseNumber(*seedText, "--seed", "generate");
  } else {
    std::random_device device;
    seed = uint64_t{device()} << 32 | device();
    note(io, "seed " + std::to_string(seed));
  }
  std::optional<std::string> target;
  if (const auto o = args.value(outputOption.name))
    target = outputPath(*o, args.has(forceOption.name), "generate", io);

  WindowSession session;
  const auto solvedByHints = [&session](const PuzzleGrid& grid) {
    return hintsSolve(grid, session);
  };
  const auto n = static_cast<uint8_t>(size);
  const PuzzleGrid puzzle = args.has("--hints-only") ? generateHintsOnly(n, seed, solvedByHints)
                                                     : generateUnique(n, seed);
  if (!target) {
    io.out << puzzleText(puzzle);
    return exitDone;
  }
  loadGridAsGivens(puzzle);
  writeGame(*target, io);
  return exitDone;
}

}  // namespace

const Command generateCommand("generate",
                              "generate --size N [--seed S] [--hints-only] [-o FILE] [--force]",
                              "a new puzzle with exactly one solution", generateHelp,
                              generateOptions, 0, 0, runGenerate);

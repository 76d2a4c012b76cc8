// command_generate: "generate", new puzzles from the solver's generator: one printed or
// written, or a batch of them in a folder.
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "cli/command.h"
#include "cli/puzzle_batch.h"
#include "cli/puzzle_files.h"
#include "engine/binp_unit.h"
#include "i18n/name_quoting.h"
#include "solver/grader.h"
#include "solver/puzzle_grid.h"
#include "solver/text_form.h"

namespace {

// What "generate --help" prints below its usage line. Its last sentences name the ways each system
// stops a program: Windows' console has no SIGTERM or SIGHUP, only its two keys.
#ifdef _WIN32
constexpr Text generateHelp =
    N_("Makes a new puzzle of size N (4, 6, 8, 10, 12 or 14) with exactly one solution and\n"
       "givens as few as a greedy removal leaves: no single given can go without losing that.\n"
       "With --difficulty LEVEL (easy, medium, hard, expert or extreme; see rate --help), the\n"
       "puzzle has exactly that grade: no given can go without making it harder. A 4 x 4 puzzle\n"
       "is never medium or extreme, which is refused (exit status 1); extreme puzzles are rare,\n"
       "and a seed that finds none says so (exit status 1 too). With --hints-only, the window's\n"
       "own hint requests solve it from start to end instead.\n"
       "The same seed gives the same puzzle; without --seed a seed is drawn and printed on\n"
       "standard error. Prints the puzzle in the text form, or with -o writes a puzzle file.\n"
       "\n"
       "With --count K and --out-dir DIR, makes K different puzzles at once, puzzle k from seed\n"
       "S + k (so generate --seed S+k makes it again alone), and writes each to DIR as\n"
       "BIN_<N>x<N>_<grade>_<seed>, with index.txt listing them (file, size, grade, seed,\n"
       "givens). --jobs J threads make them (default: one per core). In a console a progress\n"
       "bar on standard error shows done/total, the rate and the time left. Ctrl+C or\n"
       "Ctrl+Break stops at once, leaves only complete files, lists them in the index, and\n"
       "exits with status 130.\n");
#else
// Apart from its word for the console and its closing sentences on stopping a run, this text is
// the same as the Windows one above, so a change to the shared part has to be made in both.
constexpr Text generateHelp =
    N_("Makes a new puzzle of size N (4, 6, 8, 10, 12 or 14) with exactly one solution and\n"
       "givens as few as a greedy removal leaves: no single given can go without losing that.\n"
       "With --difficulty LEVEL (easy, medium, hard, expert or extreme; see rate --help), the\n"
       "puzzle has exactly that grade: no given can go without making it harder. A 4 x 4 puzzle\n"
       "is never medium or extreme, which is refused (exit status 1); extreme puzzles are rare,\n"
       "and a seed that finds none says so (exit status 1 too). With --hints-only, the window's\n"
       "own hint requests solve it from start to end instead.\n"
       "The same seed gives the same puzzle; without --seed a seed is drawn and printed on\n"
       "standard error. Prints the puzzle in the text form, or with -o writes a puzzle file.\n"
       "\n"
       "With --count K and --out-dir DIR, makes K different puzzles at once, puzzle k from seed\n"
       "S + k (so generate --seed S+k makes it again alone), and writes each to DIR as\n"
       "BIN_<N>x<N>_<grade>_<seed>, with index.txt listing them (file, size, grade, seed,\n"
       "givens). --jobs J threads make them (default: one per core). On a terminal a progress\n"
       "bar on standard error shows done/total, the rate and the time left. Ctrl-C, SIGTERM or\n"
       "SIGHUP stops at once, leaves only complete files, lists them in the index, and exits\n"
       "with status 128 + the signal (130 for Ctrl-C).\n");
#endif
constexpr Option sizeOption{"--size", true};
constexpr Option seedOption{"--seed", true};
// Only its presence counts: parseArgs stores an empty value for it and refuses "--hints-only=1".
constexpr Option hintsOnlyOption{"--hints-only", false};
constexpr Option difficultyOption{"--difficulty", true};
constexpr Option countOption{"--count", true};
constexpr Option outDirOption{"--out-dir", true};
constexpr Option jobsOption{"--jobs", true};
// parseArgs accepts just the options in this table besides --quiet and --lang, so a constant
// defined above but left out here would be reported as unknown. Having outputOption in it also
// makes printCommandHelp add the note about -o.
constexpr Option generateOptions[] = {helpOption,   outputOption,    forceOption,      sizeOption,
                                      seedOption,   hintsOnlyOption, difficultyOption, countOption,
                                      outDirOption, jobsOption};
// Passed with the usage errors below, so that runCli ends them by pointing at this command's own
// help.
constexpr std::string_view command = "generate";

// A whole number in [1, most].
int positive(const Args& args, const Option& option, uint64_t most) {
  // The value is dereferenced unchecked: callers must have seen with args.has that the option was
  // given.
  const std::string text = *args.value(option.name);
  const uint64_t value = parseNumber(text, option.name, command);
  // The range is tested on the 64-bit value, before the cast to int. 4294967297 is therefore
  // refused instead of being cut down to 1. The cast stays exact as long as most fits an int, as
  // both limits in generateBatch do.
  if (value < 1 || value > most)
    throw usageError(fill(tr("{option} is 1 to {most}, not {value}"),
                          {{"option", option.name}, {"most", most}, {"value", shellQuoted(text)}}),
                     command);
  return static_cast<int>(value);
}

// Checks what the options say about the puzzle itself, for a single puzzle and a batch alike.
// Whether the grade exists at this size is left to runGenerate.
PuzzleRecipe recipeOf(const Args& args) {
  const auto sizeText = args.value(sizeOption.name);
  if (!sizeText) throw usageError(std::string(tr("generate needs --size N")), command);
  const uint64_t size = parseNumber(*sizeText, sizeOption.name, command);
  // The upper bound has to be tested first, because the cast keeps only the low eight bits: 260
  // would become 4 and pass as a game size.
  if (size > maxGameSize || !isGameSize(static_cast<uint8_t>(size)))
    throw usageError(fill(tr("--size is 4, 6, 8, 10, 12 or 14, not {value}"),
                          {{"value", shellQuoted(*sizeText)}}),
                     command);
  PuzzleRecipe recipe;
  recipe.size = static_cast<uint8_t>(size);
  recipe.hintsOnly = args.has(hintsOnlyOption.name);
  if (const auto level = args.value(difficultyOption.name)) {
    recipe.grade = gradeNamed(*level);
    if (!recipe.grade)
      throw usageError(
          fill(tr("--difficulty is easy, medium, hard, expert or extreme, not {value}"),
               {{"value", shellQuoted(*level)}}),
          command);
    // Tested after the level is read, so "--hints-only --difficulty foo" complains about foo and
    // not about the pair.
    if (recipe.hintsOnly)
      throw usageError(std::string(tr("--hints-only and --difficulty do not go together")),
                       command);
  }
  return recipe;
}

// Notes only a seed it drew itself; one given with --seed is returned without a word. As the seed
// goes through note, -q leaves it out.
uint64_t seedOf(const Args& args, Io& io) {
  if (const auto seedText = args.value(seedOption.name))
    return parseNumber(*seedText, seedOption.name, command);
  std::random_device device;
  // Two 32-bit draws make one 64-bit seed, the first in the high half: 1 and 2 give 4294967298.
  // The first must be widened before the shift, since shifting a 32-bit value by 32 is undefined.
  const uint64_t seed = uint64_t{device()} << 32 | device();
  // Not translated: a script reads the seed to make the same puzzle again.
  note(io, "seed " + std::to_string(seed));
  return seed;
}

// Reached when either --count or --out-dir is given. The folder is required but the count is not:
// --out-dir alone makes a batch of one, while --count alone ends in the error below.
int generateBatch(const Args& args, const PuzzleRecipe& recipe, Io& io) {
  constexpr uint64_t mostPuzzles = 1'000'000;
  constexpr uint64_t mostJobs = 1024;
  if (args.has(outputOption.name))
    throw usageError(std::string(tr("a batch is written with --out-dir, not -o")), command);
  const auto folder = args.value(outDirOption.name);
  if (!folder) throw usageError(std::string(tr("--count needs --out-dir DIR")), command);
  BatchPlan plan;
  plan.recipe = recipe;
  plan.count = args.has(countOption.name) ? positive(args, countOption, mostPuzzles) : 1;
  plan.folder = *folder;
  // hardware_concurrency may return 0 when the number of cores is unknown; the maximum with 1
  // keeps at least one thread.
  plan.jobs = args.has(jobsOption.name)
                  ? static_cast<unsigned>(positive(args, jobsOption, mostJobs))
                  : std::max(1u, std::thread::hardware_concurrency());
  plan.force = args.has(forceOption.name);
  // Read last, so that a batch refused for its other options prints no seed note first.
  plan.firstSeed = seedOf(args, io);
  return runBatch(plan, io);
}

int runGenerate(const Args& args, Io& io) {
  const PuzzleRecipe recipe = recipeOf(args);
  // No seed can help here, so none is drawn and nothing is written.
  if (recipe.grade && !gradeExists(recipe.size, *recipe.grade))
    throw CliError{exitFault,
                   fill(tr("size {size} has no {grade} puzzles; no seed makes one"),
                        {{"size", recipe.size}, {"grade", gradeName(*recipe.grade)}}),
                   std::nullopt};
  if (args.has(countOption.name) || args.has(outDirOption.name))
    return generateBatch(args, recipe, io);
  // One puzzle is made without a batch's threads, so --jobs is refused here rather than silently
  // ignored.
  if (args.has(jobsOption.name))
    throw usageError(std::string(tr("--jobs goes with --count")), command);
  const uint64_t seed = seedOf(args, io);
  std::optional<std::string> target;
  // The target is settled before the puzzle is made, so an error over the name ends the run before
  // any search. Without -o it stays empty, which later selects standard output.
  if (const auto o = args.value(outputOption.name))
    target = outputPath(*o, args.has(forceOption.name), command, io);

  const auto made = makePuzzle(recipe, seed);
  // The message dereferences recipe.grade, so this branch relies on makePuzzle coming back empty
  // only when a grade was asked for.
  if (!made)
    throw CliError{exitFault,
                   fill(tr("no {grade} puzzle of size {size} from seed {seed} in {attempts} "
                           "attempts"),
                        {{"grade", gradeName(*recipe.grade)},
                         {"size", recipe.size},
                         {"seed", std::to_string(seed)},
                         {"attempts", gradedAttempts}}),
                   std::nullopt};
  // Only the puzzle goes to standard output; the seed note went to standard error, so a pipe
  // receives nothing but the text form.
  if (!target) {
    io.out << puzzleText(made->puzzle);
    return exitDone;
  }
  // writeGame takes a game, not a grid, so the puzzle's digits are first loaded as givens.
  TGame game;
  loadGridAsGivens(game, made->puzzle);
  writeGame(game, *target, args.has(forceOption.name), io);
  return exitDone;
}

}  // namespace

// With no operands allowed, "generate 14" is an unexpected argument; the size must come through
// --size. The extern declaration in command.h gives this constant external linkage, which the
// table in commands.cpp needs to take its address.
const Command generateCommand{
    .name = "generate",
    .synopsis =
        "generate --size N [--difficulty LEVEL] [--seed S] [--hints-only]\n"
        "         [-o FILE | --count K --out-dir DIR [--jobs J]] [--force]",
    .summary = N_("new puzzles with exactly one solution, of a grade, one or a "
                  "batch"),
    .help = generateHelp,
    .options = generateOptions,
    .minOperands = 0,
    .maxOperands = 0,
    .run = runGenerate};

// command_solve: "solve", the window's hint requests until stuck, then the search's count of
// the solutions of the givens.
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "cli/window_session.h"
#include "engine/binp_unit.h"
#include "solver/line_search.h"
#include "solver/puzzle_grid.h"
#include "solver/text_form.h"

namespace {

// What "solve --help" prints below its usage line.
// {noHints} is the window's own message, in its words.
constexpr Text solveHelp =
    N_("Opens the puzzle as the window does and repeats hint requests until the window reports\n"
       "the puzzle solved, a rule broken or \"{noHints}\", printing that message (with\n"
       "--explain, every message in turn) and how far the hints got. Then searches all\n"
       "completions of the givens alone (played and hint cells are the player's) and prints\n"
       "\"solutions: 0\", \"solutions: 1\" or \"solutions: 2+\", followed by the solution or two\n"
       "different solutions in the text form, a blank line before each.\n"
       "With several puzzles, one line each instead: the name, the count of solutions and how\n"
       "far the hints got; a summary follows on standard error.\n"
       "Exit status 0 for one solution, 1 for none, 3 for more than one (with several puzzles:\n"
       "1 when any has none, else 3 when any has more than one; 2 when a file cannot be read).\n");
constexpr Option solveOptions[] = {helpOption, explainOption};

// The two halves answer different questions: run tells how far hints got from the board as opened,
// with its played and hint cells, while found counts the solutions of the givens alone.
struct Outcome {
  WindowSession::HintRun run;
  SolutionCount found;
};

// The searches here stop at two solutions, so 2 means "at least two" and is printed as "2+".
std::string countText(uint8_t count) { return count == 2 ? "2+" : std::to_string(count); }

// The line of each puzzle when there are several is data, the same in every language.
std::string plural(int count, std::string_view word) {
  // Adds a plain English "s" and stays out of translation on purpose of the fixed format: 0 gives
  // "0 cells", 1 gives "1 cell". Translated prose goes through requestsText and cellsText instead.
  return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

// Prose beside the data, in the plural form the language has for the count.
std::string requestsText(int count) {
  return fill(trn("{count} request", "{count} requests", static_cast<unsigned long>(count)),
              {{"count", count}});
}

std::string cellsText(int count) {
  return fill(trn("{count} cell", "{count} cells", static_cast<unsigned long>(count)),
              {{"count", count}});
}

// Shared by both forms of the command. It loads the input into the caller's session and leaves the
// board there as the hints left it, so the caller can report on session.game() afterwards.
// messages may be null when the caller does not want each message.
Outcome solveOne(const PuzzleInput& input, WindowSession& session,
                 std::vector<std::string>* messages) {
  playInWindow(session, input);
  Outcome outcome;
  // The hints change the board before the solutions are counted. That does not affect the count,
  // since the grid for it takes over the givens and leaves out every cell a hint has filled.
  outcome.run = session.hintsUntilStuck(messages);
  // Only the givens: played and hint cells are the player's guesses, not the puzzle.
  outcome.found = countSolutions(gridFromBoard(session.game(), givenKinds), 2);
  return outcome;
}

std::string filledText(const TGame& game) {
  // The total comes from the side length: a 6 x 6 board has 36 cells, so 30 filled ones read "30
  // of 36 cells filled".
  const int cells = game.gameSize * game.gameSize;
  return std::to_string(game.cellCount(filledKinds)) + " of " + std::to_string(cells) +
         " cells filled" + (boardSolved(game) ? ", solved" : "");
}

std::string hintsText(const TGame& game, const WindowSession::HintRun& run) {
  // "solved" is part of the whole sentence here, not appended as in filledText, so that a
  // translation can put it where its grammar wants it.
  const auto text = boardSolved(game)
                        ? tr("hints: {requests} placed {cells}; {filled} of {total} cells "
                             "filled, solved")
                        : tr("hints: {requests} placed {cells}; {filled} of {total} cells filled");
  return fill(text, {{"requests", requestsText(run.requests)},
                     {"cells", cellsText(run.cellsPlaced)},
                     {"filled", game.cellCount(filledKinds)},
                     {"total", game.gameSize * game.gameSize}});
}

// Covers a single puzzle. solveEach cannot use it, because it has to weigh several counts and file
// errors against each other.
int statusOf(uint8_t count) { return count == 0 ? exitFault : count == 1 ? exitDone : exitSeveral; }

// The form for one puzzle. A CliError from reading is not caught here, unlike in solveEach, so it
// leaves runSolve as an exception.
int solveInFull(const std::string& operand, bool explain, Io& io) {
  const PuzzleInput input = readPuzzle(operand, io.in);
  WindowSession session;
  std::vector<std::string> messages;
  // The address of messages doubles as the switch: without --explain a null pointer is passed and
  // the vector stays empty, which is why the last message is then taken from run.
  const Outcome outcome = solveOne(input, session, explain ? &messages : nullptr);
  if (explain) {
    for (const std::string& message : messages) io.out << message << "\n";
  } else {
    io.out << outcome.run.lastMessage << "\n";
  }
  io.out << hintsText(session.game(), outcome.run) << "\n";
  io.out << "solutions: " << countText(outcome.found.count) << "\n";
  // The count bounds the loop, so just the solutions found are printed: none for 0 and two
  // different ones for 2. The line break comes before each grid and sets it off from the text
  // above.
  for (uint8_t k = 0; k < outcome.found.count; ++k)
    io.out << "\n" << puzzleText(outcome.found.solutions[k]);
  return statusOf(outcome.found.count);
}

int solveEach(const std::vector<std::string>& operands, Io& io) {
  // One session serves all puzzles, and each solveOne opens the next puzzle in it. filledText must
  // therefore read the game within the same round.
  WindowSession session;
  std::array<int, 3> byCount{};  // puzzles with 0, 1, 2+ solutions
  int fileErrors = 0;
  for (const std::string& operand : operands) {
    try {
      const PuzzleInput input = readPuzzle(operand, io.in);
      const Outcome outcome = solveOne(input, session, nullptr);
      // Index and meaning agree: slot 0 holds puzzles with no solution, 1 those with one, 2 those
      // with more. A puzzle whose reading failed never gets here, so the slots and fileErrors
      // together add up to the number of operands.
      ++byCount.at(outcome.found.count);
      io.out << input.name << ": solutions: " << countText(outcome.found.count) << "; hints placed "
             << plural(outcome.run.cellsPlaced, "cell") << ", " << filledText(session.game())
             << "\n";
    } catch (const CliError& error) {
      io.err << program << ": " << error.message << "\n";
      ++fileErrors;
    }
  }
  note(io, fill(tr("solved {read} of {total}: {one} with one solution, {none} with none, "
                   "{several} with more than one"),
                {{"read", operands.size() - fileErrors},
                 {"total", operands.size()},
                 {"one", byCount[1]},
                 {"none", byCount[0]},
                 {"several", byCount[2]}}));
  // A file error comes first, as the counts then do not cover every operand. After that, one
  // puzzle without a solution outweighs any number with several.
  if (fileErrors > 0) return exitUsage;
  return byCount[0] > 0 ? exitFault : byCount[2] > 0 ? exitSeveral : exitDone;
}

// The number of operands picks the form of the output: one puzzle gets the full report with its
// solutions, more get one line each and a summary.
int runSolve(const Args& args, Io& io) {
  if (args.operands.size() == 1)
    return solveInFull(args.operands[0], args.has(explainOption.name), io);
  // Refused before any file is read, since solveEach prints one line per puzzle and has no place
  // for the messages.
  if (args.has(explainOption.name))
    throw usageError(std::string(tr("--explain takes one puzzle at a time")), "solve");
  return solveEach(args.operands, io);
}

}  // namespace

const Command solveCommand{.name = "solve",
                           .synopsis = "solve PUZZLE... [--explain]",
                           .summary = N_("hints until stuck, then count the solutions"),
                           .help = solveHelp,
                           .options = solveOptions,
                           .minOperands = 1,
                           .maxOperands = SIZE_MAX,
                           .run = runSolve};

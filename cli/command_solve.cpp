// command_solve: "solve", the window's hint requests until stuck, then the search's count of
// the solutions of the givens.
#include <iostream>
#include <string>
#include <vector>

#include "binp_unit.h"
#include "command.h"
#include "line_search.h"
#include "puzzle_files.h"
#include "puzzle_grid.h"
#include "text_form.h"
#include "window_session.h"

namespace {

// What "solve --help" prints below its usage line.
constexpr std::string_view solveHelp =
    "Opens the file as the window does and repeats hint requests until the window reports\n"
    "the puzzle solved, a rule broken or \"Geen hints gevonden.\", printing that message (with\n"
    "--explain, every message in turn) and how far the hints got. Then searches all\n"
    "completions of the givens alone (played and hint cells are the player's) and prints\n"
    "\"solutions: 0\", \"solutions: 1\" or \"solutions: 2+\", followed by the solution or two\n"
    "different solutions in the text form, a blank line before each.\n"
    "Exit status 0 for one solution, 1 for none, 3 for more than one.\n";
constexpr Option solveOptions[] = {helpOption, {"--explain", false}};

int runSolve(const Args& args, Io& io) {
  WindowSession session;
  openInWindow(session, args.operands[0]);
  const bool explain = args.has("--explain");
  std::vector<std::string> messages;
  const WindowSession::HintRun run = session.hintsUntilStuck(explain ? &messages : nullptr);
  if (explain) {
    for (const std::string& message : messages) io.out << message << "\n";
  } else {
    io.out << run.lastMessage << "\n";
  }
  io.out << "hints: " << run.requests << (run.requests == 1 ? " request" : " requests")
         << " placed " << run.cellsPlaced << (run.cellsPlaced == 1 ? " cell" : " cells") << "; "
         << cellCount(filledKinds) << " of " << gameSize * gameSize << " cells filled"
         << (boardSolved() ? ", solved" : "") << "\n";

  // Only the givens: played and hint cells are the player's guesses, not the puzzle.
  const SolutionCount found = countSolutions(gridFromBoard(givenKinds), 2);
  io.out << "solutions: " << (found.count == 2 ? "2+" : std::to_string(found.count)) << "\n";
  for (uint8_t k = 0; k < found.count; ++k) io.out << "\n" << puzzleText(found.solutions[k]);
  return found.count == 0 ? exitFault : found.count == 1 ? exitDone : exitSeveral;
}

}  // namespace

const Command solveCommand("solve", "solve FILE [--explain]",
                           "hints until stuck, then count the solutions", solveHelp, solveOptions,
                           1, 1, runSolve);

// command_hint: "hint", one hint request as the window makes it after opening the puzzle.
#include <iostream>
#include <optional>
#include <string>

#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "cli/window_session.h"

namespace {

// What "hint --help" prints below its usage line.
constexpr Text hintHelp =
    N_("Opens the puzzle as the window does (which puts it in Play mode) and makes one hint\n"
       "request, as Space does; prints the message line. With -o, writes the game with the\n"
       "hint placed to OUT.\n"
       "Exit status 1 when the board breaks a rule, as check's, or when the hint found would\n"
       "break one: no solution is left.\n");
constexpr Option hintOptions[] = {helpOption, outputOption, forceOption};

// With -o, the path goes through outputPath before the puzzle is read, so an error thrown there
// comes before any message line is printed. Without -o, target stays empty and the hint shows up
// in the message alone.
int runHint(const Args& args, Io& io) {
  std::optional<std::string> target;
  if (const auto o = args.value(outputOption.name))
    target = outputPath(*o, args.has(forceOption.name), "hint", io);
  const PuzzleInput input = readPuzzle(args.operands[0], io.in);
  WindowSession session;
  playInWindow(session, input);
  const THintOutcome outcome = session.requestHint();
  io.out << session.message() << "\n";
  // Writing does not depend on the outcome: with -o, a request that ends in RuleBroken or
  // NoSolution still writes the game, and the fault shows in the exit status alone.
  if (target) writeGame(session.game(), *target, args.has(forceOption.name), io);
  // Just these two outcomes give status 1. Every other outcome ends with exitDone, whatever the
  // message line says.
  const bool fault = outcome == THintOutcome::RuleBroken || outcome == THintOutcome::NoSolution;
  return fault ? exitFault : exitDone;
}

}  // namespace

// runHint reads operands[0] without a check, so minOperands must not drop below 1.
const Command hintCommand{.name = "hint",
                          .synopsis = "hint PUZZLE [-o OUT] [--force]",
                          .summary = N_("one hint request as the window makes it"),
                          .help = hintHelp,
                          .options = hintOptions,
                          .minOperands = 1,
                          .maxOperands = 1,
                          .run = runHint};

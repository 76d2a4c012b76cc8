// command_check: "check", what the window's message line shows after a click on each board.
#include <iostream>
#include <string>

#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "cli/window_session.h"
#include "engine/binp_unit.h"

namespace {

// What "check --help" prints below its usage line.
constexpr Text checkHelp =
    N_("Prints, for each puzzle, one line: what the window's message line shows after a click\n"
       "on that board (the first rule broken, the solved message, or nothing to report). A\n"
       "summary follows on standard error.\n"
       "Exit status 1 when any board breaks a rule, 2 when any file cannot be read.\n");
constexpr Option checkOptions[] = {helpOption};

// One session serves all the operands, so the boards are played in the order given, each in the
// window state the one before it left. A file that cannot be read is counted and skipped, and the
// rest are still checked.
int runCheck(const Args& args, Io& io) {
  WindowSession session;
  int fileErrors = 0, broken = 0, solved = 0;
  for (const std::string& operand : args.operands) {
    PuzzleInput input;
    try {
      input = readPuzzle(operand, io.in);
    } catch (const CliError& error) {
      io.err << program << ": " << error.message << "\n";
      ++fileErrors;
      continue;
    }
    // Outside the try block: a CliError thrown from here on would end the whole run, not just skip
    // this operand.
    playInWindow(session, input);
    const std::string message = session.checkAfterClick();
    io.out << input.name << ": "
           << (message.empty() ? std::string(tr("nothing to report")) : message) << "\n";
    TCheckResult result{};
    // The counts come from the board's state, not from the message, which is translated text. Each
    // comparison adds 0 or 1.
    const TBoardState state = session.game().boardState(result);
    broken += state == TBoardState::RuleBroken;
    solved += state == TBoardState::Solved;
  }
  // A single puzzle gets no summary. With three operands, one unreadable and one breaking a rule,
  // the note says 2 of 3 were read, 1 broken. The plural form follows the broken count.
  if (args.operands.size() > 1)
    note(io, fill(trn("checked {read} of {total}: {broken} breaks a rule, {solved} solved",
                      "checked {read} of {total}: {broken} break a rule, {solved} solved",
                      static_cast<unsigned long>(broken)),
                  {{"read", args.operands.size() - fileErrors},
                   {"total", args.operands.size()},
                   {"broken", broken},
                   {"solved", solved}}));
  // An unreadable file outranks a broken rule, so a script that sees exitFault knows that every
  // file was read.
  return fileErrors > 0 ? exitUsage : broken > 0 ? exitFault : exitDone;
}

}  // namespace

const Command checkCommand{.name = "check",
                           .synopsis = "check PUZZLE...",
                           .summary = N_("what the message line shows after a click"),
                           .help = checkHelp,
                           .options = checkOptions,
                           .minOperands = 1,
                           .maxOperands = SIZE_MAX,
                           .run = runCheck};

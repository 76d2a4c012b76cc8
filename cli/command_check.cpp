// command_check: "check", what the window's message line shows after a click on each board.
#include <iostream>
#include <string>

#include "binp_unit.h"
#include "command.h"
#include "puzzle_files.h"
#include "window_session.h"

namespace {

// What "check --help" prints below its usage line.
constexpr std::string_view checkHelp =
    "Prints, for each puzzle file, what the window's message line shows after a click on\n"
    "that board: the first rule broken, the solved message, or nothing to report.\n"
    "Exit status 1 when any board breaks a rule.\n";
constexpr Option checkOptions[] = {helpOption};

int runCheck(const Args& args, Io& io) {
  WindowSession session;
  bool fileErrors = false, ruleBroken = false;
  for (const std::string& path : args.operands) {
    try {
      openInWindow(session, path);
    } catch (const CliError& error) {
      io.err << program << ": " << error.message << "\n";
      fileErrors = true;
      continue;
    }
    const std::string message = session.checkAfterClick();
    io.out << path << ": " << (message.empty() ? "nothing to report" : message) << "\n";
    TCheckResult result{};
    ruleBroken = ruleBroken || !checkBoard(result);
  }
  return fileErrors ? exitUsage : ruleBroken ? exitFault : exitDone;
}

}  // namespace

const Command checkCommand("check", "check FILE...", "what the message line shows after a click",
                           checkHelp, checkOptions, 1, SIZE_MAX, runCheck);

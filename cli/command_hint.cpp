// command_hint: "hint", one hint request as the window makes it after opening the file.
#include <iostream>
#include <optional>
#include <string>

#include "command.h"
#include "puzzle_files.h"
#include "window_session.h"

namespace {

// What "hint --help" prints below its usage line.
constexpr std::string_view hintHelp =
    "Opens the file as the window does (which puts it in Play mode) and makes one hint\n"
    "request, as Space does; prints the message line. With -o, writes the game with the\n"
    "hint placed to OUT.\n";
constexpr Option hintOptions[] = {helpOption, outputOption, forceOption};

int runHint(const Args& args, Io& io) {
  std::optional<std::string> target;
  if (const auto o = args.value("-o")) target = outputPath(*o, args.has("--force"), "hint");
  WindowSession session;
  openInWindow(session, args.operands[0]);
  io.out << session.hintRequest() << "\n";
  if (target) writeGame(*target, io.out);
  return exitDone;
}

}  // namespace

const Command hintCommand("hint", "hint FILE [-o OUT] [--force]",
                          "one hint request as the window makes it", hintHelp, hintOptions, 1, 1,
                          runHint);

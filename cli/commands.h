// commands: kwadrix-cli's command line. Each command reads its arguments, does its work through
// the engine, the puzzle files, the window's logic and the command line's own modules, and
// answers with text and an exit status. It keeps no state between runs.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "i18n/language.h"

// Exit statuses.
inline constexpr int exitDone = 0;
inline constexpr int exitFault = 1;    // check, hint: a rule broken; solve, rate: no solution
inline constexpr int exitUsage = 2;    // a usage, text or file error
inline constexpr int exitSeveral = 3;  // solve, rate: more than one solution

// Where runCli's language comes from. The program passes its environment, which decides when
// there is no --lang, and finds the catalogues beside itself; a test passes no environment, so
// that the language stays as the test chose it, and names the build's catalogues for --lang.
struct LanguageSource {
  Environment environment;  // none: without --lang the language stays as it is
  std::string localeDir;    // empty: programLocaleDir()
};

// args without the program's name. Standard input is read only for the operand "-". Progress
// is drawn on err only when errIsTerminal.
int runCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err, bool errIsTerminal = false, const LanguageSource& language = {});

// kwadrix-cli: the command line companion of the Kwadrix window. See `kwadrix-cli --help`.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "i18n/language.h"
#include "i18n/translate.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Without --lang, the environment chooses the language (KWADRIX_LANG, then the locale).
  const int status = runCli(args, std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1,
                            {processEnvironment, programLocaleDir()});
  // A full disk behind standard output must not pass for success.
  if (!std::cout.flush()) {
    std::cerr << "kwadrix-cli: " << tr("cannot write to standard output") << "\n";
    return exitUsage;
  }
  return status;
}

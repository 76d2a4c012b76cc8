// kwadrix-cli: the command line companion of the Kwadrix window. See `kwadrix-cli --help`.
#include <unistd.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "i18n/utf16.h"
#endif

#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "i18n/language.h"
#include "i18n/translate.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // Windows holds the arguments in UTF-16 and shows the console in its code page: both in UTF-8
  // here. Standard input is read in bytes, for a puzzle file piped in.
  (void)argc;
  (void)argv;
  const std::vector<std::string> args = utf8Arguments();
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdin), _O_BINARY);
#else
  const std::vector<std::string> args(argv + 1, argv + argc);
#endif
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

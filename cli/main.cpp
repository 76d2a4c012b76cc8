// kwadrix-cli: the command line companion of the Kwadrix window. See `kwadrix-cli --help`.
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return runCli(args, std::cin, std::cout, std::cerr);
}

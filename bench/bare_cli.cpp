// bare_cli: a plain C++ program that prints one line with iostream and ends, built with the
// same flags as kwadrix-cli: what a command line program's start costs at the least.
#include <iostream>

int main() {
  std::cout << "kwadrix-cli 1.0.0\n";
  return 0;
}

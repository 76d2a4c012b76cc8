// fortify_probe: built with the project's own flags, it copies its argument into a buffer with a
// size the compiler cannot prove to fit: with _FORTIFY_SOURCE the copy goes to the checked call,
// which stops the program where an unchecked one would write past the buffer. The programs
// themselves need not make such a call, so the test looks here.
#include <cstddef>
#include <cstdio>

int main(int argc, char** argv) {
  char name[16];
  const std::size_t size = argc > 1 ? 2 * sizeof name : sizeof name;  // too big with an argument
  std::snprintf(name, size, "%s", argc > 1 ? argv[1] : "");
  return std::puts(name) < 0 ? 1 : 0;
}

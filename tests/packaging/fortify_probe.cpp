// fortify_probe: built with the project's own flags, it copies its argument into a buffer that
// the compiler cannot prove it fits: with _FORTIFY_SOURCE the copy goes to the checked call,
// which stops the program where an unchecked one would write past the buffer. The programs
// themselves need not make such a call, so the test looks here. A string copy, because glibc
// fortifies it under clang as under GCC (its snprintf only under GCC).
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  char name[16] = "";
  if (argc > 1) std::strcpy(name, argv[1]);  // too long for the buffer in the test's second run
  return std::puts(name) < 0 ? 1 : 0;
}

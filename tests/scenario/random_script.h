// random_script: seeded random scenario scripts, for the property test of the window logic and
// for holding the two drivers to the same output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Events that reach every control, presses most of all so that boards fill up and hints and undo
// have something to do. With files, saves and opens of a few names too (a --dir is needed).
std::vector<std::string> randomScript(uint32_t seed, int events, bool withFiles);

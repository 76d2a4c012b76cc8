// check_text: the Dutch message-line texts of the rule check, for the window and the command line.
#pragma once

#include <string>

#include "binp_unit.h"

// "fout in rij 3: 000 gevonden", "fout: zelfde kolommen 1 , 4", ...
std::string errorText(const TCheckResult& result);
// "Puzzel opgelost. Gefeliciteerd!", or "Puzzel opgelost. Hints: 7" with the hint cells on the
// board.
std::string solvedText();

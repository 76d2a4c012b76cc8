// The window's pattern hint (the engine) and the solver's line fits deduce from one line alone
// through two routines. Walked over every line of every size, every filled mask with every
// choice of digits in it, they must force the same cells with the same digits. Where no valid
// line fits, the two part on purpose: the solver sees a contradiction, and the pattern hint
// forces every empty cell to 0, which the window's next check then reports.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/binp_unit.h"
#include "solver/line_fits.h"

namespace {

// Every digit choice within filled: the subsets of its bits.
template <typename Visit>
void forEachSubset(uint16_t filled, Visit visit) {
  uint16_t ones = 0;
  do {
    visit(ones);
    ones = static_cast<uint16_t>((ones - filled) & filled);
  } while (ones != 0);
}

}  // namespace

TEST(LineDeductions, ThePatternHintAndTheLineFitsAgreeOnEveryLine) {
  for (uint8_t n = 4; n <= maxGameSize; n += 2) {
    SCOPED_TRACE(testing::Message() << "size " << int(n));
    TGame game;
    game.setGameSize(n);
    game.rebuildLines();
    const LineFits fits(n);
    const uint16_t full = fits.full();
    int disagreements = 0;
    for (uint32_t f = 0; f <= full; ++f) {
      const auto filled = static_cast<uint16_t>(f);
      forEachSubset(filled, [&](uint16_t ones) {
        const TLine line{ones, filled};
        game.rows[1] = line;
        THint hint{};
        game.patternHint(dirRows, 1, hint);
        const TLineFit fit = fits.alone(line);
        const uint16_t forced = fits.forcedCells(line, fit);
        const uint16_t empty = full ^ filled;
        // Nothing fits: every empty cell forced to 0 by the hint.
        const uint16_t wantMask = fit.count == 0 ? empty : forced;
        const uint16_t wantValues = fit.count == 0 ? 0 : (fit.all & forced);
        if ((hint.mask != wantMask || hint.values != wantValues) && ++disagreements <= 5)
          ADD_FAILURE() << "filled " << filled << " ones " << ones << ": hint " << hint.mask << "/"
                        << hint.values << ", fits " << wantMask << "/" << wantValues;
      });
    }
    EXPECT_EQ(disagreements, 0);
  }
}

// check_text: the texts are the program's own and stay byte for byte as they are.
#include "check_text.h"

namespace {

// Turns a check result into one Dutch line: two equal lines are named together by number, while
// any other fault pairs its row or column with a phrase from this switch.
const char* faultWord(uint8_t errKind) {
  switch (errKind) {
    case ekZeroRun: return "000 gevonden";
    case ekOneRun: return "111 gevonden";
    case ekTooManyZeros: return "teveel nullen";
    case ekTooManyOnes: return "teveel enen";
    default: return "";
  }
}

}  // namespace

std::string errorText(const TCheckResult& result) {
  const bool row = result.lineKind == lkRow;
  // Handled first because faultWord has no phrase for ekEqualLines and the message would end after
  // its colon.
  if (result.errKind == ekEqualLines) {
    return std::string("fout: ") + (row ? "zelfde rijen " : "zelfde kolommen ") +
           std::to_string(result.line1) + " , " + std::to_string(result.line2);
  }
  return std::string(row ? "fout in rij " : "fout in colom ") + std::to_string(result.line1) +
         ": " + faultWord(result.errKind);
}

std::string solvedText() {
  const int hints = cellCount(kindBit(ckHint));
  return "Puzzel opgelost. " +
         (hints == 0 ? std::string("Gefeliciteerd!") : "Hints: " + std::to_string(hints));
}

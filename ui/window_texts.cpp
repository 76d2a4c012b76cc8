// window_texts: the messages that are put together from the named words and numbers.
#include "window_texts.h"

#include "Unit1.h"

using namespace texts;

namespace {

std::string joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

std::string number(int value) { return std::to_string(value); }

}  // namespace

std::string errorText(const TCheckResult& result) {
  const bool row = result.lineKind == lkRow;
  if (result.errKind == ekEqualLines)
    return joined({row ? equalRows : equalColumns, number(result.line1), equalSeparator,
                   number(result.line2)});
  const std::string_view words =
      result.errKind < faultWords.size() ? faultWords[result.errKind] : "";
  return joined({row ? faultInRow : faultInColumn, number(result.line1), faultSeparator, words});
}

std::string solvedText(int hintCells) {
  if (hintCells == 0) return joined({solved, solvedAlone});
  return joined({solved, solvedWithHints, number(hintCells)});
}

std::string lineHintText(char dir, uint8_t line) {
  return joined(
      {hintFound, hintInLine, dir == dirRows ? hintRow : hintColumn, number(line), hintTail});
}

std::string twinHintText(char dir, uint8_t complete, uint8_t twin) {
  return joined({hintFound, hintCompare, dir == dirRows ? hintRows : hintColumns, number(complete),
                 hintPairSeparator, number(twin), hintTail});
}

std::string_view saveMessage(uint8_t outcome) {
  switch (outcome) {
    case foDone: return saved;
    case foCancelled: return saveCancelled;
    case foFileError: return writeError;
    default: return {};
  }
}

std::string_view openMessage(uint8_t outcome) {
  switch (outcome) {
    case foDone: return opened;
    case foCancelled: return openCancelled;
    case foFileError: return readError;
    case foBadMark: return badMark;
    case foBadData: return badData;
    default: return {};
  }
}

std::string_view gradeText(Grade grade) {
  const auto index = static_cast<std::size_t>(grade) - static_cast<std::size_t>(Grade::easy);
  return index < menuGrades.size() ? menuGrades[index] : gradeName(grade);
}

std::string newPuzzleText(Grade grade) { return joined({newPuzzle, gradeText(grade)}); }

std::string noPuzzleOfGradeText(Grade grade, uint8_t size) {
  const std::string n = number(size);
  return joined({noPuzzleOfGrade, n, " x ", n, ": ", gradeText(grade)});
}

std::string notAPuzzleText(int line, int column) {
  if (column <= 0) return joined({notAPuzzle, number(line)});
  return joined({notAPuzzle, number(line), notAPuzzleColumn, number(column)});
}

std::string aboutText() {
  return joined({versionWord, programVersion(), "\n", about, siteRoot(), helpPagePath, aboutIndex,
                 siteRoot(), indexPagePath});
}

// binp_unit: board and masks, rule check, line table and hint deduction.
#include "engine/binp_unit.h"

#include <algorithm>
#include <bit>

namespace {

uint16_t cellBit(uint8_t k) { return static_cast<uint16_t>(1u << (k - 1)); }

// Brings one line's bit for one cell into line with the cell. Clearing ANDs with fullMask XOR
// the bit, so any stray bit at or above n goes at the same time.
void setCellBit(TLine& line, uint16_t bit, const TCell& cell, uint16_t fullMask) {
  const uint16_t clear = fullMask ^ bit;
  if (cell.kind == ckEmpty) {
    line.filled &= clear;
    line.ones &= clear;
    return;
  }
  line.filled |= bit;
  if (cell.digit == 0)
    line.ones &= clear;
  else
    line.ones |= bit;
}

// Check order: a row before the column of the same number.
constexpr TLineKind lineKinds[] = {lkRow, lkColumn};
constexpr char directionOf(TLineKind kind) { return kind == lkRow ? dirRows : dirCols; }

}  // namespace

bool TGame::inSquare(uint8_t column, uint8_t row) const {
  return column >= 1 && row >= 1 && column <= side() && row <= side();
}

// First pair k < l of complete, equal lines. The complete lines are gathered first: the rule
// check runs at every click and hint request, and most pairs hold an incomplete line.
bool TGame::findEqualLines(const TLines& lines, uint8_t& first, uint8_t& second) const {
  const uint8_t n = side();
  std::array<uint16_t, maxGameSize> ones{};
  std::array<uint8_t, maxGameSize> numbers{};
  int complete = 0;
  for (uint8_t k = 1; k <= n; ++k) {
    if (lines[k].filled != fullMask) continue;
    ones[complete] = lines[k].ones;
    numbers[complete++] = k;
  }
  for (int a = 0; a < complete; ++a)
    for (int b = a + 1; b < complete; ++b)
      if (ones[a] == ones[b]) {
        first = numbers[a];
        second = numbers[b];
        return true;
      }
  return false;
}

void TGame::setGameSize(uint8_t n) {
  gameSize = n;
  fullMask = maskForSize(n);
  buildLineTable();
}

bool isGameSize(uint8_t n) { return n >= minGameSize && n <= maxGameSize && n % 2 == 0; }

// ---- Board and line masks ----

void TGame::setLineBits(uint8_t column, uint8_t row) {
  if (!inSquare(column, row)) return;
  const TCell& cell = board[column][row];
  setCellBit(rows[row], cellBit(column), cell, fullMask);
  setCellBit(cols[column], cellBit(row), cell, fullMask);
}

void TGame::rebuildLines() {
  const uint8_t n = side();
  for (uint8_t i = 1; i <= n; ++i) rows[i] = cols[i] = TLine{};
  for (uint8_t r = 1; r <= n; ++r)
    for (uint8_t c = 1; c <= n; ++c)
      if (board[c][r].kind != ckEmpty) setLineBits(c, r);
}

void TGame::clearCell(uint8_t column, uint8_t row) {
  if (!inSquare(column, row)) return;
  board[column][row] = TCell{};
  setLineBits(column, row);
}

void TGame::clearBoard() {
  const uint8_t n = side();
  for (uint8_t r = 1; r <= n; ++r) {
    rows[r] = cols[r] = TLine{};
    for (uint8_t c = 1; c <= n; ++c) clearCell(c, r);
  }
}

int TGame::cellCount(uint16_t kindMask) const {
  const uint8_t n = side();
  int count = 0;
  for (uint8_t r = 1; r <= n; ++r)
    for (uint8_t c = 1; c <= n; ++c) count += (kindMask & kindBit(board[c][r].kind)) != 0;
  return count;
}

// ---- Rule check ----

uint8_t TGame::checkLine(uint16_t ones, uint16_t filled) const {
  return checkLineOfSize(ones, filled, gameSize);
}

bool TGame::checkBoard(TCheckResult& result) const {
  const uint8_t n = side();
  for (uint8_t i = 1; i <= n; ++i) {
    for (TLineKind kind : lineKinds) {
      const TLine& line = (kind == lkRow ? rows : cols)[i];
      const uint8_t code = checkLineOfSize(line.ones, line.filled, gameSize);
      if (code != 0) {
        result.lineKind = kind;
        result.line1 = i;
        result.errKind = code - lineFaultCode;
        return false;
      }
    }
  }
  for (TLineKind kind : lineKinds) {
    uint8_t first = 0, second = 0;
    if (findEqualLines(linesOf(directionOf(kind)), first, second)) {
      result = TCheckResult{kind, first, second, ekEqualLines};
      return false;
    }
  }
  return true;
}

bool TGame::boardComplete() const {
  const uint8_t n = side();
  for (uint8_t i = 1; i <= n; ++i)
    if (rows[i].filled != fullMask || cols[i].filled != fullMask) return false;
  return true;
}

TBoardState TGame::boardState(TCheckResult& result) const {
  if (!checkBoard(result)) return TBoardState::RuleBroken;
  return boardComplete() ? TBoardState::Solved : TBoardState::Open;
}

// ---- Line table and hint deduction ----

TLines& TGame::linesOf(char dir) { return dir == dirRows ? rows : cols; }
const TLines& TGame::linesOf(char dir) const { return dir == dirRows ? rows : cols; }

// Every cell filled, so the check's "no more than half" means exactly half of each digit. The
// line table is built before fullMask follows a new size, hence the mask made here.
bool TGame::isValidLine(uint16_t pattern) const {
  return checkLine(pattern, maskForSize(side())) == 0;
}

void TGame::buildLineTable() {
  const LineTable& valid = validLinesOf(side());
  std::copy_n(valid.patterns.begin(), valid.count, lineTable.items.begin());
  lineCount = valid.count;
}

namespace {

using TablesBySize = std::array<LineTable, maxGameSize + 1>;

TablesBySize makeLineTables() {
  TablesBySize tables{};
  for (uint8_t n = minGameSize; n <= maxGameSize; n += 2) {
    LineTable& table = tables[n];
    const uint16_t full = maskForSize(n);
    for (uint32_t v = 0; v <= full && table.count < maxLineCount; ++v)
      if (checkLineOfSize(static_cast<uint16_t>(v), full, n) == 0)
        table.patterns[table.count++] = static_cast<uint16_t>(v);
  }
  return tables;
}

}  // namespace

const LineTable& validLinesOf(uint8_t n) {
  static const TablesBySize tables = makeLineTables();  // made once, read-only after
  return tables.at(isGameSize(n) ? n : 0);
}

// Written without a branch on the fit, so that the compiler runs it many patterns at a time: it
// is the hot loop of the hints and of the solver alike. On Linux on x86-64 the loader picks a
// copy for the processor at hand, twice as wide where it has AVX2.
#if defined(__linux__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
TLineFit
fitLine(const uint16_t* patterns, uint16_t count, const TLine& line, uint16_t full) {
  uint16_t all = full, any = 0, fitting = 0;
  for (uint16_t k = 0; k < count; ++k) {
    const uint16_t p = patterns[k];
    const auto keep =
        static_cast<uint16_t>(-static_cast<uint16_t>(((p ^ line.ones) & line.filled) == 0));
    all &= static_cast<uint16_t>(p | ~keep);
    any |= static_cast<uint16_t>(p & keep);
    fitting = static_cast<uint16_t>(fitting + (keep & 1));
  }
  return {all, any, fitting};
}

void TGame::patternHint(char dir, uint8_t line, THint& hint) const {
  if (line < 1 || line > side()) {
    hint.values = hint.mask = 0;
    return;
  }
  const TLine& l = linesOf(dir)[line];
  const uint16_t empty = fullMask ^ l.filled;
  if (empty == 0) {  // a complete line has nothing left to force
    hint.values = hint.mask = 0;
    return;
  }
  const TLineFit fit =
      fitLine(lineTable.items.data(), std::min(lineCount, maxLineCount), l, fullMask);
  // Where nothing fits, this leaves every empty cell forced to 0, as the hint driver expects.
  const uint16_t any = fit.any | l.filled;
  const uint16_t all = fit.all & empty;
  hint.mask = empty & (all | (fullMask ^ any));
  hint.values = all & any & empty;
}

void TGame::twinHint(char dir, THint& hint) const {
  hint = THint{};
  const TLines& lines = linesOf(dir);
  const uint8_t n = side();
  for (uint8_t i = 1; i <= n; ++i) {
    if (lines[i].filled != fullMask) continue;
    for (uint8_t j = 1; j <= n; ++j) {
      if (j == i) continue;
      const TLine& gaps = lines[j];
      if (bitCount(gaps.filled) != gameSize - 2) continue;
      if (((gaps.ones ^ lines[i].ones) & gaps.filled) != 0) continue;
      hint = THint{static_cast<uint16_t>(lines[i].ones ^ fullMask),
                   static_cast<uint16_t>(gaps.filled ^ fullMask), i, j};
      return;
    }
  }
}

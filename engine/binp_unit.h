// binp_unit: the puzzle engine. Board and line masks, the rule check, the table of valid
// lines and the two hint deductions. It draws nothing and knows no window or file.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// ---- Sizes ----

inline constexpr uint8_t minGameSize = 4;
inline constexpr uint8_t maxGameSize = 14;
// Valid complete lines of the largest size; the line table holds any size's lines.
inline constexpr uint16_t maxLineCount = 518;

// True for 4, 6, 8, 10, 12 and 14.
bool isGameSize(uint8_t n);
// The low n bits set: the fullMask of size n. Inline, as the rule check asks it for every line.
constexpr uint16_t maskForSize(uint8_t n) {
  return static_cast<uint16_t>((1u << (n < 16 ? n : 16)) - 1);
}

// An array numbered 1..N, as the puzzle numbers its cells and lines. An index outside that range
// throws rather than reach into a neighbour's memory; the routines below never let one through.
template <class T, std::size_t N>
struct OneBased {
  std::array<T, N> items{};
  T& operator[](std::size_t i) { return items.at(i - 1); }
  const T& operator[](std::size_t i) const { return items.at(i - 1); }
};

// ---- Board and line masks ----

// One cell: column in the low four bits, row in the high four bits; 0 is no cell.
using TPos = uint8_t;
inline constexpr TPos noCell = 0;
constexpr TPos makePos(uint8_t column, uint8_t row) { return static_cast<TPos>(column | row << 4); }
constexpr uint8_t posColumn(TPos pos) { return pos & 15; }
constexpr uint8_t posRow(TPos pos) { return pos >> 4; }

enum TCellKind : uint8_t { ckEmpty = 0, ckGiven = 1, ckPlayed = 2, ckHint = 3 };

// Field order and widths are those of a cell word in a puzzle file.
struct TCell {
  uint8_t kind;      // a TCellKind
  uint8_t digit;     // 0 or 1; meaningless for an empty cell
  TPos prevMove;     // the move before this one in the chain, or noCell
  uint8_t hintMark;  // 1 while highlighted as placed by the latest hint
  bool operator==(const TCell&) const = default;
};

// Bit k - 1 stands for cell k of the line: column k of a row, row k of a column.
struct TLine {
  uint16_t ones;    // cells holding a 1
  uint16_t filled;  // cells that are not empty
};

using TLines = OneBased<TLine, maxGameSize>;
// Indexed [column][row].
using TBoard = OneBased<OneBased<TCell, maxGameSize>, maxGameSize>;

// Counted in parallel within the word: without the processor's own count instruction, which
// not every x86-64 has, std::popcount is a library call, and the rule check counts every line.
constexpr uint8_t bitCount(uint16_t word) {
  uint32_t x = word;
  x -= (x >> 1) & 0x5555u;
  x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
  x = (x + (x >> 4)) & 0x0F0Fu;
  return static_cast<uint8_t>((x + (x >> 8)) & 0x1Fu);
}

// Kinds as bits (1 << kind), so that one count or copy can take several of them.
constexpr uint16_t kindBit(uint8_t kind) {
  return kind < 16 ? static_cast<uint16_t>(1u << kind) : 0;
}
inline constexpr uint16_t givenKinds = kindBit(ckGiven);
inline constexpr uint16_t filledKinds = kindBit(ckGiven) | kindBit(ckPlayed) | kindBit(ckHint);

// ---- Rule check ----

enum TLineKind : uint8_t { lkRow = 0, lkColumn = 1 };
enum TErrKind : uint8_t {
  ekZeroRun = 0,       // three zeros side by side
  ekOneRun = 1,        // three ones side by side
  ekTooManyZeros = 2,  // more than n/2 zeros
  ekTooManyOnes = 3,   // more than n/2 ones
  ekEqualLines = 4,    // two equal complete lines of one direction
};
// checkLine answers 0, or this plus the TErrKind of the line's fault.
inline constexpr uint8_t lineFaultCode = 128;

struct TCheckResult {
  uint8_t lineKind;  // a TLineKind
  uint8_t line1;     // the line at fault, or the lower of two equal lines
  uint8_t line2;     // the higher of two equal lines; left alone for other faults
  uint8_t errKind;   // a TErrKind
};

// The check of one line of n cells (checkLine at the game's size). isGameSize(n), whatever the
// game's size. isGameSize(n). Inline, as the rule check runs it for every line at every click and
// hint request. A run of three is a bit whose two neighbours above it are set too; the fault
// reported is the run that starts first, as a walk along the line meets it.
inline uint8_t checkLineOfSize(uint16_t ones, uint16_t filled, uint8_t n) {
  const uint32_t cells = maskForSize(n);
  const uint32_t one = ones & filled & cells;
  const uint32_t zero = ~uint32_t{ones} & filled & cells;
  const uint32_t zeroRuns = zero & zero >> 1 & zero >> 2;
  const uint32_t oneRuns = one & one >> 1 & one >> 2;
  if ((zeroRuns | oneRuns) != 0) {
    const int first = std::countr_zero(zeroRuns | oneRuns);
    return lineFaultCode + ((zeroRuns >> first & 1) != 0 ? ekZeroRun : ekOneRun);
  }
  const int half = n / 2;
  if (bitCount(static_cast<uint16_t>(zero)) > half) return lineFaultCode + ekTooManyZeros;
  if (bitCount(static_cast<uint16_t>(one)) > half) return lineFaultCode + ekTooManyOnes;
  return 0;
}

// ---- Line table and hint deduction ----

// Direction letters of the hint routines.
inline constexpr char dirRows = 'H';
inline constexpr char dirCols = 'V';

struct THint {
  uint16_t values;  // bit k - 1: the digit for cell k, where mask has that bit
  uint16_t mask;    // the forced cells; 0 means nothing was found
  uint8_t lineA;    // twins only: the complete line compared; 0 means nothing was found
  uint8_t lineB;    // twins only: the line with two gaps that receives the digits
};

// What the valid lines that fit a line have in common. A valid line fits a line when it has the
// line's digit in each of the line's filled cells.
struct TLineFit {
  uint16_t all;    // AND of the fitting lines; full when none fits
  uint16_t any;    // OR of the fitting lines
  uint16_t count;  // how many fit
};
// The walk over patterns[0..count) that the pattern hint and the solver share; full is the
// size's fullMask.
TLineFit fitLine(const uint16_t* patterns, uint16_t count, const TLine& line, uint16_t full);

// The valid lines of one size, in increasing order, from index 0.
struct LineTable {
  std::array<uint16_t, maxLineCount> patterns{};
  uint16_t count = 0;
};
// Every size's table is made on the first call, by the rule check, and never changes after:
// one per process, shared by every game and thread. isGameSize(n).
const LineTable& validLinesOf(uint8_t n);
// ---- The game ----

inline constexpr uint8_t initialGameSize = 10;

enum class TBoardState : uint8_t { RuleBroken, Solved, Open };

// One game: the board, its line masks, its size and line table, the head of the move chain.
// Whoever plays a game owns one (the window's form, each kwadrix-cli session, each batch
// thread), so games never share state. The masks of lines 1..gameSize always mirror the cells
// of the square: whoever changes a cell's kind or digit calls setLineBits or clearCell for it.
struct TGame {
  TBoard board;
  TLines rows;
  TLines cols;
  uint8_t gameSize = initialGameSize;                // the side n
  uint16_t fullMask = maskForSize(initialGameSize);  // kept equal to maskForSize(gameSize)
  // The newest move: the head of the chain threaded through the cells' prevMove fields. Game
  // control keeps it; it lives here beside the board so that the puzzle files can store it too.
  TPos lastMove = noCell;
  // Entries 1..lineCount: the valid lines of gameSize, in increasing order; empty until a size
  // is set.
  OneBased<uint16_t, maxLineCount> lineTable;
  uint16_t lineCount = 0;

  // isGameSize(n). Makes n the game's size: gameSize, fullMask and the line table; the cells
  // stay.
  void setGameSize(uint8_t n);

  // 1 <= column, row <= gameSize; calls outside the square change nothing.
  void setLineBits(uint8_t column, uint8_t row);
  void rebuildLines();
  // 1 <= column, row <= gameSize; empties all four fields of the cell.
  void clearCell(uint8_t column, uint8_t row);
  // Empties the square and its masks; leaves everything outside the square alone.
  void clearBoard();
  // The cells of the square whose kind is in kindMask.
  int cellCount(uint16_t kindMask) const;

  uint8_t checkLine(uint16_t ones, uint16_t filled) const;
  // False when a rule is broken, the first fault then in result; result is written only then.
  bool checkBoard(TCheckResult& result) const;
  bool boardComplete() const;
  // The one answer to "is the board solved": a broken rule first (its fault in result), else
  // solved when every cell is filled, else open.
  TBoardState boardState(TCheckResult& result) const;

  // dirRows selects rows, any other letter cols.
  TLines& linesOf(char dir);
  const TLines& linesOf(char dir) const;
  // A complete line of gameSize cells that the rule check lets pass.
  bool isValidLine(uint16_t pattern) const;
  // Fills lineTable and lineCount for gameSize from validLinesOf, so that a new game costs a
  // copy rather than a walk over every line of the size.
  void buildLineTable();
  // Fills values and mask only. A line number outside 1..gameSize finds nothing.
  void patternHint(char dir, uint8_t line, THint& hint) const;
  void twinHint(char dir, THint& hint) const;

 private:
  // The side every loop over lines runs to. gameSize never leaves 4..14 in this program; the
  // clamp keeps the arrays safe even if it did.
  uint8_t side() const { return gameSize < maxGameSize ? gameSize : maxGameSize; }
  bool inSquare(uint8_t column, uint8_t row) const;
  bool findEqualLines(const TLines& lines, uint8_t& first, uint8_t& second) const;
};

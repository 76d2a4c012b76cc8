// grader: how hard a puzzle is. A solver that always uses the easiest kind of reasoning that
// still places a digit solves the puzzle; its grade is the hardest kind it needed:
//   easy     pairs and gaps (00. gives 001, 0.0 gives 010) and lines whose count of one digit
//            is full;
//   medium   one line on its own: every valid completion of the line agrees on a cell;
//   hard     a line against the complete lines of its direction, which it may not equal;
//   expert   one assumption: a digit in one cell, followed by the kinds above, breaks a rule;
//   extreme  more than that (the digit is then taken from the solution, as a search finds it).
// It works on the digit grid alone and keeps no state, so threads may grade side by side.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/binp_unit.h"
#include "solver/puzzle_grid.h"

enum class Grade : uint8_t { easy = 1, medium, hard, expert, extreme };
inline constexpr Grade grades[] = {Grade::easy, Grade::medium, Grade::hard, Grade::expert,
                                   Grade::extreme};

// The kinds of reasoning, easiest first.
enum class Reason : uint8_t { pair, gap, count, line, equalLines, assumption, search };
inline constexpr int reasonCount = 7;
inline constexpr Reason reasons[reasonCount] = {
    Reason::pair,       Reason::gap,        Reason::count, Reason::line,
    Reason::equalLines, Reason::assumption, Reason::search};

Grade gradeOf(Reason reason);
std::string_view gradeName(Grade grade);  // "easy" ... "extreme"
// False for a grade that no puzzle of the size has: a 4 x 4 puzzle is easy, hard or expert,
// never medium or extreme (all 2,866,536 of them with one solution counted). Every grade
// exists from 6 x 6 up. isGameSize(size).
bool gradeExists(uint8_t size, Grade grade);
std::optional<Grade> gradeNamed(std::string_view name);
std::string_view reasonName(Reason reason);  // "pairs", "gaps", "count", "line", ...

// One digit placed. The line is where the reasoning looked: the line of the pair, gap, count
// or fits; for an assumption, the line that the opposite digit broke; none for a search.
struct GradeStep {
  uint8_t column, row;  // from 1
  uint8_t digit;
  Reason reason;
  TLineKind lineKind;
  uint8_t line;  // from 1; 0 for none
};

struct Rating {
  Grade grade = Grade::easy;
  std::array<int, reasonCount> placed{};  // digits placed, by Reason
  std::vector<GradeStep> steps;           // every step, in order, when asked for
};

// The puzzle's grade. solution is its one solution (countSolutions says so).
// isGameSize(puzzle.size).
Rating ratePuzzle(const PuzzleGrid& puzzle, const PuzzleGrid& solution, bool keepSteps = false);

// True when the kinds of reasoning up to grade alone solve the puzzle, which then has exactly
// one solution. Stops as soon as it is stuck. isGameSize(puzzle.size); grade below extreme.
bool solvesWithin(const PuzzleGrid& puzzle, Grade grade);

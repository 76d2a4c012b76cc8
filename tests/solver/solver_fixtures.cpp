// solver_fixtures: both read through the text form, so a bad fixture fails like a bad file.
#include "tests/solver/solver_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "solver/text_form.h"

PuzzleGrid gridOf(const std::vector<std::string_view>& rows) {
  std::string text;
  // One line per row, so the line in a parse error is the number of the fixture row, counted from
  // 1.
  for (std::string_view row : rows) text.append(row).append("\n");
  auto parsed = parsePuzzleText(text);
  if (const auto* error = std::get_if<TextError>(&parsed)) {
    ADD_FAILURE() << "bad fixture, line " << error->line << ": " << error->message;
    // ADD_FAILURE does not leave the function, so the test runs on with a default grid but is
    // already marked as failed.
    return {};
  }
  return std::get<PuzzleGrid>(parsed);
}

std::optional<std::vector<PuzzleGrid>> corpusPuzzles(std::string_view fileName) {
  std::ifstream file(std::string(KWADRIX_CORPUS_DIR) + "/" + std::string(fileName));
  // A missing file is no failure; the caller decides whether to skip.
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  auto parsed = parsePuzzleList(text.str());
  if (const auto* error = std::get_if<TextError>(&parsed)) {
    ADD_FAILURE() << fileName << ":" << error->line << ": " << error->message;
    return std::nullopt;
  }
  return std::get<std::vector<PuzzleGrid>>(parsed);
}

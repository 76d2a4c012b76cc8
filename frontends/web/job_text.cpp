// job_text: words on the first line, puzzles in the solver's text form after it.
#include "frontends/web/job_text.h"

#include <algorithm>
#include <charconv>
#include <variant>

#include "solver/text_form.h"

namespace {

// The first line is copied, the rest stays a view into text and is valid only as long as that is.
// Without a line break the rest is empty.
std::pair<std::string, std::string_view> firstLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return {std::string(text), {}};
  return {std::string(text.substr(0, end)), text.substr(end + 1)};
}

// The words of a first line, read in turn: a verb, then numbers in decimal digits.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  std::string_view next() {
    // With only blanks left the search gives npos; min turns that into the remaining length, as
    // remove_prefix must not go past the end.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find(' '));
    rest_.remove_prefix(word.size());
    return word;
  }

  template <class Number>
  bool next(Number& value) {
    const std::string_view word = next();
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // The whole word has to be the number: "12x" stops early and fails, as do an empty word, a
    // number too large for the type, and "-1" for an unsigned one.
    return !word.empty() && error == std::errc{} && stop == end;
  }

 private:
  std::string_view rest_;
};

}  // namespace

// Size 9, grade value 2 and seed 42 become "make 9 2 42". readJobText reads the words in this same
// order, so the two change together.
std::string jobText(const TBackgroundJob& job) {
  if (job.kind == TJobKind::MakePuzzle)
    return "make " + std::to_string(job.request.size) + " " +
           std::to_string(static_cast<int>(job.request.grade)) + " " +
           std::to_string(job.request.seed);
  return "count\n" + puzzleText(job.givens);
}

std::optional<TBackgroundJob> readJobText(std::string_view text) {
  const auto [head, rest] = firstLine(text);
  // Words keeps only a view, so head must outlive it and the verb.
  Words words(head);
  const std::string_view verb = words.next();
  if (verb == "make") {
    unsigned size = 0, grade = 0;
    uint64_t seed = 0;
    // Size and grade are checked as unsigned, before they are narrowed: 265 cut to a uint8_t would
    // pass for 9.
    if (!words.next(size) || !words.next(grade) || !words.next(seed) || size > maxGameSize ||
        !isGameSize(static_cast<uint8_t>(size)) || grade < static_cast<unsigned>(Grade::easy) ||
        grade > static_cast<unsigned>(Grade::extreme))
      return std::nullopt;
    return TBackgroundJob{
        TJobKind::MakePuzzle, {static_cast<uint8_t>(size), static_cast<Grade>(grade), seed}, {}};
  }
  if (verb == "count") {
    auto givens = parsePuzzleText(rest);
    // A parse that yields no grid falls through to the nullopt at the end, like an unknown verb.
    if (const auto* grid = std::get_if<PuzzleGrid>(&givens))
      return TBackgroundJob{TJobKind::CountSolutions, {}, *grid};
  }
  return std::nullopt;
}

std::string resultText(TJobKind kind, const TJobResult& result) {
  if (kind == TJobKind::MakePuzzle)
    return result.made ? "made\n" + puzzleText(*result.made) : "none";
  std::string text = "count " + std::to_string(result.count.count) + "\n";
  for (uint8_t i = 0; i < result.count.count; ++i)
    text += puzzleText(result.count.solutions[i]) + "\n";
  return text;
}

// Only an empty text sets failed. A text that doesn't parse gives the result as it starts out,
// with no puzzle and no solutions copied in.
TJobResult readResultText(TJobKind kind, std::string_view text) {
  TJobResult result;
  if (text.empty()) {
    result.failed = true;
    return result;
  }
  const auto [head, rest] = firstLine(text);
  if (kind == TJobKind::MakePuzzle) {
    if (head != "made") return result;
    auto made = parsePuzzleText(rest);
    if (auto* grid = std::get_if<PuzzleGrid>(&made)) result.made = std::move(*grid);
    return result;
  }
  Words words(head);
  std::size_t told = 0;
  if (words.next() != "count" || !words.next(told) || told == 0) return result;
  auto solutions = parsePuzzleList(rest);
  if (auto* grids = std::get_if<std::vector<PuzzleGrid>>(&solutions)) {
    // The count is the least of what the text claims, what parsed and what the array holds: told 2
    // with one grid read gives 1. So count never covers a slot that wasn't filled.
    const std::size_t count = std::min({told, grids->size(), result.count.solutions.size()});
    for (std::size_t i = 0; i < count; ++i) result.count.solutions[i] = (*grids)[i];
    result.count.count = static_cast<uint8_t>(count);
  }
  return result;
}

// grade_table: our grades of the public corpus against the difficulty 1 to 5 that its source
// gives for most puzzles (manifest.tsv): the table of counts, the mean grade for each of their
// levels, and Spearman's rank correlation (ranks with ties averaged, then Pearson's r of the
// ranks). Reads ../shared/corpus beside the repository, or $KWADRIX_CORPUS.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "solver/grader.h"
#include "solver/line_search.h"
#include "solver/text_form.h"

namespace {

// Bounds only the printed rows: a manifest level above this would still enter the correlation, but
// get no row in the table.
constexpr int theirLevels = 5;
constexpr std::string_view difficultyKey = "difficulty=";

std::string corpusDir() {
  if (const char* dir = std::getenv("KWADRIX_CORPUS")) return dir;
  return KWADRIX_CORPUS_DIR;
}

// A file that can't be opened gives an empty string, not an error, so callers must judge by the
// content; main does so for the manifest by finding no difficulties in it.
std::string readAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Average ranks from 1; equal values share the mean of their places.
std::vector<double> ranks(const std::vector<double>& values) {
  // Sorts indices instead of the values, so that each rank can be written back to the place its
  // value came from.
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return values[a] < values[b]; });
  std::vector<double> rank(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
    // i to j is a run of equal values, with places counted from 0. For {3, 1, 3} the order starts
    // with index 1, which gets rank 1; the two 3s fill places 1 and 2 and both get (1 + 2) / 2.0 +
    // 1 = 2.5. Dividing by 2.0 keeps the half.
    for (std::size_t k = i; k <= j; ++k) rank[order[k]] = (i + j) / 2.0 + 1;
    i = j + 1;
  }
  return rank;
}

// x and y must be paired by index and equally long, and each needs some spread, as the divisor is
// zero otherwise. The sums are not divided by the count, since it cancels out in the quotient.
double pearson(const std::vector<double>& x, const std::vector<double>& y) {
  const double mx = std::accumulate(x.begin(), x.end(), 0.0) / x.size();
  const double my = std::accumulate(y.begin(), y.end(), 0.0) / y.size();
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxy / std::sqrt(sxx * syy);
}

}  // namespace

int main() {
  std::map<std::pair<int, int>, int> theirs;  // (size, index) -> their difficulty
  std::istringstream manifest(readAll(corpusDir() + "/manifest.tsv"));
  std::string line;
  // Drops the first row, so it is never parsed as a puzzle.
  std::getline(manifest, line);
  while (std::getline(manifest, line)) {
    std::vector<std::string> columns;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) columns.push_back(field);
    // Rows that are too short or carry no difficulty get no entry, and the lookup below then
    // passes over their puzzles.
    if (columns.size() > 6 && columns[6].starts_with(difficultyKey))
      theirs[{std::stoi(columns[0]), std::stoi(columns[1])}] =
          std::stoi(columns[6].substr(difficultyKey.size()));
  }
  if (theirs.empty()) {
    std::fprintf(stderr, "no corpus manifest in %s\n", corpusDir().c_str());
    return 1;
  }

  std::map<int, std::map<Grade, int>> table;
  std::vector<double> theirValues, ourValues;
  for (int size = 6; size <= maxGameSize; size += 2) {
    char name[32];
    std::snprintf(name, sizeof name, "/puzzles_%02d.txt", size);
    const auto parsed = parsePuzzleList(readAll(corpusDir() + name));
    const auto* puzzles = std::get_if<std::vector<PuzzleGrid>>(&parsed);
    if (puzzles == nullptr) continue;
    for (std::size_t i = 0; i < puzzles->size(); ++i) {
      // The manifest's index has to be the puzzle's position in its size's list, counted from 0.
      const auto found = theirs.find({size, static_cast<int>(i)});
      if (found == theirs.end()) continue;
      const PuzzleGrid& puzzle = (*puzzles)[i];
      const Grade grade = ratePuzzle(puzzle, countSolutions(puzzle, 1).solutions[0]).grade;
      ++table[found->second][grade];
      // Both lists grow together, which keeps the two values of a puzzle at the same index for
      // pearson.
      theirValues.push_back(found->second);
      ourValues.push_back(static_cast<double>(grade));
    }
  }

  std::printf("%-8s", "theirs");
  for (const Grade grade : grades) std::printf(" %8s", gradeName(grade).data());
  std::printf(" %10s\n", "our mean");
  for (int level = 1; level <= theirLevels; ++level) {
    std::printf("%-8d", level);
    int count = 0, sum = 0;
    for (const Grade grade : grades) {
      // A pair that never occurred is created here as 0.
      const int n = table[level][grade];
      std::printf(" %8d", n);
      count += n;
      sum += n * static_cast<int>(grade);
    }
    std::printf(" %10.2f\n", count ? double(sum) / count : 0.0);
  }
  std::printf("\n%zu puzzles; Spearman's rank correlation %.3f\n", theirValues.size(),
              pearson(ranks(theirValues), ranks(ourValues)));
  return 0;
}

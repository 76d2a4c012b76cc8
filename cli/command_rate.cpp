// command_rate: "rate", each puzzle's grade and what each kind of reasoning placed.
#include <array>
#include <iostream>
#include <string>

#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "solver/grader.h"
#include "solver/line_search.h"

namespace {

// What "rate --help" prints below its usage line.
constexpr Text rateHelp =
    N_("Prints, for each puzzle, one line: its grade and how many digits each kind of reasoning\n"
       "placed. A solver that always uses the easiest kind that still places a digit solves the\n"
       "puzzle from its givens; the grade is the hardest kind it needed:\n"
       "  easy     pairs and gaps (00. gives 001, 0.0 gives 010), and count: a line that holds\n"
       "           all of one digit;\n"
       "  medium   line: one line on its own, every valid completion of it agrees on a cell;\n"
       "  hard     equal lines: a line against the complete lines of its direction;\n"
       "  expert   assumption: a digit in one cell, followed by the kinds above, breaks a rule,\n"
       "           so the other digit goes there;\n"
       "  extreme  search: more than one assumption at a time is needed.\n"
       "With --explain, every step follows its puzzle's line: the cell, the digit, the kind and\n"
       "the line it looked at. With several puzzles a summary follows on standard error.\n"
       "Exit status 1 when a puzzle has no solution, 3 when one has more than one (neither gets\n"
       "a grade), 2 when a file cannot be read.\n");
constexpr Option rateOptions[] = {helpOption, explainOption};

// The kinds of reasoning as --explain's steps name them, by Reason. The rating line names them
// by reasonName instead, the same in every language, as it names the grade.
constexpr Text reasonWords[reasonCount] = {N_("pairs"), N_("gaps"),        N_("count"),
                                           N_("line"),  N_("equal lines"), N_("assumption"),
                                           N_("search")};

std::string lineName(TLineKind kind, uint8_t line) {
  return fill(kind == lkRow ? tr("row {number}") : tr("column {number}"), {{"number", line}});
}

// One step of --explain: prose, in the language of the moment.
std::string stepText(const GradeStep& step) {
  // The Reason value is the index, so reasonWords must keep the order of the enum, and a new kind
  // needs its word at the matching place.
  const std::string_view reason = reasonWords[static_cast<int>(step.reason)];
  // Tested before the line number because an assumption step carries a line too: the one that the
  // opposite digit breaks, not the one the digit was found in. For a placed 0 the text names 1 - 0
  // = 1 as the digit that fails.
  if (step.reason == Reason::assumption)
    return fill(tr("  row {row} column {column}: {digit}, {reason}: a {other} breaks {line}"),
                {{"row", step.row},
                 {"column", step.column},
                 {"digit", step.digit},
                 {"reason", reason},
                 {"other", 1 - step.digit},
                 {"line", lineName(step.lineKind, step.line)}});
  if (step.line != 0)
    return fill(tr("  row {row} column {column}: {digit}, {reason} in {line}"),
                {{"row", step.row},
                 {"column", step.column},
                 {"digit", step.digit},
                 {"reason", reason},
                 {"line", lineName(step.lineKind, step.line)}});
  return fill(
      tr("  row {row} column {column}: {digit}, {reason}"),
      {{"row", step.row}, {"column", step.column}, {"digit", step.digit}, {"reason", reason}});
}

// The grade and the digits of each kind: data, the same in every language.
std::string ratingText(const Rating& rating) {
  std::string text(gradeName(rating.grade));
  // Kinds that placed nothing are listed with 0, so each rating line has the same fields in the
  // same order. The first field follows the grade after "; ", the others are parted by ", ".
  for (const Reason reason : reasons)
    text += (reason == reasons[0] ? "; " : ", ") + std::string(reasonName(reason)) + " " +
            std::to_string(rating.placed[static_cast<int>(reason)]);
  return text;
}

// Each operand ends up in exactly one of these counters: a grade, unsolvable, several or
// fileErrors. The summary and the exit status of runRate are worked out from them alone.
struct Tally {
  std::array<int, std::size(grades)> byGrade{};
  int unsolvable = 0, several = 0, fileErrors = 0;
};

// Reports one puzzle and counts it in tally. A CliError from reading passes through to runRate,
// which counts it there, so nothing may be added to tally before the reading has succeeded.
void rateOne(const std::string& operand, bool explain, Io& io, Tally& tally) {
  const PuzzleInput input = readPuzzle(operand, io.in);
  const PuzzleGrid givens = givensOf(input);
  // Stops at two solutions, which is enough to refuse a grade: grading works towards one known
  // solution, and solutions[0] is that solution only when the count is exactly 1.
  const SolutionCount found = countSolutions(givens, 2);
  if (found.count != 1) {
    // In place of the grade, and like it the same in every language.
    io.out << input.name << ": " << (found.count == 0 ? "no solution" : "more than one solution")
           << "\n";
    // The conditional yields the counter itself, not a copy of it, so the increment lands in
    // tally.
    ++(found.count == 0 ? tally.unsolvable : tally.several);
    return;
  }
  // explain goes into the grader, and the loop below prints whatever steps come back without a
  // test of its own. It relies on the steps being empty when they were not asked for.
  const Rating rating = ratePuzzle(givens, found.solutions[0], explain);
  // Grades count from 1 and slots from 0, so the easiest grade lands in slot 0. The summary in
  // runRate applies the same shift. at() throws rather than write outside the array.
  ++tally.byGrade.at(static_cast<std::size_t>(rating.grade) - 1);
  io.out << input.name << ": " << ratingText(rating) << "\n";
  for (const GradeStep& step : rating.steps) io.out << stepText(step) << "\n";
}

int runRate(const Args& args, Io& io) {
  Tally tally;
  for (const std::string& operand : args.operands) {
    // The try stands inside the loop, so an unreadable puzzle costs its own line and the remaining
    // operands are still rated.
    try {
      rateOne(operand, args.has(explainOption.name), io, tally);
    } catch (const CliError& error) {
      io.err << program << ": " << error.message << "\n";
      ++tally.fileErrors;
    }
  }
  // The grades by name, as the rating lines name them: "easy 3, medium 0, ...".
  std::string byGrade;
  for (const Grade grade : grades)
    byGrade += (grade == grades[0] ? "" : ", ") + std::string(gradeName(grade)) + " " +
               std::to_string(tally.byGrade[static_cast<std::size_t>(grade) - 1]);
  // Counts puzzles that could be read, including those without a grade. With 5 operands, one
  // unreadable and one without a solution, read is 4 while the grades add up to 3; the longer note
  // below accounts for the difference.
  const std::size_t read = args.operands.size() - tally.fileErrors;
  // A single puzzle gets no summary, as its own line says everything. The counts of puzzles
  // without exactly one solution are mentioned only if at least one of them is not zero.
  if (args.operands.size() > 1 && tally.unsolvable + tally.several > 0)
    note(io, fill(tr("rated {read} of {total}: {grades}; {none} without a solution, {several} "
                     "with more than one"),
                  {{"read", read},
                   {"total", args.operands.size()},
                   {"grades", byGrade},
                   {"none", tally.unsolvable},
                   {"several", tally.several}}));
  else if (args.operands.size() > 1)
    note(io, fill(tr("rated {read} of {total}: {grades}"),
                  {{"read", read}, {"total", args.operands.size()}, {"grades", byGrade}}));
  // The order sets the priority: a file error hides both other faults, and a puzzle without a
  // solution outranks one with several. A run with one of each ends with exitUsage.
  if (tally.fileErrors > 0) return exitUsage;
  return tally.unsolvable > 0 ? exitFault : tally.several > 0 ? exitSeveral : exitDone;
}

}  // namespace

const Command rateCommand{.name = "rate",
                          .synopsis = "rate PUZZLE... [--explain]",
                          .summary = N_("each puzzle's grade, easy to extreme"),
                          .help = rateHelp,
                          .options = rateOptions,
                          .minOperands = 1,
                          .maxOperands = SIZE_MAX,
                          .run = runRate};

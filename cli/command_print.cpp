// command_print: "print", a booklet of puzzles as a PDF to print.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/booklet.h"
#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "i18n/name_quoting.h"
#include "solver/grader.h"
#include "solver/line_search.h"
#include "storage/file_access.h"
#include "storage/io_unit.h"

namespace {

// What "print --help" prints below its usage line.
constexpr Text printHelp =
    N_("Writes a booklet of the puzzles as a PDF to OUT: A4 pages (or --paper letter) with K\n"
       "puzzles each (--per-page, 1 to 20, default 4), every puzzle with its file's name and\n"
       "its grade (see rate --help) above a grid whose givens are bold. With --solutions, the\n"
       "solutions follow on pages of their own at the end, in the same order. Every puzzle must\n"
       "have exactly one solution; otherwise nothing is written (exit status 1 for none, 3 for\n"
       "more than one).\n"
       "OUT is written as named, and replaced only with --force, once complete.\n");
// The second member tells whether the option takes a value: --per-page and --paper are read with
// args.value, --solutions is tested with args.has.
constexpr Option perPageOption{"--per-page", true};
constexpr Option solutionsOption{"--solutions", false};
constexpr Option paperOption{"--paper", true};
constexpr Option printOptions[] = {helpOption,    outputOption,    forceOption,
                                   perPageOption, solutionsOption, paperOption};
constexpr std::string_view command = "print";
constexpr int defaultPerPage = 4;

// Without --paper, the name of a4Paper is looked up like a typed one, so it has to be in papers.
// The match is exact, so a different case is refused. The result refers to the entry in papers,
// not to a copy.
const Paper& paperOf(const Args& args) {
  const std::string name = args.value(paperOption.name).value_or(std::string(a4Paper.name));
  for (const Paper& paper : papers)
    if (paper.name == name) return paper;
  throw usageError(fill(tr("--paper is a4 or letter, not {value}"), {{"value", shellQuoted(name)}}),
                   command);
}

int perPageOf(const Args& args) {
  const auto text = args.value(perPageOption.name);
  if (!text) return defaultPerPage;
  const uint64_t value = parseNumber(*text, perPageOption.name, command);
  // The range is checked on the 64-bit value, before the cast. Cast first, 4294967297 would
  // typically turn into 1 and pass as a valid count.
  if (value < 1 || value > maxPerPage)
    throw usageError(
        fill(tr("{option} is 1 to {most}, not {value}"),
             {{"option", perPageOption.name}, {"most", maxPerPage}, {"value", shellQuoted(*text)}}),
        command);
  return static_cast<int>(value);
}

// The name a reader of the booklet knows the puzzle by: its file's, without the folders.
std::string captionName(const std::string& operand) {
  // Standard input has no file name, so "-" gets its display name; "set/one.txt" is captioned by
  // "one.txt" alone.
  return operand == "-" ? displayName(operand) : shellQuoted(splitPath(operand).name);
}

// Turns one operand into all that drawBooklet needs for it: caption, grade, givens and solution.
// Errors are thrown and runPrint does not catch them, so a single unsuitable puzzle ends the whole
// command.
BookletPuzzle bookletPuzzle(const std::string& operand, Io& io) {
  const PuzzleInput input = readPuzzle(operand, io.in);
  const PuzzleGrid givens = givensOf(input);
  // Two is enough as a limit: 0, 1 and 2 tell none, exactly one and several apart, and further
  // solutions would not change the answer.
  const SolutionCount found = countSolutions(givens, 2);
  if (found.count == 0)
    throw CliError{exitFault,
                   fill(tr("{name}: no solution; nothing is printed"), {{"name", input.name}}),
                   std::nullopt};
  if (found.count == 2)
    throw CliError{
        exitSeveral,
        fill(tr("{name}: more than one solution; nothing is printed"), {{"name", input.name}}),
        std::nullopt};
  // The count is 1 at this point, so solutions[0] is the puzzle's one solution; it serves both the
  // grading and the solution pages.
  const Grade grade = ratePuzzle(givens, found.solutions[0]).grade;
  return {captionName(operand), grade, givens, found.solutions[0]};
}

// Goes from cheap checks to costly work: words of the command, ability to print, existing target,
// then reading and solving, drawing and at last writing. A failure at any step before the write
// leaves OUT as it was.
int runPrint(const Args& args, Io& io) {
  const auto target = args.value(outputOption.name);
  if (!target) throw usageError(std::string(tr("print needs -o FILE for the PDF")), command);
  const Paper& paper = paperOf(args);
  const int perPage = perPageOf(args);
  const bool force = args.has(forceOption.name);
  // A path such as "out/" names a folder and leaves the file name empty.
  if (splitPath(*target).name.empty())
    throw usageError(std::string(tr("-o needs a file name")), command);
  // Told once the words are right, before any puzzle is read or solved.
  if (const auto missing = printMissing()) throw CliError{exitUsage, *missing, std::nullopt};
  std::error_code error;
  // symlink_status does not follow links, so a link whose target is gone still counts as existing.
  // Only a definite not_found lets the command go on: a path that cannot be examined reports
  // another type and is refused too. The error_code form keeps such a failure from throwing a
  // filesystem exception.
  if (!force && std::filesystem::symlink_status(pathOf(*target), error).type() !=
                    std::filesystem::file_type::not_found)
    throw CliError{exitUsage, existsText(*target), std::nullopt};

  std::vector<BookletPuzzle> puzzles;
  // Keeps the order of the operands, which becomes the order in the booklet; an operand given
  // twice is solved and printed twice.
  for (const std::string& operand : args.operands) puzzles.push_back(bookletPuzzle(operand, io));
  const bool withSolutions = args.has(solutionsOption.name);
  const BookletPdf pdf = drawBooklet(puzzles, paper, perPage, withSolutions);
  // A drawing failure comes back in the result instead of as an exception, so it has to be tested
  // before pdf.bytes is used.
  if (pdf.error)
    throw CliError{exitUsage,
                   fill(tr("cannot draw the booklet: {reason}"), {{"reason", *pdf.error}}),
                   std::nullopt};
  WriteRules rules;
  // The force rule is passed on to the write as well, because the check above ran before the
  // puzzles were solved and a file may have appeared at OUT since then.
  rules.mayReplace = force;
  writeWhole(*target, pdf.bytes, rules);
  if (!io.quiet) io.err << wroteText(*target) << "\n";
  // Must get the same puzzle count, perPage and withSolutions as drawBooklet, or the note would
  // report a number of pages the PDF does not have.
  const auto pages = static_cast<unsigned long>(
      pageCount(static_cast<int>(puzzles.size()), perPage, withSolutions));
  // Each count in the plural form the language has for it.
  note(io,
       fill(tr("{puzzles} on {pages}"),
            {{"puzzles", fill(trn("{count} puzzle", "{count} puzzles", puzzles.size()),
                              {{"count", puzzles.size()}})},
             {"pages", fill(trn("{count} page", "{count} pages", pages), {{"count", pages}})}}));
  return exitDone;
}

}  // namespace

const Command printCommand{.name = "print",
                           .synopsis =
                               "print PUZZLE... -o OUT [--per-page K] [--solutions] [--paper "
                               "a4|letter] [--force]",
                           .summary = N_("a booklet of the puzzles as a PDF to print"),
                           .help = printHelp,
                           .options = printOptions,
                           .minOperands = 1,
                           .maxOperands = SIZE_MAX,
                           .run = runPrint};

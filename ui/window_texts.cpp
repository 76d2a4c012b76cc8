// window_texts: the messages that are put together from the named words and numbers.
#include "ui/window_texts.h"

#include "config/build_info.h"
#include "solver/text_form.h"
#include "storage/file_access.h"
#include "ui/installed_pages.h"

using namespace texts;

// Two equal lines need both numbers in the message; any other error names one line and its fault.
std::string errorText(const TCheckResult& result) {
  const bool row = result.lineKind == lkRow;
  if (result.errKind == ekEqualLines)
    return fill(row ? equalRows : equalColumns,
                {{"first", result.line1}, {"second", result.line2}});
  // errKind serves directly as the index into faultWords; a kind beyond the table leaves the
  // fault's words empty.
  const std::string_view words =
      result.errKind < faultWords.size() ? std::string_view(faultWords[result.errKind]) : "";
  return fill(row ? faultInRow : faultInColumn, {{"line", result.line1}, {"fault", words}});
}

std::string solvedText(int hintCells) {
  if (hintCells == 0) return std::string(std::string_view(solvedAlone));
  return fill(solvedWithHints, {{"hints", hintCells}});
}

// Any direction other than dirRows counts as columns, here and in the three routines below.
std::string lineHintText(char dir, uint8_t line) {
  return fill(dir == dirRows ? hintInRow : hintInColumn, {{"line", line}});
}

std::string twinHintText(char dir, uint8_t complete, uint8_t twin) {
  return fill(dir == dirRows ? hintRows : hintColumns, {{"complete", complete}, {"twin", twin}});
}

std::string noSolutionLineText(char dir, uint8_t line) {
  return fill(dir == dirRows ? noSolutionInRow : noSolutionInColumn, {{"line", line}});
}

std::string noSolutionTwinText(char dir, uint8_t complete, uint8_t twin) {
  return fill(dir == dirRows ? noSolutionRows : noSolutionColumns,
              {{"complete", complete}, {"twin", twin}});
}

// Joins the filters with bars into one string: A, B and C become "A|B|C". An empty result so far
// marks the first one, which gets no bar before it.
std::string openDialogFilter() {
  std::string filter;
  for (const Text pair : {openFilter, textFormFilter, allFilesFilter})
    filter.append(filter.empty() ? "" : "|").append(pair);
  return filter;
}

// An outcome not listed here, such as foBadMark, gives an empty message.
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
  // The index counts from Grade::easy, which gives 0. A grade below it wraps round to a huge
  // unsigned number, fails the size test and falls back to gradeName, as does one past the table's
  // end.
  const auto index = static_cast<std::size_t>(grade) - static_cast<std::size_t>(Grade::easy);
  return index < menuGrades.size() ? std::string_view(menuGrades[index]) : gradeName(grade);
}

std::string newPuzzleText(Grade grade) { return fill(newPuzzle, {{"grade", gradeText(grade)}}); }

std::string noPuzzleOfGradeText(Grade grade, uint8_t size) {
  return fill(noPuzzleOfGrade, {{"size", size}, {"grade", gradeText(grade)}});
}

std::string notAPuzzleText(int line, int column) {
  // A column of zero or less means that only the line is known, so the message without a column is
  // used.
  if (column <= 0) return fill(notAPuzzle, {{"line", line}});
  return fill(notAPuzzleAt, {{"line", line}, {"column", column}});
}

std::string cellText(uint8_t column, uint8_t row, const TCell& cell) {
  // Kinds outside ckGiven to ckHint are described as an empty cell. The test also keeps the
  // subtraction below from going negative.
  if (cell.kind < ckGiven || cell.kind > ckHint)
    return fill(emptyCell, {{"row", row}, {"column", column}});
  const std::size_t kind = cell.kind - ckGiven;  // cellKinds starts at the given
  return fill(filledCell, {{"row", row},
                           {"column", column},
                           {"digit", unsigned{cell.digit}},
                           {"kind", std::string_view(cellKinds[kind])}});
}

std::string helpPageUrl() { return siteRoot() + std::string(std::string_view(helpPage)); }

std::string indexPageUrl() { return siteRoot() + std::string(std::string_view(indexPage)); }

// Each page's line is added only when pageAddress finds an address for it, so the text may consist
// of the version part alone.
std::string aboutText() {
  std::string text = fill(about, {{"version", programVersion()}});
  for (const auto& [line, url] :
       {std::pair{aboutHelpPage, helpPageUrl()}, std::pair{aboutIndexPage, indexPageUrl()}})
    if (const std::optional<std::string> page = pageAddress(url))
      text.append("\n").append(fill(line, {{"page", *page}}));
  return text;
}

std::string pageNotOpenedText(const std::string& url) {
  const std::optional<std::string> page = pageAddress(url);
  // Without an address there is nothing to name, and a fixed text is returned instead.
  return page ? fill(pageNotOpened, {{"page", *page}}) : std::string(std::string_view(pageNowhere));
}

std::string saveFailureText(std::string_view path, FileError error) {
  return fill(saveFailed, {{"file", path}, {"reason", fileErrorText(error)}});
}

std::string openFailureText(std::string_view path, FileError error) {
  return fill(openFailed, {{"file", path}, {"reason", fileErrorText(error)}});
}

// The limit is shown in units of 1024 bytes, rounded down: 65536 bytes would read as 64.
std::string tooLargeText(std::string_view path) {
  return fill(tooLarge,
              {{"file", path}, {"size", static_cast<unsigned>(maxPuzzleTextBytes / 1024)}});
}

// text_form: one reader for single puzzles and lists, so both give the same errors.
#include "solver/text_form.h"

#include <cstddef>
#include <cstdint>

#include "i18n/translate.h"

namespace {

// Reads puzzle text into grids and writes a grid back as text. Both parsers split the text into
// numbered lines, skip blank and comment lines, and hand the first row of cells to readBlock,
// which consumes rows up to a blank line or the end. They share the index `at`, which readBlock
// leaves on the line that ended the block. The first error ends the reading and travels up
// unchanged as a TextError.
struct TextLine {
  int number;  // from 1
  // A view into the caller's text, not a copy: that text must outlive the lines.
  std::string_view text;
};

// Splits on '\n'; a '\r' before it goes too, so files from any system read alike. A byte order
// mark at the very start (Notepad writes one) is no part of the first line; anywhere else it is
// a stray character like any other.
std::vector<TextLine> splitLines(std::string_view text) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  std::vector<TextLine> lines;
  int number = 1;
  // Text that ends in '\n' gives no extra empty line after it.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back({number++, line});
    // Needed before the step below: npos + 1 wraps to 0, which would remove nothing and loop for
    // ever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool isEmptyCell(char ch) { return ch == '.' || ch == '_' || ch == '-' || ch == 'x' || ch == 'X'; }

bool isBlankLine(std::string_view line) {
  for (char ch : line)
    if (!isBlank(ch)) return false;
  return true;
}

// Only a '#' that comes first after blanks makes a comment; one behind cells is refused by readRow
// as an unexpected character.
bool isComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

std::string quoted(char ch) {
  if (ch >= 0x20 && ch < 0x7F) return std::string("'") + ch + "'";
  static const char hex[] = "0123456789ABCDEF";
  // Unsigned first, since a negative char would shift to a negative index into hex.
  const auto byte = static_cast<uint8_t>(ch);
  return fill(tr("byte {code}"), {{"code", std::string("0x") + hex[byte >> 4] + hex[byte & 15]}});
}

// The cells of one row: '0', '1' or empty, with the column of each character read.
struct RowCells {
  std::vector<int8_t> digits;  // -1 for an empty cell
  // Parallel to digits. Blanks make the two differ: "01 10" has its third cell in column 4.
  std::vector<int> columns;
};

std::variant<RowCells, TextError> readRow(const TextLine& line) {
  RowCells row;
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    const char ch = line.text[i];
    const int column = static_cast<int>(i) + 1;
    if (isBlank(ch)) continue;
    if (ch != '0' && ch != '1' && !isEmptyCell(ch))
      return TextError{line.number, column,
                       fill(tr("unexpected {character}: a cell is '0', '1' or '.' (or '_', '-', "
                               "'x')"),
                            {{"character", quoted(ch)}})};
    // Tested only once a further cell is met, so blanks after a full row pass. It also keeps the
    // count small enough for readBlock's cast to uint8_t.
    if (row.digits.size() == maxGameSize)
      return TextError{line.number, column,
                       fill(tr("more than {most} cells in a row"), {{"most", maxGameSize}})};
    row.digits.push_back(ch == '0' ? 0 : ch == '1' ? 1 : -1);
    row.columns.push_back(column);
  }
  return row;
}

// Reads one block of rows starting at lines[at], a line with cells. Moves `at` past the block.
std::variant<PuzzleGrid, TextError> readBlock(const std::vector<TextLine>& lines, std::size_t& at) {
  PuzzleGrid grid;
  const int firstLine = lines[at].number;
  uint8_t row = 0;
  for (; at < lines.size() && !isBlankLine(lines[at].text); ++at) {
    // A comment inside a block neither ends it nor counts as a row.
    if (isComment(lines[at].text)) continue;
    auto read = readRow(lines[at]);
    if (auto* error = std::get_if<TextError>(&read)) return *error;
    const RowCells& cells = std::get<RowCells>(read);
    const int count = static_cast<int>(cells.digits.size());
    if (row == 0) {
      if (!isGameSize(static_cast<uint8_t>(count)))
        return TextError{lines[at].number, 0,
                         fill(tr("the first row has {count} cells; a puzzle is 4, 6, 8, 10, 12 "
                                 "or 14 cells wide"),
                              {{"count", count}})};
      grid.size = static_cast<uint8_t>(count);
    } else if (count != grid.size) {
      // Points at the first cell too many: with size 4, "0101 1" gives columns[4], which is 6. A
      // row that is too short has no such cell, so the whole line is named.
      const int column = count > grid.size ? cells.columns[grid.size] : 0;
      return TextError{lines[at].number, column,
                       fill(tr("row {row} has {count} cells, the first row {size}"),
                            {{"row", row + 1}, {"count", count}, {"size", grid.size}})};
    }
    // Must follow the width step: before the first row both row and grid.size are 0, and the test
    // would refuse it.
    if (row == grid.size)
      return TextError{
          lines[at].number, 0,
          fill(tr("more than {size} rows for a {size} x {size} puzzle"), {{"size", grid.size}})};
    ++row;
    for (uint8_t c = 1; c <= grid.size; ++c)
      if (cells.digits[c - 1] >= 0) grid.set(c, row, static_cast<uint8_t>(cells.digits[c - 1]));
  }
  if (row < grid.size) {
    const int lineNumber = at < lines.size() ? lines[at].number : lines.back().number + 1;
    return TextError{lineNumber, 0,
                     fill(tr("{rows} rows from line {line} where a {size} x {size} puzzle has "
                             "{size}"),
                          {{"rows", row}, {"line", firstLine}, {"size", grid.size}})};
  }
  return grid;
}

void skipBlankAndComments(const std::vector<TextLine>& lines, std::size_t& at) {
  while (at < lines.size() && (isBlankLine(lines[at].text) || isComment(lines[at].text))) ++at;
}

}  // namespace

// Text without any puzzle gives an empty list, not an error; one bad block discards the puzzles
// read before it.
std::variant<std::vector<PuzzleGrid>, TextError> parsePuzzleList(std::string_view text) {
  const std::vector<TextLine> lines = splitLines(text);
  std::vector<PuzzleGrid> puzzles;
  std::size_t at = 0;
  for (skipBlankAndComments(lines, at); at < lines.size(); skipBlankAndComments(lines, at)) {
    auto block = readBlock(lines, at);
    if (auto* error = std::get_if<TextError>(&block)) return *error;
    puzzles.push_back(std::get<PuzzleGrid>(block));
  }
  return puzzles;
}

std::variant<PuzzleGrid, TextError> parsePuzzleText(std::string_view text) {
  const std::vector<TextLine> lines = splitLines(text);
  std::size_t at = 0;
  skipBlankAndComments(lines, at);
  if (at == lines.size())
    return TextError{1, 0, std::string(tr("no puzzle: the text holds no row of cells"))};
  auto block = readBlock(lines, at);
  if (std::holds_alternative<TextError>(block)) return block;
  // Comments and blank lines may follow the puzzle; anything else there counts as a second one,
  // even if its cells are malformed.
  skipBlankAndComments(lines, at);
  if (at < lines.size())
    return TextError{lines[at].number, 0,
                     std::string(tr("a second puzzle; give one puzzle at a time"))};
  return block;
}

std::string puzzleText(const PuzzleGrid& grid) {
  std::string text;
  for (uint8_t r = 1; r <= grid.size; ++r) {
    for (uint8_t c = 1; c <= grid.size; ++c) {
      const auto d = grid.digit(c, r);
      text += d ? static_cast<char>('0' + *d) : '.';
    }
    text += '\n';
  }
  return text;
}

// puzzle_files: the file helpers that several commands share.
#include "cli/puzzle_files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <span>
#include <sstream>
#include <variant>

#ifdef _WIN32
#include "cli/wildcards.h"
#endif
#include "engine/binp_unit.h"
#include "i18n/name_quoting.h"
#include "solver/text_form.h"
#include "storage/file_access.h"
#include "storage/io_unit.h"
#include "ui/window_texts.h"

namespace {

// Stands for the operand "-" in messages. displayName returns it without shellQuoted, unlike a
// real path.
constexpr std::string_view stdinName = "<stdin>";

// Only builds the error; the caller throws it. The name is put in as given, so it must already be
// in its display form.
CliError fileError(const std::string& name, const std::string& reason) {
  return {exitUsage, name + ": " + reason, std::nullopt};
}

// At most limit + 1 bytes, so that a longer input is seen to be too long without reading it all.
// The process's own standard input is read from its descriptor: a stream takes a failed read (a
// folder given as input, say) for the end of the text and forgets the reason.
std::string readStart(std::istream& in, const std::string& name, std::size_t limit) {
  std::string bytes;
  // Comparing the buffers recognises the process's own standard input through whatever reference
  // the caller passed. Any other stream takes the path below the loop.
  if (in.rdbuf() == std::cin.rdbuf()) {
    char chunk[4096];
    // The request shrinks as the text grows: with a limit of 10 and 8 bytes in hand it asks for 3,
    // and the loop ends at 11. It never asks for 0 bytes, so a result of 0 can only mean the end
    // of the input.
    while (bytes.size() <= limit) {
      const ssize_t got =
          read(STDIN_FILENO, chunk, std::min(sizeof chunk, limit + 1 - bytes.size()));
      if (got == 0) break;
      // A signal that cuts the read short is not a failure; the read is simply repeated. This test
      // must come before the next one, which throws for every other error.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) throw fileError(name, fileErrorText(errno));
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
  }
  // The string is grown to the most that may be read, then cut to what arrived. A short input sets
  // the stream's fail state, which is expected here, so gcount decides and not the state.
  bytes.resize(limit + 1);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string readStart(const std::string& path, const std::string& name, std::size_t limit) {
  std::string bytes;
  if (FileError error = readFile(path, limit + 1, bytes)) {
#ifdef _WIN32
    // Windows refuses * and ? in a name as invalid; a pattern left as typed matched no file.
    if (error == EINVAL && holdsPattern(path)) error = ENOENT;
#endif
    throw fileError(name, fileErrorText(error));
  }
  return bytes;
}

std::string damagedReason(TFileOutcome outcome) {
  return fill(tr("a damaged puzzle file: its size, a cell or the end word after the cells is "
                 "wrong (the window says \"{message}\")"),
              {{"message", openMessage(outcome)}});
}

// The file's cells into the engine, or the reason they are refused.
TFileOutcome unpackImage(TGame& game, const std::string& bytes) {
  TPuzzleFiles files;
  files.fillFileBuf(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  return files.unpackBoard(game);
}

// The link itself is looked at, not its target, so a dangling link counts as taken. So does a path
// whose state cannot be found out, since only a definite "not found" leaves it free.
bool pathTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(pathOf(path), error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::string displayName(std::string_view operand) {
  return operand == "-" ? std::string(stdinName) : shellQuoted(operand);
}

PuzzleInput readPuzzle(const std::string& operand, std::istream& in) {
  PuzzleInput input;
  input.name = displayName(operand);
  const std::string bytes = operand == "-" ? readStart(in, input.name, maxPuzzleTextBytes)
                                           : readStart(operand, input.name, maxPuzzleTextBytes);
  // Tested before the length and the text parser, because both apply to the text form only.
  if (isPuzzleFile(bytes)) {
    input.isGameFile = true;
    input.bytes = bytes;
    // Checked now, so that a damaged file is refused before any command starts its work.
    TGame scratch;
    // The scratch game is dropped and only the outcome matters; loadInto unpacks the kept bytes
    // again into the caller's game.
    const TFileOutcome outcome = unpackImage(scratch, bytes);
    if (outcome != foDone) throw fileError(input.name, damagedReason(outcome));
    return input;
  }
  // readStart stops one byte past the limit, so the size here proves the input too long but not
  // how long it is. The message therefore names the limit.
  if (bytes.size() > maxPuzzleTextBytes)
    throw fileError(input.name,
                    fill(tr("longer than {size} KiB, which no puzzle in the text form is"),
                         {{"size", maxPuzzleTextBytes / 1024}}));
  const auto parsed = parsePuzzleText(bytes);
  if (const auto* error = std::get_if<TextError>(&parsed)) {
    std::ostringstream where;
    where << input.name << ":" << error->line;
    if (error->column > 0) where << ":" << error->column;
    throw CliError{exitUsage, where.str() + ": " + error->message, std::nullopt};
  }
  input.grid = std::get<PuzzleGrid>(parsed);
  return input;
}

// A game file's input must come from readPuzzle, since the outcome of unpacking is not looked at
// again here.
void loadInto(TGame& game, const PuzzleInput& input) {
  if (!input.isGameFile) {
    loadGridAsGivens(game, input.grid);
    return;
  }
  unpackImage(game, input.bytes);  // checked when it was read
  game.setGameSize(game.gameSize);
  game.rebuildLines();
}

// A game file is played from the bytes already read, which also works for standard input, where
// there is no path to open again.
void playInWindow(WindowSession& session, const PuzzleInput& input) {
  if (!input.isGameFile) {
    session.playGivens(input.grid);
    return;
  }
  session.playFile(input.name, std::span(reinterpret_cast<const uint8_t*>(input.bytes.data()),
                                         input.bytes.size()));
}

// A text grid is returned whole, as its digits are all givens. A game file is loaded into a game
// of its own first, and givenKinds selects which cells are taken from it.
PuzzleGrid givensOf(const PuzzleInput& input) {
  if (!input.isGameFile) return input.grid;
  TGame game;
  loadInto(game, input);
  return gridFromBoard(game, givenKinds);
}

// Checks the path and returns it unchanged; nothing is created or reserved, so the writer still
// needs its own mayReplace rule.
std::string outputPath(const std::string& requested, bool force, std::string_view command, Io& io) {
  const TPathParts parts = splitPath(requested);
  if (parts.name.empty())
    throw usageError(fill(tr("-o needs a file name: {name}"), {{"name", shellQuoted(requested)}}),
                     command);
  if (!force && pathTaken(requested))
    throw CliError{exitUsage, existsText(requested), std::nullopt};
  // Another name is allowed; this only prints a note.
  if (!parts.name.starts_with(namePrefix))
    note(io, fill(tr("note: the window's open dialog lists files named {prefix}... unless asked "
                     "for others; {file} is written as named"),
                  {{"prefix", namePrefix}, {"file", shellQuoted(requested)}}));
  return requested;
}

std::string wroteText(const std::string& path) { return "wrote " + shellQuoted(path); }

std::string existsText(const std::string& path) {
  return fill(tr("{file} exists; --force replaces it"), {{"file", shellQuoted(path)}});
}

// Apart from mayReplace the rules keep their defaults, whereas a batch turns off durable and
// removeStale for speed.
void writeGame(const TGame& game, const std::string& path, bool mayReplace, Io& io) {
  TPuzzleFiles files;
  files.packBoard(game);
  const std::vector<uint8_t> bytes = files.fileBytes();
  WriteRules rules;
  rules.mayReplace = mayReplace;
  writeWhole(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
             rules);
  if (!io.quiet) io.err << wroteText(path) << "\n";
}

// Returning means the file was written; every failure is thrown as a CliError. A batch worker
// catches it and hands it to the collector as the slot's failure.
void writeWhole(const std::string& path, std::string_view bytes, const WriteRules& rules) {
  const WriteResult result = writeFile(
      path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), rules);
  if (result.error == fileDone) return;
  const auto text = result.damaged
                        ? tr("cannot write {file}: {reason}; its old content could not be put back")
                        : tr("cannot write {file}: {reason}; nothing was replaced");
  throw CliError{exitUsage,
                 fill(text, {{"file", shellQuoted(path)}, {"reason", fileErrorText(result.error)}}),
                 std::nullopt};
}

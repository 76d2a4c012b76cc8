// puzzle_files: the file helpers that several commands share.
#include "puzzle_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <span>
#include <sstream>
#include <variant>

#include "binp_unit.h"
#include "io_unit.h"
#include "name_quoting.h"
#include "text_form.h"
#include "window_texts.h"

namespace {

constexpr std::string_view stdinName = "<stdin>";

CliError fileError(const std::string& name, const std::string& reason) {
  return {exitUsage, name + ": " + reason, std::nullopt};
}

std::string systemReason(int error) { return std::strerror(error); }

constexpr mode_t newFileMode = 0666;  // as open() and fopen() create files, before the umask

// Read by setting it and putting it back: only this thread creates files meanwhile.
mode_t currentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// At most limit + 1 bytes, so that a longer input is seen to be too long without reading it all.
std::string readStart(std::istream& in, std::size_t limit) {
  std::string bytes(limit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::string readStart(const std::string& path, const std::string& name, std::size_t limit) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw fileError(name, systemReason(errno));
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    close(fd);
    throw fileError(name, systemReason(EISDIR));
  }
  // In chunks, as a puzzle is a few hundred bytes and the limit a hundred times that.
  std::string bytes;
  char chunk[4096];
  while (bytes.size() <= limit) {
    const ssize_t got = read(fd, chunk, std::min(sizeof chunk, limit + 1 - bytes.size()));
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      const int error = errno;
      close(fd);
      throw fileError(name, systemReason(error));
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

// The first word of a puzzle file is its mark, in the byte order of the format.
bool hasFileMark(std::string_view bytes) {
  if (bytes.size() < wordBytes) return false;
  uint32_t word = 0;
  for (std::size_t b = 0; b < wordBytes; ++b)
    word |= uint32_t{static_cast<uint8_t>(bytes[b])} << (8 * b);
  return word == fileMark;
}

std::string damagedReason(TFileOutcome outcome) {
  return fill(tr("a damaged puzzle file: its size, a cell or the end word after the cells is "
                 "wrong (the window says \"{message}\")"),
              {{"message", openMessage(outcome)}});
}

// The file's cells into the engine, or the reason they are refused.
TFileOutcome unpackImage(const std::string& bytes) {
  fillFileBuf(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  return unpackBoard();
}

bool pathTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

}  // namespace

std::string displayName(std::string_view operand) {
  return operand == "-" ? std::string(stdinName) : shellQuoted(operand);
}

PuzzleInput readPuzzle(const std::string& operand, std::istream& in) {
  PuzzleInput input;
  input.name = displayName(operand);
  const std::string bytes = operand == "-" ? readStart(in, maxPuzzleTextBytes)
                                           : readStart(operand, input.name, maxPuzzleTextBytes);
  if (hasFileMark(bytes)) {
    input.isGameFile = true;
    input.bytes = bytes;
    // Checked now, so that a damaged file is refused before any command starts its work.
    const TBoard before = board;
    const uint8_t sizeBefore = gameSize;
    const TPos moveBefore = lastMove;
    const TFileOutcome outcome = unpackImage(bytes);
    board = before;
    gameSize = sizeBefore;
    lastMove = moveBefore;
    if (outcome != foDone) throw fileError(input.name, damagedReason(outcome));
    return input;
  }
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

void loadIntoEngine(const PuzzleInput& input) {
  if (!input.isGameFile) {
    loadGridAsGivens(input.grid);
    return;
  }
  unpackImage(input.bytes);  // checked when it was read
  setGameSize(gameSize);
  rebuildLines();
}

void playInWindow(WindowSession& session, const PuzzleInput& input) {
  if (!input.isGameFile) {
    session.playGivens(input.grid);
    return;
  }
  unpackImage(input.bytes);
  session.playLoaded();
}

PuzzleGrid givensOf(const PuzzleInput& input) {
  if (!input.isGameFile) return input.grid;
  loadIntoEngine(input);
  return gridFromBoard(givenKinds);
}

std::string outputPath(const std::string& requested, bool force, std::string_view command, Io& io) {
  const TPathParts parts = splitPath(requested);
  if (parts.name.empty())
    throw usageError(fill(tr("-o needs a file name: {name}"), {{"name", requested}}), command);
  if (!force && pathTaken(requested))
    throw CliError{exitUsage, existsText(requested), std::nullopt};
  if (!parts.name.starts_with(namePrefix))
    note(io, fill(tr("note: the window's open dialog lists only files named {prefix}...; {file} "
                     "is written as named"),
                  {{"prefix", namePrefix}, {"file", shellQuoted(requested)}}));
  return requested;
}

std::string wroteText(const std::string& path) { return "wrote " + shellQuoted(path); }

std::string existsText(const std::string& path) {
  return fill(tr("{file} exists; --force replaces it"), {{"file", shellQuoted(path)}});
}

void writeGame(const std::string& path, Io& io) {
  packBoard();
  if (writeGameFile(path) != foDone)
    throw CliError{
        exitUsage,
        fill(tr("cannot write {file}; nothing was replaced"), {{"file", shellQuoted(path)}}),
        std::nullopt};
  if (!io.quiet) io.err << wroteText(path) << "\n";
}

void writeWhole(const std::string& path, std::string_view bytes) {
  const TPathParts parts = splitPath(path);
  std::string temp = parts.folder + "." + parts.name + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  // mkstemp makes it private; a written file gets the mode any new file would.
  bool ok = fd >= 0 && fchmod(fd, newFileMode & ~currentUmask()) == 0;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    ok = wrote > 0 || (wrote < 0 && errno == EINTR);
    if (wrote > 0) done += static_cast<std::size_t>(wrote);
  }
  const int error = ok ? 0 : errno;
  if (fd >= 0) ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    if (fd >= 0) unlink(temp.c_str());
    throw CliError{
        exitUsage,
        fill(tr("cannot write {file}: {reason}; nothing was replaced"),
             {{"file", shellQuoted(path)}, {"reason", systemReason(error != 0 ? error : errno)}}),
        std::nullopt};
  }
}

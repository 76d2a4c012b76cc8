// io_unit: the bytes are written and read one by one, little-endian, so a file is the same on
// every machine.
#include "storage/io_unit.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "storage/file_access.h"

namespace {

#ifdef _WIN32
// Windows takes the forward slash as well as its own.
constexpr std::string_view pathSeparators = "\\/:";
#else
constexpr std::string_view pathSeparators = "/";
#endif

uint32_t cellWord(const TCell& cell) {
  return uint32_t{cell.kind} | uint32_t{cell.digit} << 8 | uint32_t{cell.prevMove} << 16 |
         uint32_t{cell.hintMark} << 24;
}

// Kind and digit keep only their low four bits, as the format says.
TCell cellFromWord(uint32_t word) {
  return TCell{static_cast<uint8_t>(word & 0x0F), static_cast<uint8_t>(word >> 8 & 0x0F),
               static_cast<TPos>(word >> 16 & 0xFF), static_cast<uint8_t>(word >> 24)};
}

// A move names no cell, or a cell of the n x n square.
bool isMoveOf(TPos pos, uint8_t n) {
  if (pos == noCell) return true;
  const uint8_t column = posColumn(pos), row = posRow(pos);
  return column >= 1 && column <= n && row >= 1 && row <= n;
}

bool isSoundCell(const TCell& cell, uint8_t n) {
  return cell.kind <= ckHint && cell.digit <= 1 && isMoveOf(cell.prevMove, n);
}

}  // namespace

// ---- Packing and parsing ----

void TPuzzleFiles::putWord(uint32_t word) { fileBuf.at(wordCount++) = word; }

void TPuzzleFiles::packBoard(const TGame& game) {
  fileBuf.fill(0);
  wordCount = 0;
  putWord(fileMark);
  putWord(uint32_t{game.gameSize} | uint32_t{game.lastMove} << 8 | uint32_t{headerConstant} << 24);
  for (uint8_t r = 1; r <= game.gameSize; ++r)
    for (uint8_t c = 1; c <= game.gameSize; ++c) putWord(cellWord(game.board[c][r]));
  putWord(endWord);
}

TFileOutcome TPuzzleFiles::unpackBoard(TGame& game) {
  if (fileBuf[0] != fileMark) return foBadMark;
  const uint8_t n = fileBuf[1] & 0x0F;
  const TPos head = chainHead();
  if (!isGameSize(n) || !isMoveOf(head, n)) return foBadData;

  // Parsed into a copy, so a refused file leaves the game as it was. Cells outside the new
  // square keep what they held, as they would after a size choice.
  TBoard parsed = game.board;
  wordCount = 2;
  for (uint8_t r = 1; r <= n; ++r) {
    for (uint8_t c = 1; c <= n; ++c) {
      const TCell cell = cellFromWord(fileBuf[wordCount++]);
      if (!isSoundCell(cell, n)) return foBadData;
      parsed[c][r] = cell;
    }
  }
  if (fileBuf[wordCount] != endWord) return foBadData;

  game.board = parsed;
  game.gameSize = n;
  game.lastMove = head;
  return foDone;
}

void TPuzzleFiles::fillFileBuf(std::span<const uint8_t> bytes) {
  fileBuf.fill(0);
  const std::size_t count = std::min(bytes.size(), maxReadWords * wordBytes);
  for (std::size_t i = 0; i < count; ++i)
    fileBuf[i / wordBytes] |= uint32_t{bytes[i]} << (8 * (i % wordBytes));
}

std::vector<uint8_t> TPuzzleFiles::fileBytes() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(std::size_t{wordCount} * wordBytes);
  for (std::size_t w = 0; w < wordCount; ++w)
    for (std::size_t b = 0; b < wordBytes; ++b)
      bytes.push_back(static_cast<uint8_t>(fileBuf[w] >> (8 * b)));
  return bytes;
}

// ---- Files ----

TFileOutcome TPuzzleFiles::writeGameFile(const std::string& path) const {
  return writeLocalFile(path, fileBytes(), tempFileWritten) == fileDone ? foDone : foFileError;
}

TChosenFile readChosenFile(const std::string& path) {
  TChosenFile chosen{path, false, {}, fileDone};
  std::string bytes;
  chosen.error = readFile(path, maxChosenBytes, bytes);
  if (chosen.error != fileDone) return chosen;
  chosen.readable = true;
  chosen.bytes.assign(bytes.begin(), bytes.end());
  return chosen;
}

bool localPathTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(pathOf(path), error));
}

FileError FileDialogs::writeBytes(const std::string& path, std::span<const uint8_t> bytes,
                                  const std::function<void(const std::string&)>& tempWritten) {
  return writeLocalFile(path, bytes, tempWritten);
}

FileError writeLocalFile(const std::string& path, std::span<const uint8_t> bytes,
                         const std::function<void(const std::string&)>& tempWritten) {
  WriteRules rules;
  rules.tempWritten = tempWritten;
  return writeFile(path, bytes, rules).error;
}

bool isPuzzleFile(std::string_view bytes) {
  if (bytes.size() < wordBytes) return false;
  uint32_t word = 0;
  for (std::size_t b = 0; b < wordBytes; ++b)
    word |= uint32_t{static_cast<uint8_t>(bytes[b])} << (8 * b);
  return word == fileMark;
}

TPathParts splitPath(std::string_view path) {
  const std::size_t cut = path.find_last_of(pathSeparators);
  if (cut == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, cut + 1)), std::string(path.substr(cut + 1))};
}

std::string withoutLeadingCharacters(std::string_view name, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t skipped = 0; skipped < count && at < name.size(); ++skipped) {
    ++at;
    // A character of a UTF-8 name goes with its continuation bytes (10xxxxxx).
    while (at < name.size() && (static_cast<uint8_t>(name[at]) & 0xC0) == 0x80) ++at;
  }
  return std::string(name.substr(at));
}

std::string withNamePrefix(std::string_view name) {
  if (name.starts_with(namePrefix)) return std::string(name);
  return std::string(namePrefix) + std::string(name);
}

std::string withoutNamePrefix(std::string_view name) {
  if (name.starts_with(namePrefix)) name.remove_prefix(namePrefix.size());
  return std::string(name);
}

// ---- Commands ----

void TPuzzleFiles::saveGame(const TGame& game, FileDialogs& dialogs,
                            std::function<void(TFileOutcome)> done) {
  packBoard(game);  // the game as it is now, before any dialog
  std::vector<uint8_t> bytes = fileBytes();
  // The file this game was last saved to or opened from, which a save most often replaces.
  const std::string suggested =
      puzzleName.empty() ? std::string() : std::string(namePrefix) + puzzleName;
  dialogs.chooseFileToSave(suggested, [this, &dialogs, bytes = std::move(bytes),
                                       done = std::move(done)](std::optional<std::string> chosen) {
    if (!chosen) return done(foCancelled);
    const TPathParts parts = splitPath(*chosen);
    const std::string name = withNamePrefix(parts.name);
    savePath = parts.folder + name;
    auto write = [this, &dialogs, bytes, done, name] {
      lastError = dialogs.writeBytes(savePath, bytes, tempFileWritten);
      puzzleName = name.substr(namePrefix.size());
      done(lastError == fileDone ? foDone : foFileError);
    };
    lastError = fileDone;
    if (!dialogs.pathTaken(savePath)) return write();
    dialogs.confirmOverwrite([write, done](bool ok) { ok ? write() : done(foCancelled); });
  });
}

void TPuzzleFiles::loadGame(TGame& game, FileDialogs& dialogs,
                            std::function<void(TFileOutcome)> done) {
  dialogs.chooseFileToOpen(
      [this, &game, done = std::move(done)](const std::optional<TChosenFile>& chosen) {
        done(openChosen(game, chosen));
      });
}

TFileOutcome TPuzzleFiles::openChosen(TGame& game, const std::optional<TChosenFile>& chosen) {
  fileBuf.fill(0);
  lastError = chosen && !chosen->readable ? chosen->error : fileDone;
  if (!chosen || !chosen->readable) {
    puzzleName.clear();
    return chosen ? foFileError : foCancelled;
  }
  fillFileBuf(chosen->bytes);
  const TFileOutcome outcome = unpackBoard(game);
  // A puzzle file loses its first four characters whatever they are ("abcdefg" shows as "efg");
  // one without the mark is none, and is named as a puzzle in the text form is: without a "BIN_".
  const std::string name = splitPath(chosen->path).name;
  puzzleName = outcome == foBadMark ? withoutNamePrefix(name)
                                    : withoutLeadingCharacters(name, namePrefix.size());
  return outcome;
}

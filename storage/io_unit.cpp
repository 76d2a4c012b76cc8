// io_unit: the bytes are written and read one by one, little-endian, so a file is the same on
// every machine.
#include "io_unit.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

std::array<uint32_t, fileBufWords> fileBuf{};
uint8_t wordCount = 0;
std::string puzzleName;
std::string savePath;

void resetFileState() {
  fileBuf.fill(0);
  wordCount = 0;
  puzzleName.clear();
  savePath.clear();
}

namespace {

#ifdef _WIN32
constexpr std::string_view pathSeparators = "\\:";
#else
constexpr std::string_view pathSeparators = "/";
#endif

// Temporary names tried beside a file being saved before giving up.
constexpr int tempNameTries = 100;

void putWord(uint32_t word) { fileBuf.at(wordCount++) = word; }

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

// Opens a new, unused file beside path for writing; nothing is replaced here.
std::FILE* createTempBeside(const std::string& path, std::string& tempPath) {
  const TPathParts parts = splitPath(path);
  for (int i = 0; i < tempNameTries; ++i) {
    tempPath = parts.folder + "." + parts.name + "." + std::to_string(i) + ".tmp";
    if (std::FILE* file = std::fopen(tempPath.c_str(), "wbx")) return file;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

bool writeAll(std::FILE* file, const std::vector<uint8_t>& bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
#ifndef _WIN32
  ok = ok && fsync(fileno(file)) == 0;  // on disk before it replaces anything
#endif
  return ok;
}

// A replaced file keeps its permissions.
void copyPermissions(const std::string& from, const std::string& to) {
  std::error_code error;
  const auto status = std::filesystem::status(from, error);
  if (!error && std::filesystem::exists(status))
    std::filesystem::permissions(to, status.permissions(), error);
}

bool fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

// ---- Packing and parsing ----

void packBoard() {
  fileBuf.fill(0);
  wordCount = 0;
  putWord(fileMark);
  putWord(uint32_t{gameSize} | uint32_t{lastMove} << 8 | uint32_t{headerConstant} << 24);
  for (uint8_t r = 1; r <= gameSize; ++r)
    for (uint8_t c = 1; c <= gameSize; ++c) putWord(cellWord(board[c][r]));
  putWord(endWord);
}

TFileOutcome unpackBoard() {
  if (fileBuf[0] != fileMark) return foBadMark;
  const uint8_t n = fileBuf[1] & 0x0F;
  const TPos head = static_cast<TPos>(fileBuf[1] >> 8 & 0xFF);
  if (!isGameSize(n) || !isMoveOf(head, n)) return foBadData;

  // Parsed into a copy, so a refused file leaves the game as it was. Cells outside the new
  // square keep what they held, as they would after a size choice.
  TBoard parsed = board;
  wordCount = 2;
  for (uint8_t r = 1; r <= n; ++r) {
    for (uint8_t c = 1; c <= n; ++c) {
      const TCell cell = cellFromWord(fileBuf[wordCount++]);
      if (!isSoundCell(cell, n)) return foBadData;
      parsed[c][r] = cell;
    }
  }
  if (fileBuf[wordCount] != endWord) return foBadData;

  board = parsed;
  gameSize = n;
  lastMove = head;
  return foDone;
}

void fillFileBuf(std::span<const uint8_t> bytes) {
  fileBuf.fill(0);
  const std::size_t count = std::min(bytes.size(), maxReadWords * wordBytes);
  for (std::size_t i = 0; i < count; ++i)
    fileBuf[i / wordBytes] |= uint32_t{bytes[i]} << (8 * (i % wordBytes));
}

std::vector<uint8_t> fileBytes() {
  std::vector<uint8_t> bytes;
  bytes.reserve(std::size_t{wordCount} * wordBytes);
  for (std::size_t w = 0; w < wordCount; ++w)
    for (std::size_t b = 0; b < wordBytes; ++b)
      bytes.push_back(static_cast<uint8_t>(fileBuf[w] >> (8 * b)));
  return bytes;
}

// ---- Files ----

TFileOutcome writeGameFile(const std::string& path) {
  std::string tempPath;
  std::FILE* file = createTempBeside(path, tempPath);
  if (file == nullptr) return foFileError;
  bool ok = writeAll(file, fileBytes());
  ok = std::fclose(file) == 0 && ok;
  if (ok) {
    copyPermissions(path, tempPath);
    std::error_code error;
    std::filesystem::rename(tempPath, path, error);
    ok = !error;
  }
  if (!ok) std::remove(tempPath.c_str());
  return ok ? foDone : foFileError;
}

TFileOutcome readGameFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return foFileError;
  std::array<uint8_t, maxReadWords * wordBytes> bytes{};
  const std::size_t count = std::fread(bytes.data(), 1, bytes.size(), file);
  const bool ok = std::ferror(file) == 0;
  std::fclose(file);
  if (!ok) return foFileError;
  fillFileBuf(std::span(bytes.data(), count));
  return foDone;
}

TPathParts splitPath(std::string_view path) {
  const std::size_t cut = path.find_last_of(pathSeparators);
  if (cut == std::string_view::npos) return {"", std::string(path)};
  return {std::string(path.substr(0, cut + 1)), std::string(path.substr(cut + 1))};
}

std::string withNamePrefix(std::string_view name) {
  if (name.starts_with(namePrefix)) return std::string(name);
  return std::string(namePrefix) + std::string(name);
}

// ---- Commands ----

TFileOutcome saveGame(FileDialogs& dialogs) {
  packBoard();  // the game as it is now, before any dialog
  const std::optional<std::string> chosen = dialogs.chooseFileToSave();
  if (!chosen) return foCancelled;
  const TPathParts parts = splitPath(*chosen);
  const std::string name = withNamePrefix(parts.name);
  savePath = parts.folder + name;
  if (fileExists(savePath) && !dialogs.confirmOverwrite()) return foCancelled;
  const TFileOutcome outcome = writeGameFile(savePath);
  puzzleName = name.substr(namePrefix.size());
  return outcome;
}

TFileOutcome loadGame(FileDialogs& dialogs) {
  fileBuf.fill(0);
  const std::optional<std::string> chosen = dialogs.chooseFileToOpen();
  const TFileOutcome read = chosen ? readGameFile(*chosen) : foCancelled;
  if (read != foDone) {
    puzzleName.clear();
    return read;
  }
  const TFileOutcome outcome = unpackBoard();
  // The first four characters go whatever they are: "abcdefg" shows as "efg".
  const std::string name = splitPath(*chosen).name;
  puzzleName = name.size() > namePrefix.size() ? name.substr(namePrefix.size()) : "";
  return outcome;
}

// io_unit: the bytes are written and read one by one, little-endian, so a file is the same on
// every machine.
#include "io_unit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

std::array<uint32_t, fileBufWords> fileBuf{};
uint8_t wordCount = 0;
std::string puzzleName;
std::string savePath;
std::function<void(const std::string& tempPath)> tempFileWritten;

void resetFileState() {
  fileBuf.fill(0);
  wordCount = 0;
  puzzleName.clear();
  savePath.clear();
  tempFileWritten = nullptr;
}

namespace {

#ifdef _WIN32
constexpr std::string_view pathSeparators = "\\:";
#else
constexpr std::string_view pathSeparators = "/";
#endif

// Links followed from a saved name before giving up: the kernel's own limit for a path.
constexpr int maxLinkHops = 40;
// A temporary file is ".<name>.XXXXXX.tmp"; mkostemps puts random letters in place of the Xs.
constexpr std::string_view tempRandom = "XXXXXX";
constexpr std::string_view tempSuffix = ".tmp";
constexpr std::size_t tempExtraBytes = 2 + tempRandom.size() + tempSuffix.size();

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

// ---- Writing a file ----

// The file that a save of path writes: path, or the file its links end at, which may not exist
// yet. Nothing for a loop or an unreadable link.
std::optional<std::string> followLinks(std::string path) {
  for (int hop = 0; hop < maxLinkHops; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
    const std::string target = std::filesystem::read_symlink(path, error).string();
    if (error || target.empty()) return std::nullopt;
    path = target.front() == '/' ? target : splitPath(path).folder + target;
  }
  return std::nullopt;
}

// ".<name>.XXXXXX.tmp" beside the file. The name is cut, never inside a UTF-8 character, so the
// temporary name fits the folder even when the saved name is as long as names may be.
std::string tempTemplate(const TPathParts& parts) {
  long limit = pathconf(parts.folder.empty() ? "." : parts.folder.c_str(), _PC_NAME_MAX);
  if (limit <= 0) limit = NAME_MAX;
  const std::size_t room =
      std::size_t(limit) > tempExtraBytes ? std::size_t(limit) - tempExtraBytes : 0;
  std::size_t cut = std::min(parts.name.size(), room);
  while (cut > 0 && cut < parts.name.size() && (uint8_t(parts.name[cut]) & 0xC0) == 0x80) --cut;
  return parts.folder + "." + parts.name.substr(0, cut) + "." + std::string(tempRandom) +
         std::string(tempSuffix);
}

// The mode a plain create gives a new file. The mask is read from /proc where it can be: umask()
// reads it only by setting it, for every thread at once.
mode_t createMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("Umask:")) return 0666 & ~mode_t(std::strtoul(&line[6], nullptr, 8));
  const mode_t mask = umask(022);
  umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(std::size_t(written));
  }
  return true;
}

// A file the user may write but cannot replace as its owner would: truncated and written, as a
// plain create would do it. The only way that can lose the old content on a failure.
TFileOutcome writeInPlace(const std::string& path, std::span<const uint8_t> bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return foFileError;
  bool ok = writeAll(fd, bytes) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  return ok ? foDone : foFileError;
}

bool pathTaken(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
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
  const std::optional<std::string> target = followLinks(path);
  if (!target) return foFileError;
  struct stat old {};
  const bool replacing = lstat(target->c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) return foFileError;
  // Only a regular file, and only one the user may write: in a folder the user may write, a
  // rename would take even another user's read-only file over.
  if (replacing &&
      (!S_ISREG(old.st_mode) || faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS)))
    return foFileError;
  const std::vector<uint8_t> bytes = fileBytes();

  // Created private (mkostemps gives 0600): a save killed halfway leaves nothing others can read.
  std::string tempPath = tempTemplate(splitPath(*target));
  const int fd = mkostemps(tempPath.data(), int(tempSuffix.size()), O_CLOEXEC);
  if (fd < 0) {
    if (replacing && (errno == EACCES || errno == EPERM)) return writeInPlace(*target, bytes);
    return foFileError;
  }
  if (replacing && fchown(fd, old.st_uid, old.st_gid) != 0) {
    const int chownError = errno;
    close(fd);
    unlink(tempPath.c_str());
    return chownError == EPERM ? writeInPlace(*target, bytes) : foFileError;
  }
  bool ok = writeAll(fd, bytes);
  if (ok && tempFileWritten) tempFileWritten(tempPath);
  ok = ok && fchmod(fd, replacing ? old.st_mode & 07777 : createMode()) == 0;
  ok = ok && fsync(fd) == 0;  // on disk before it replaces anything
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(tempPath.c_str(), target->c_str()) == 0;
  if (!ok) unlink(tempPath.c_str());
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

// ---- Commands ----

TFileOutcome saveGame(FileDialogs& dialogs) {
  packBoard();  // the game as it is now, before any dialog
  const std::optional<std::string> chosen = dialogs.chooseFileToSave();
  if (!chosen) return foCancelled;
  const TPathParts parts = splitPath(*chosen);
  const std::string name = withNamePrefix(parts.name);
  savePath = parts.folder + name;
  // A dangling link counts as a file: the save would create the file it points to.
  if (pathTaken(savePath) && !dialogs.confirmOverwrite()) return foCancelled;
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
  puzzleName = withoutLeadingCharacters(splitPath(*chosen).name, namePrefix.size());
  return outcome;
}

// file_access on Windows: the program's names are UTF-8, the system's UTF-16. A save writes a
// temporary file beside the target, flushes it, and then lets it take the target's name in one
// step: ReplaceFileW for a file that is there (it keeps the old file's attributes and security),
// MoveFileExW for a new one, which fails rather than replace a file that came meanwhile. A
// read-only file is refused, as Windows refuses to write it.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>

#include "i18n/utf16.h"
#include "storage/file_access.h"

namespace {

// A temporary file is ".<name>.XXXXXX.tmp", six random letters or digits in place of the Xs.
constexpr std::wstring_view tempSuffix = L".tmp";
constexpr std::wstring_view tempLetters =
    L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t tempRandomLetters = 6;
constexpr int tempNameTries = 100;
// A temporary file of another save of the same name that is older than this was left by a
// save that was killed: no save takes that long. In FILETIME's units of 100 ns.
constexpr ULONGLONG staleAfter = 60ULL * 10'000'000ULL;

// Closes a handle when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now, for the error a close can report.
  bool close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle == INVALID_HANDLE_VALUE || CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// Windows' reasons as the errno values that the rest of the program words.
FileError errorOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_NO_UNICODE_TRANSLATION: return EINVAL;
    default: return EIO;
  }
}
FileError lastError() { return errorOf(GetLastError()); }

struct Place {
  std::wstring folder;  // with its trailing separator; empty for the current folder
  std::wstring name;
};

Place placeOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/:");
  if (slash == std::wstring::npos) return {L"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::wstring tempPrefix(const Place& place) { return place.folder + L"." + place.name + L"."; }

ULONGLONG ticksOf(const FILETIME& time) {
  return (ULONGLONG(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Temporary files that killed saves of this name left: older than a minute.
void removeStaleTemps(const Place& place) {
  const std::wstring prefix = tempPrefix(place);
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW((prefix + L"*" + std::wstring(tempSuffix)).c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  do {
    const std::wstring_view name = entry.cFileName;
    const std::size_t stem = place.name.size() + 2;  // the dots around the name
    const bool ours = name.size() == stem + tempRandomLetters + tempSuffix.size() &&
                      name.ends_with(tempSuffix) &&
                      (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if (ours && ticksOf(now) - ticksOf(entry.ftLastWriteTime) > staleAfter)
      DeleteFileW((place.folder + std::wstring(name)).c_str());
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

// A new temporary file beside the target, open for writing; its name in name.
HANDLE makeTempFile(const Place& place, std::wstring& name) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, tempLetters.size() - 1);
  for (int attempt = 0; attempt < tempNameTries; ++attempt) {
    name = tempPrefix(place);
    for (std::size_t i = 0; i < tempRandomLetters; ++i) name += tempLetters[letter(random)];
    name += tempSuffix;
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    if (written == 0) {
      SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes = bytes.subspan(written);
  }
  return true;
}

// The temporary file with the bytes in it, flushed and closed: its name, or the error.
FileError prepareTemp(const Place& place, std::span<const uint8_t> bytes, const WriteRules& rules,
                      std::wstring& tempName) {
  if (rules.removeStale) removeStaleTemps(place);
  Handle temp(makeTempFile(place, tempName));
  if (!temp.valid()) return lastError();
  const auto fail = [&] {
    const FileError error = lastError();
    temp.close();
    DeleteFileW(tempName.c_str());
    return error;
  };
  if (!writeAll(temp.get(), bytes)) return fail();
  if (rules.tempWritten) rules.tempWritten(utf8Of(tempName));
  if (rules.durable && !FlushFileBuffers(temp.get())) return fail();
  if (!temp.close()) return fail();
  return fileDone;
}

// The temporary file takes the target's name: in place of the file there, or as a new file
// that fails rather than replace one that came meanwhile.
FileError putInPlace(const std::wstring& temp, const std::wstring& target, bool replacing,
                     bool durable) {
  const DWORD writeThrough = durable ? MOVEFILE_WRITE_THROUGH : 0;
  bool moved = false;
  if (replacing) {
    moved = ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                         nullptr, nullptr) != 0;
    // A file system without ReplaceFile's support (some network shares): a plain replace.
    if (!moved && GetLastError() != ERROR_ACCESS_DENIED && GetLastError() != ERROR_FILE_NOT_FOUND)
      moved = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | writeThrough);
  } else {
    moved = MoveFileExW(temp.c_str(), target.c_str(), writeThrough) != 0;
  }
  if (moved) return fileDone;
  const FileError error = lastError();
  DeleteFileW(temp.c_str());
  return error;
}

// What is at the path, when something is: its attributes.
std::optional<DWORD> attributesOf(const std::wstring& path, FileError& error) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
    return data.dwFileAttributes;
  const DWORD code = GetLastError();
  error = code == ERROR_FILE_NOT_FOUND ? fileDone : errorOf(code);
  return std::nullopt;
}

// A device name (CON, NUL, COM1) opens a device, not a file.
bool isDisk(HANDLE file) { return GetFileType(file) == FILE_TYPE_DISK; }

// Whether the name opens a device, which Windows does not list as a file.
bool isDevice(const std::wstring& path) {
  const Handle device(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr));
  return device.valid() && !isDisk(device.get());
}

}  // namespace

unsigned createMode() { return 0666; }  // Windows has no modes; its files are read and written

WriteResult writeFile(const std::string& path, std::span<const uint8_t> bytes,
                      const WriteRules& rules) {
  const std::optional<std::wstring> target = utf16Of(path);
  if (!target || target->empty()) return {EINVAL, false};
  FileError error = fileDone;
  const std::optional<DWORD> attributes = attributesOf(*target, error);
  if (error != fileDone) return {isDevice(*target) ? notRegularFile : error, false};
  if (attributes) {
    if (*attributes & FILE_ATTRIBUTE_DIRECTORY) return {EISDIR, false};
    if (!rules.mayReplace) return {EEXIST, false};
    // The file is opened for writing first: Windows decides whether the user may write it (a
    // read-only file is refused, to every user), and a device that only looks like a file is
    // refused too.
    Handle old(CreateFileW(target->c_str(), GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!old.valid()) return {lastError(), false};
    if (!isDisk(old.get())) return {notRegularFile, false};
  }
  const Place place = placeOf(*target);
  std::wstring temp;
  if (const FileError failed = prepareTemp(place, bytes, rules, temp)) return {failed, false};
  return {putInPlace(temp, *target, attributes.has_value(), rules.durable), false};
}

FileError readFile(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  const std::optional<std::wstring> name = utf16Of(path);
  if (!name || name->empty()) return EINVAL;
  FileError error = fileDone;
  const std::optional<DWORD> attributes = attributesOf(*name, error);
  if (attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
  Handle file(CreateFileW(name->c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return lastError();
  if (!isDisk(file.get())) return notRegularFile;
  char chunk[4096];
  while (bytes.size() < limit) {
    DWORD got = 0;
    const DWORD wanted = DWORD(std::min(sizeof chunk, limit - bytes.size()));
    if (!ReadFile(file.get(), chunk, wanted, &got, nullptr)) return lastError();
    if (got == 0) break;
    bytes.append(chunk, got);
  }
  return fileDone;
}

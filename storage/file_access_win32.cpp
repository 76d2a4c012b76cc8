// file_access on Windows: the program's names are UTF-8, the system's UTF-16. A save writes a
// temporary file beside the target, flushes it, and then lets it take the target's name in one
// rename (MoveFileExW), which replaces a file that is there and fails for a new one rather than
// replace a file that came meanwhile. A read-only file is refused, as Windows refuses to write
// it, and so is a file that another program has open.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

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
// A file that another program has open cannot be replaced. A virus scanner or the search
// indexer holds it for a moment only: the replace is tried again for about half a second.
constexpr int inUseTries = 10;
constexpr DWORD inUseWaitMs = 50;
// The attributes a save keeps from the file it replaces; read-only files are refused before.
constexpr DWORD keptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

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
    case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return fileInUse;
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

// Temporary files that killed saves of this name left: older than a minute. While the target is
// there they hold nothing it needs and go. While it is missing, the newest of them may be the
// only copy of the newest game: a save killed inside a replace of two steps (ReplaceFileW, with
// which earlier versions saved, moves the old file away before the new one takes its name)
// leaves the target gone and the new game in its temporary file. That file takes the target's
// name back, and only then do the older ones go. An empty one was killed before its bytes came.
// Nothing is removed while another save's temporary file is still young, nor when the target
// cannot be looked at: a temporary file is never the last thing to go.
void tidyStaleTemps(const Place& place) {
  struct Temp {
    std::wstring path;
    ULONGLONG written;
    bool empty;
  };
  std::vector<Temp> stale;
  bool young = false;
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
    if (!ours) continue;
    const ULONGLONG written = ticksOf(entry.ftLastWriteTime);
    if (ticksOf(now) - written > staleAfter)
      stale.push_back({place.folder + std::wstring(name), written,
                       entry.nFileSizeHigh == 0 && entry.nFileSizeLow == 0});
    else
      young = true;
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  if (stale.empty()) return;

  const std::wstring target = place.folder + place.name;
  if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND || young) return;
    std::sort(stale.begin(), stale.end(),
              [](const Temp& a, const Temp& b) { return a.written > b.written; });
    const auto newest =
        std::find_if(stale.begin(), stale.end(), [](const Temp& temp) { return !temp.empty; });
    // Not over a file that came meanwhile: that one is the newest then.
    if (newest == stale.end() ||
        !MoveFileExW(newest->path.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
      return;
    stale.erase(newest);
  }
  for (const Temp& temp : stale) DeleteFileW(temp.path.c_str());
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

// What a replace would carry over from the old file to the new one, put on the temporary file
// before it takes the name: the old file's attributes, the time it was made and its access
// rules, which let this user remove it as they let them replace the old one. What a file
// system cannot hold is let go.
void carryOver(const std::wstring& target, const std::wstring& temp,
               const WIN32_FILE_ATTRIBUTE_DATA& old) {
  DWORD size = 0;
  GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  if (size > 0) {
    std::vector<std::byte> rules(size);
    if (GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, rules.data(), size, &size))
      SetFileSecurityW(temp.c_str(), DACL_SECURITY_INFORMATION, rules.data());
  }
  const Handle file(CreateFileW(temp.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.valid()) SetFileTime(file.get(), &old.ftCreationTime, nullptr, nullptr);
  const DWORD attributes = old.dwFileAttributes & keptAttributes;
  SetFileAttributesW(temp.c_str(), attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL);
}

// Whether another program has the file open: an open that shares nothing is refused then.
bool openElsewhere(const std::wstring& path) {
  const Handle file(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  return !file.valid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

// The temporary file takes the target's name: in place of the file there, or as a new file
// that fails rather than replace one that came meanwhile. A replace is MoveFileExW's one rename,
// which puts the new file under the name in the same step as it takes the old one away, so the
// name holds a whole file at every moment. ReplaceFileW would keep more of the old file, but it
// takes two renames, between which a kill leaves the name empty, and a file that another program
// has open makes it leave its own temporary files beside the target. Such a file cannot be
// replaced by either: the save says so and leaves it as it is.
FileError putInPlace(const std::wstring& temp, const std::wstring& target, bool replacing,
                     bool durable) {
  const DWORD flags =
      (replacing ? MOVEFILE_REPLACE_EXISTING : 0) | (durable ? MOVEFILE_WRITE_THROUGH : 0);
  FileError error = fileDone;
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(temp.c_str(), target.c_str(), flags)) return fileDone;
    const DWORD code = GetLastError();
    const bool inUse = code == ERROR_SHARING_VIOLATION ||
                       (replacing && code == ERROR_ACCESS_DENIED && openElsewhere(target));
    error = inUse ? fileInUse : errorOf(code);
    if (!inUse || attempt == inUseTries) break;
    Sleep(inUseWaitMs);
  }
  DeleteFileW(temp.c_str());
  return error;
}

// What is at the path, when something is: its attributes, times and size.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> attributesOf(const std::wstring& path, FileError& error) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return data;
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
  const Place place = placeOf(*target);
  // First, as it may put a game back under the target's name.
  if (rules.removeStale) tidyStaleTemps(place);
  FileError error = fileDone;
  const std::optional<WIN32_FILE_ATTRIBUTE_DATA> old = attributesOf(*target, error);
  if (error != fileDone) return {isDevice(*target) ? notRegularFile : error, false};
  if (old) {
    if (old->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {EISDIR, false};
    if (!rules.mayReplace) return {EEXIST, false};
    // A read-only file is refused, to every user, as Windows refuses to write it; a rename
    // would replace it all the same (and Wine lets root open it for writing).
    if (old->dwFileAttributes & FILE_ATTRIBUTE_READONLY) return {EACCES, false};
    // The file is opened for writing and removing first: Windows decides whether the user may
    // replace it (one that another program holds without sharing both is in use), and a device
    // that only looks like a file is refused too.
    Handle file(CreateFileW(target->c_str(), GENERIC_WRITE | DELETE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) return {lastError(), false};
    if (!isDisk(file.get())) return {notRegularFile, false};
  }
  std::wstring temp;
  if (const FileError failed = prepareTemp(place, bytes, rules, temp)) return {failed, false};
  if (old) carryOver(*target, temp, *old);
  return {putInPlace(temp, *target, old.has_value(), rules.durable), false};
}

FileError readFile(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  const std::optional<std::wstring> name = utf16Of(path);
  if (!name || name->empty()) return EINVAL;
  FileError error = fileDone;
  const std::optional<WIN32_FILE_ATTRIBUTE_DATA> found = attributesOf(*name, error);
  if (found && (found->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return EISDIR;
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

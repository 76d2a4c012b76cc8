// file_access: the one routine that writes every file Kwadrix writes (the window's saves,
// kwadrix-cli's -o files, a batch's puzzles and index, a booklet) and the one that reads every
// file it reads. Both work on the Linux file system as the kernel lets this user see it: a
// link is followed only by the kernel's own path walk, so its protections (protected_symlinks,
// permissions) apply; only regular files are read or replaced, checked on the opened descriptor
// and opened without blocking. Failures come back as codes, which fileErrorText words for a
// message. On Windows (file_access_win32) a save takes the same steps with Windows' own calls:
// a temporary file beside the target, flushed, then put in its place in one step; the rules
// about owners, modes and links are Linux's and do not apply there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

// What a file operation came to: 0 when done, else an errno value or one of ours below.
using FileError = int;
inline constexpr FileError fileDone = 0;
inline constexpr FileError notRegularFile = -1;  // a FIFO, device or socket; a folder is EISDIR
inline constexpr FileError fileChanged = -2;     // another file took the name during the save
inline constexpr FileError fileInUse = -3;       // another program has the file open (Windows)

struct WriteRules {
  // False: only a new file is made; a name that is taken fails with EEXIST.
  bool mayReplace = true;
  // True: the new content is on the disk before it replaces anything. A batch of thousands of
  // files cannot wait for that.
  bool durable = true;
  // True: temporary files that killed saves of this name left are looked for and removed. A
  // batch, which writes thousands of new names into one folder, does not list it each time.
  bool removeStale = true;
  // The mode of a new file; nothing: what a plain create gives it (createMode, asked each time).
  std::optional<unsigned> newFileMode;
  // Called with the temporary file's path once the bytes are in it, while it is still private
  // and before it replaces anything; tests look at it there.
  std::function<void(const std::string& tempPath)> tempWritten;
};

struct WriteResult {
  FileError error = fileDone;
  // True only when a failed write in place could not put the old content back: the one failure
  // that changed the file. Every other failure leaves whatever was there as it was.
  bool damaged = false;
};

// Writes bytes to path, whose links the kernel follows; a dangling link is not followed to make
// a file (ENOENT). A new file gets the mode a plain create gives it. An existing file must be a
// regular file the user may write; it is replaced by a temporary file beside it once every byte
// is in that file, keeping its owner, group and mode, unless it cannot be replaced with its
// owner kept (another user's file, a folder the user may not write) or it has other names (hard
// links): then it is written in place, never shortened before the new bytes are whole, so a
// save stopped at any moment leaves the old bytes or the new ones, the new perhaps followed by
// the end of the old. Temporary files that killed saves of this name left, the user's own and
// older than a minute, are removed; on Windows only while the target is there: with the target
// gone, the newest of them that holds bytes takes its name back first. No temporary file of this
// save stays.
WriteResult writeFile(const std::string& path, std::span<const uint8_t> bytes,
                      const WriteRules& rules = {});

// At most limit bytes from the start of the regular file at path, into bytes.
FileError readFile(const std::string& path, std::size_t limit, std::string& bytes);

// A failure in words, in the chosen language: the common reasons ("No such file or directory")
// in our words, alike on every system, and ours for the refusals the system has no words for;
// any other in the C library's.
std::string fileErrorText(FileError error);

// File names are UTF-8 throughout the program, where std::filesystem would read a std::string in
// Windows' code page: these go through char8_t, alike on every system. A name written back has
// forward slashes, which Windows takes as well.
inline std::filesystem::path pathOf(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}
inline std::string nameOf(const std::filesystem::path& path) {
  const std::u8string name = path.generic_u8string();
  return std::string(name.begin(), name.end());
}
// The name as the system's own programs show it to a user: with Windows' backslashes there.
inline std::string shownNameOf(std::filesystem::path path) {
  const std::u8string name = path.make_preferred().u8string();
  return std::string(name.begin(), name.end());
}

// The mode a plain create gives a new file under the process's umask, read without changing it.
unsigned createMode();

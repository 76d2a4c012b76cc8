// file_access: descriptors all the way. The file a name reaches is opened once through the
// kernel's path walk (O_PATH) and from then on named by its descriptor, its folder's descriptor
// and its device and inode, so that nothing a link or another user changes meanwhile can send
// the bytes elsewhere.
#include "storage/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// A temporary file is ".<name>.XXXXXX.tmp", six random letters or digits in place of the Xs.
constexpr std::string_view tempSuffix = ".tmp";
constexpr std::size_t tempRandomLetters = 6;
constexpr std::size_t tempExtraBytes = 2 + tempRandomLetters + tempSuffix.size();
constexpr std::string_view tempLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int tempNameTries = 100;
// A temporary file of another save of the same name that is older than this was left by a
// save that was killed: no save takes that long.
constexpr auto staleAfter = std::chrono::minutes(1);

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now, for the error a close can report (a delayed write's).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

struct Place {
  std::string folder;  // as given or resolved; "." for none
  std::string name;
};

Place placeOf(std::string_view path) {
  const std::size_t cut = path.find_last_of('/');
  if (cut == std::string_view::npos) return {".", std::string(path)};
  return {cut == 0 ? "/" : std::string(path.substr(0, cut)), std::string(path.substr(cut + 1))};
}

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The path the kernel resolved for an open descriptor.
std::optional<std::string> resolvedPath(int fd) {
  char buffer[PATH_MAX];
  const ssize_t length = readlink(descriptorPath(fd).c_str(), buffer, sizeof buffer);
  if (length <= 0 || std::size_t(length) >= sizeof buffer) return std::nullopt;
  return std::string(buffer, std::size_t(length));
}

FileError typeError(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return fileDone;
  return S_ISDIR(info.st_mode) ? EISDIR : notRegularFile;
}

// ".<name>." with the name cut, never inside a UTF-8 character, so that the temporary name fits
// the folder even when the saved name is as long as names may be.
std::string tempPrefix(int folder, const std::string& name) {
  long limit = fpathconf(folder, _PC_NAME_MAX);
  if (limit <= 0) limit = NAME_MAX;
  const std::size_t room =
      std::size_t(limit) > tempExtraBytes ? std::size_t(limit) - tempExtraBytes : 0;
  std::size_t cut = std::min(name.size(), room);
  while (cut > 0 && cut < name.size() && (uint8_t(name[cut]) & 0xC0) == 0x80) --cut;
  std::string prefix(1, '.');
  prefix.append(name, 0, cut);
  prefix += '.';
  return prefix;
}

bool isTempOf(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + tempRandomLetters + tempSuffix.size()) return false;
  if (!entry.starts_with(prefix) || !entry.ends_with(tempSuffix)) return false;
  const std::string_view letters = entry.substr(prefix.size(), tempRandomLetters);
  return letters.find_first_not_of(tempLetters) == std::string_view::npos;
}

// Removes what killed saves of this name left: the user's own regular files of the temporary
// name's form, older than a killed save can be. Best effort: a folder the user may not list
// keeps them.
void removeStaleTemps(int folder, const std::string& prefix) {
  const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  DIR* entries = fdopendir(listing);
  if (entries == nullptr) {
    ::close(listing);
    return;
  }
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = readdir(entries)) {
    if (!isTempOf(entry->d_name, prefix)) continue;
    struct stat info {};
    if (fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const auto changed = std::chrono::system_clock::from_time_t(info.st_mtime);
    if (S_ISREG(info.st_mode) && info.st_uid == geteuid() && now - changed > staleAfter)
      unlinkat(folder, entry->d_name, 0);
  }
  closedir(entries);
}

// A new private (0600) file of an unpredictable name in the folder; its name into name.
int makeTempFile(int folder, const std::string& prefix, std::string& name) {
  for (int attempt = 0; attempt < tempNameTries; ++attempt) {
    // The system's random bytes, one call a name; 256 is a multiple of no alphabet's size, and
    // the slight lean towards the first letters costs an attacker nothing worth having.
    std::array<uint8_t, tempRandomLetters> random{};
    if (getentropy(random.data(), random.size()) != 0) return -1;
    name = prefix;
    for (const uint8_t byte : random) name += tempLetters[byte % tempLetters.size()];
    name += tempSuffix;
    const int fd = openat(folder, name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(int fd, std::span<const uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(std::size_t(written));
  }
  return true;
}

// The bytes at offset 0, in as few writes as the system takes (a puzzle file takes one).
bool writeAllAt(int fd, std::span<const uint8_t> bytes) {
  off_t at = 0;
  while (!bytes.empty()) {
    const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), at);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    bytes = bytes.subspan(std::size_t(written));
    at += written;
  }
  return true;
}

// The process may not make a file longer than this (ulimit -f); the write would fail partway.
bool fitsSizeLimit(std::size_t size) {
  rlimit limit{};
  return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
         size <= limit.rlim_cur;
}

// The temporary file in the folder, written, with its mode (and owner, when replacing): the
// name of the file ready to take the place of another, or nothing with errno set.
struct Prepared {
  std::string tempName;
  FileError error = fileDone;
  bool ownerRefused = false;   // the old file's owner cannot be kept
  bool folderRefused = false;  // the user may not make files in the folder
};

Prepared prepareTemp(int folder, const std::string& name, std::span<const uint8_t> bytes,
                     const struct stat* replacing, const WriteRules& rules) {
  Prepared prepared;
  const std::string prefix = tempPrefix(folder, name);
  if (rules.removeStale) removeStaleTemps(folder, prefix);
  Descriptor temp(makeTempFile(folder, prefix, prepared.tempName));
  if (!temp.valid()) {
    prepared.error = errno;
    prepared.folderRefused = errno == EACCES || errno == EPERM;
    return prepared;
  }
  const auto fail = [&](bool ownerRefused = false) {
    prepared.error = errno;
    prepared.ownerRefused = ownerRefused;
    temp.close();
    unlinkat(folder, prepared.tempName.c_str(), 0);
    return prepared;
  };
  if (replacing != nullptr && fchown(temp.get(), replacing->st_uid, replacing->st_gid) != 0)
    return fail(errno == EPERM);
  if (!writeAll(temp.get(), bytes)) return fail();
  if (rules.tempWritten) rules.tempWritten(resolvedPath(temp.get()).value_or(prepared.tempName));
  const mode_t mode =
      replacing != nullptr ? replacing->st_mode & 07777 : rules.newFileMode.value_or(createMode());
  if (fchmod(temp.get(), mode) != 0) return fail();
  if (rules.durable && fsync(temp.get()) != 0) return fail();
  if (!temp.close()) return fail();
  return prepared;
}

// The old file's bytes are replaced where they are: the new ones are written over them in one
// go, and only then is the file cut to their length. A failure puts the old bytes back.
WriteResult writeInPlace(int fd, const struct stat& old, std::span<const uint8_t> bytes,
                         const WriteRules& rules) {
  std::string before(bytes.size(), '\0');
  ssize_t kept = pread(fd, before.data(), before.size(), 0);
  if (kept < 0) kept = 0;  // a file the user may write but not read: nothing to put back
  before.resize(std::size_t(kept));
  if (!writeAllAt(fd, bytes)) {
    const int error = errno;
    const auto oldBytes = std::span(reinterpret_cast<const uint8_t*>(before.data()), before.size());
    const bool restored = std::size_t(kept) == std::min(bytes.size(), std::size_t(old.st_size)) &&
                          writeAllAt(fd, oldBytes) && ftruncate(fd, old.st_size) == 0;
    return {error, !restored};
  }
  if (rules.durable && fdatasync(fd) != 0) return {errno, false};
  if (old.st_size > off_t(bytes.size()) && ftruncate(fd, off_t(bytes.size())) != 0)
    return {errno, false};  // the new bytes are whole; the old tail behind them is not read
  if (rules.durable && fsync(fd) != 0) return {errno, false};
  return {};
}

// The file of an O_PATH descriptor, opened again to be written: read and written where the user
// may read it too, so that a failed write can put the old bytes back.
int openForWriting(int target) {
  const std::string path = descriptorPath(target);
  const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd >= 0 || errno != EACCES) return fd;
  return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// A new file at path, as a plain create would make it, but only once its bytes are whole, and
// never in the place of a file that came meanwhile.
WriteResult createFile(const std::string& path, std::span<const uint8_t> bytes,
                       const WriteRules& rules) {
  const Place place = placeOf(path);
  const Descriptor folder(open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return {errno, false};
  const Prepared prepared = prepareTemp(folder.get(), place.name, bytes, nullptr, rules);
  if (prepared.error != fileDone) return {prepared.error, false};
  const char* temp = prepared.tempName.c_str();
#ifdef RENAME_NOREPLACE
  if (renameat2(folder.get(), temp, folder.get(), place.name.c_str(), RENAME_NOREPLACE) == 0)
    return {};
  int error = errno;
  if (error == EINVAL || error == ENOSYS) {
    // A file system without the flag: a link fails as well on a name that is taken.
    error = linkat(folder.get(), temp, folder.get(), place.name.c_str(), 0) == 0 ? 0 : errno;
  }
#else
  // A C library without renameat2 (WebAssembly's): a link fails as well on a name that is taken.
  const int error =
      linkat(folder.get(), temp, folder.get(), place.name.c_str(), 0) == 0 ? 0 : errno;
#endif
  unlinkat(folder.get(), temp, 0);  // the temporary name, after a link or a failure
  return {error, false};
}

}  // namespace

unsigned createMode() {
  // The mask is read from /proc where it can be: umask() reads it only by setting it, for every
  // thread at once.
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    std::optional<unsigned> mask;
    char line[256];
    while (!mask && std::fgets(line, sizeof line, status) != nullptr)
      if (std::strncmp(line, "Umask:", 6) == 0) mask = unsigned(std::strtoul(line + 6, nullptr, 8));
    std::fclose(status);
    if (mask) return 0666 & ~*mask;
  }
  const mode_t mask = umask(022);
  umask(mask);
  return 0666 & ~mask;
}

WriteResult writeFile(const std::string& path, std::span<const uint8_t> bytes,
                      const WriteRules& rules) {
  if (!fitsSizeLimit(bytes.size())) return {EFBIG, false};
  // The file the kernel reaches through path, as it lets this user follow links.
  const Descriptor target(open(path.c_str(), O_PATH | O_CLOEXEC));
  if (!target.valid()) {
    if (errno != ENOENT) return {errno, false};
    struct stat link {};
    if (lstat(path.c_str(), &link) == 0) return {S_ISLNK(link.st_mode) ? ENOENT : EEXIST, false};
    return createFile(path, bytes, rules);
  }
  struct stat old {};
  if (fstat(target.get(), &old) != 0) return {errno, false};
  if (const FileError error = typeError(old)) return {error, false};
  if (!rules.mayReplace) return {EEXIST, false};
  // The kernel decides whether the user may write it, as it would for a plain save.
  const Descriptor writable(openForWriting(target.get()));
  if (!writable.valid()) return {errno, false};
  const std::optional<std::string> resolved = resolvedPath(target.get());
  if (!resolved) return {ENAMETOOLONG, false};
  const Place place = placeOf(*resolved);
  const Descriptor folder(open(place.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return {errno, false};

  // A file with other names is one file under all of them: each must see the new bytes.
  if (old.st_nlink > 1) return writeInPlace(writable.get(), old, bytes, rules);
  const Prepared prepared = prepareTemp(folder.get(), place.name, bytes, &old, rules);
  if (prepared.ownerRefused || prepared.folderRefused)
    return writeInPlace(writable.get(), old, bytes, rules);
  if (prepared.error != fileDone) return {prepared.error, false};
  const char* temp = prepared.tempName.c_str();
  // The replacement goes where the file the kernel resolved still is, or nowhere.
  struct stat now {};
  if (fstatat(folder.get(), place.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 ||
      now.st_dev != old.st_dev || now.st_ino != old.st_ino) {
    unlinkat(folder.get(), temp, 0);
    return {fileChanged, false};
  }
  if (renameat(folder.get(), temp, folder.get(), place.name.c_str()) != 0) {
    const int error = errno;
    unlinkat(folder.get(), temp, 0);
    return {error, false};
  }
  return {};
}

FileError readFile(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  // Without blocking: a FIFO opened for reading would wait for a writer that never comes.
  const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd.valid()) return errno;
  struct stat info {};
  if (fstat(fd.get(), &info) != 0) return errno;
  if (const FileError error = typeError(info)) return error;
  char chunk[4096];
  while (bytes.size() < limit) {
    const ssize_t got = read(fd.get(), chunk, std::min(sizeof chunk, limit - bytes.size()));
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    bytes.append(chunk, std::size_t(got));
  }
  return fileDone;
}

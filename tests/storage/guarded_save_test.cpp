// Guarded saves: temporary names and modes, kept owners, links, long names, odd targets, a full
// file system and saves killed halfway. Other users' files are in other_user_test.cpp.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <random>
#include <set>
#include <thread>

#include "tests/storage/io_fixture.h"

namespace {

using IoGuardedSave = IoUnit;

// Every temporary file the saves write, with its mode once the game is in it.
struct TempFileLog {
  std::vector<std::string> paths;
  std::vector<mode_t> modes;
  TempFileLog() {
    puzzleFiles.tempFileWritten = [this](const std::string& path) {
      paths.push_back(path);
      modes.push_back(modeOf(path));
    };
  }
  TempFileLog(const TempFileLog&) = delete;
  ~TempFileLog() { puzzleFiles.tempFileWritten = nullptr; }
};

mode_t currentUmask() {
  const mode_t mask = umask(022);
  umask(mask);
  return mask;
}

// Every lead byte is followed by as many continuation bytes as it announces.
bool isWholeUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = uint8_t(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
    if (lead >= 0x80 && lead >> 6 == 2) return false;
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if (uint8_t(text[i + k]) >> 6 != 2) return false;
    i += length;
  }
  return true;
}

// Regular files anywhere below a folder, links not followed, as paths relative to it.
std::set<std::string> regularFilesBelow(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (fs::is_regular_file(entry.symlink_status()))
      files.insert(fs::relative(entry.path(), folder).string());
  return files;
}

// ---- Temporary files ----

TEST_F(IoGuardedSave, LeftoverTemporaryFilesNeverBlockASaveAndNewNamesAreUnpredictable) {
  // What killed saves, or another user, could leave: every name older saves tried, and more.
  std::vector<std::string> leftovers;
  for (int i = 0; i < 150; ++i) {
    leftovers.push_back(".BIN_x." + std::to_string(i) + ".tmp");
    writeBytes(folder / leftovers.back(), {1, 2, 3});
  }
  TempFileLog log;
  for (int i = 0; i < 20; ++i) {
    fillSampleGame(uint8_t(4 + 2 * (i % 6)));
    ASSERT_EQ(saveAs("x"), foDone) << i;
    EXPECT_EQ(readBytes(folder / "BIN_x"), puzzleFiles.fileBytes());
  }

  ASSERT_EQ(log.paths.size(), 20u);
  std::set<std::string> names;
  bool allNumbers = true;
  for (const std::string& path : log.paths) {
    const std::string name = fs::path(path).filename();
    names.insert(name);
    EXPECT_EQ(fs::path(path).parent_path(), folder);
    ASSERT_TRUE(name.starts_with(".BIN_x.") && name.ends_with(".tmp")) << name;
    const std::string middle = name.substr(7, name.size() - 11);
    allNumbers =
        allNumbers && std::ranges::all_of(middle, [](char c) { return c >= '0' && c <= '9'; });
  }
  EXPECT_EQ(names.size(), 20u) << "a name came back";
  EXPECT_FALSE(allNumbers) << "the names are a counter";

  std::vector<std::string> expected = leftovers;
  expected.push_back("BIN_x");
  std::ranges::sort(expected);
  EXPECT_EQ(folderEntries(), expected);  // the leftovers are another save's business
  for (const std::string& name : leftovers) EXPECT_EQ(readBytes(folder / name), (Bytes{1, 2, 3}));
}

struct ModeCase {
  const char* name;
  std::optional<mode_t> oldMode;  // nothing: a new file
  mode_t mask;                    // the umask while saving
  mode_t saved;
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

class SavedMode : public IoUnit, public testing::WithParamInterface<ModeCase> {};

TEST_P(SavedMode, TemporaryFileIsPrivateAndTheSavedFileGetsItsMode) {
  const ModeCase& c = GetParam();
  const fs::path path = folder / "BIN_m";
  ino_t oldInode = 0;
  if (c.oldMode) {
    writeBytes(path, sampleBytes(4));
    ASSERT_EQ(chmod(path.c_str(), *c.oldMode), 0);
    oldInode = statOf(path).st_ino;
  }
  TempFileLog log;
  fillSampleGame(8);
  const mode_t mask = umask(c.mask);
  const uint8_t outcome = saveAs("m");
  umask(mask);

  ASSERT_EQ(outcome, foDone);
  EXPECT_EQ(log.modes, std::vector<mode_t>{0600});
  EXPECT_EQ(modeOf(path), c.saved);
  EXPECT_EQ(readBytes(path), puzzleFiles.fileBytes());
  if (c.oldMode) {
    EXPECT_NE(statOf(path).st_ino, oldInode) << "written in place";
  }
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"BIN_m"});
}

INSTANTIATE_TEST_SUITE_P(
    IoGuardedSave, SavedMode,
    testing::Values(ModeCase{"Private", 0600, 022, 0600}, ModeCase{"GroupReads", 0640, 022, 0640},
                    ModeCase{"AllRead", 0644, 022, 0644},
                    ModeCase{"AllReadUnderAPrivateMask", 0644, 077, 0644},
                    ModeCase{"GroupWrites", 0664, 022, 0664},
                    ModeCase{"NewFile", std::nullopt, 022, 0644},
                    ModeCase{"NewFileUnderAPrivateMask", std::nullopt, 077, 0600},
                    ModeCase{"NewFileUnderAGroupMask", std::nullopt, 002, 0664}),
    [](const auto& info) { return info.param.name; });

// Root may give a file away, so here every replaced file can keep its owner; a user who cannot
// is in other_user_test.cpp.
TEST_F(IoGuardedSave, ReplacedFileKeepsItsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const passwd* nobody = getpwnam("nobody");
  const group* nogroup = getgrnam("nogroup");
  ASSERT_TRUE(nobody != nullptr && nogroup != nullptr);
  const struct {
    uid_t owner;
    gid_t group;
    mode_t mode;
  } cases[] = {{nobody->pw_uid, nogroup->gr_gid, 0640},
               {0, nogroup->gr_gid, 0660},
               {nobody->pw_uid, 0, 0604}};
  const fs::path path = folder / "BIN_owned";
  for (const auto& c : cases) {
    writeBytes(path, sampleBytes(4));
    ASSERT_EQ(chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
    const ino_t oldInode = statOf(path).st_ino;
    fillSampleGame(12);
    ASSERT_EQ(saveAs("owned"), foDone);
    const struct stat saved = statOf(path);
    EXPECT_EQ(saved.st_uid, c.owner);
    EXPECT_EQ(saved.st_gid, c.group);
    EXPECT_EQ(saved.st_mode & 07777, c.mode);
    EXPECT_NE(saved.st_ino, oldInode) << "written in place";
    EXPECT_EQ(readBytes(path), puzzleFiles.fileBytes());
  }
}

// ---- Names and targets ----

TEST_F(IoGuardedSave, NamesAsLongAsTheSystemAllowsCanBeSaved) {
  // The cases are laid out for the usual 255 bytes.
  ASSERT_EQ(pathconf(folder.c_str(), _PC_NAME_MAX), NAME_MAX) << "names of another length here";
  std::string twoByteLetters;
  while (twoByteLetters.size() < NAME_MAX - 5) twoByteLetters += "\xC3\xA9";  // é
  const struct {
    const char* label;
    std::string typed;
    uint8_t outcome;
  } cases[] = {
      {"plain letters", std::string(NAME_MAX - 4, 'a'), foDone},
      // The temporary name's cut would fall inside a letter here.
      {"two-byte letters", twoByteLetters + "a", foDone},
      {"one byte too many", std::string(NAME_MAX - 3, 'a'), foFileError},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(folder);
    fs::create_directories(folder);
    TempFileLog log;
    fillSampleGame(6);
    const GameImage saved = currentGame();
    ASSERT_EQ(saveAs(c.typed), c.outcome);
    if (c.outcome != foDone) {
      EXPECT_EQ(folderEntries(), std::vector<std::string>{});
      continue;
    }
    const std::string file = "BIN_" + c.typed;
    ASSERT_EQ(file.size(), std::size_t(NAME_MAX));
    EXPECT_EQ(folderEntries(), std::vector<std::string>{file});
    ASSERT_EQ(log.paths.size(), 1u);
    const std::string tempName = fs::path(log.paths[0]).filename();
    EXPECT_LE(tempName.size(), std::size_t(NAME_MAX));
    EXPECT_TRUE(tempName.starts_with(".BIN_")) << tempName;
    EXPECT_TRUE(isWholeUtf8(tempName));
    fillSampleGame(4);
    ASSERT_EQ(open(folder / file), foDone);
    EXPECT_EQ(currentGame(), saved);
  }
}

struct LinkCase {
  const char* name;
  // Links made before the save: their name in the folder and their text, where a text starting
  // with '/' is taken from the folder. The first is the name saved.
  std::vector<std::pair<std::string, std::string>> links;
  const char* target;  // the file at the links' end; nullptr for a loop
  bool targetExists;
  bool answerOk;
  uint8_t outcome;
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class SaveThroughLink : public IoUnit, public testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughLink, AsksFirstThenWritesTheFileAtItsEndAndLeavesTheLinks) {
  const LinkCase& c = GetParam();
  fs::create_directory(folder / "other");
  fs::create_directory(folder / "sub");
  const Bytes old = sampleBytes(4);
  const fs::path target = c.target ? folder / c.target : fs::path();
  if (c.targetExists) {
    writeBytes(target, old);
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  }
  auto linkText = [&](const std::string& text) {
    return text.starts_with('/') ? folder.string() + text : text;
  };
  for (const auto& [name, text] : c.links) fs::create_symlink(linkText(text), folder / name);

  TempFileLog log;
  fillSampleGame(10);
  dialogs.okToOverwrite = c.answerOk;
  const std::string saved = c.links.front().first;
  EXPECT_EQ(saveAs(saved), c.outcome);

  EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"save", "overwrite?"}));
  for (const auto& [name, text] : c.links) {
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / name))) << name;
    EXPECT_EQ(fs::read_symlink(folder / name), linkText(text)) << name;
  }
  EXPECT_EQ(puzzleFiles.savePath, (folder / saved).string());  // the link's name, as chosen
  if (c.outcome != foCancelled) {
    EXPECT_EQ(puzzleFiles.puzzleName, "l");
  }
  std::set<std::string> files;
  if (c.targetExists || c.outcome == foDone) files.insert(c.target);
  EXPECT_EQ(regularFilesBelow(folder), files);  // and no temporary file
  if (c.outcome == foDone) {
    EXPECT_EQ(readBytes(target), puzzleFiles.fileBytes());
    EXPECT_EQ(modeOf(target), c.targetExists ? 0640 : 0666 & ~currentUmask());
    ASSERT_EQ(log.paths.size(), 1u);
    EXPECT_TRUE(fs::equivalent(fs::path(log.paths[0]).parent_path(), target.parent_path()));
  } else if (c.targetExists) {
    EXPECT_EQ(readBytes(target), old);
  }
}

INSTANTIATE_TEST_SUITE_P(
    IoGuardedSave, SaveThroughLink,
    testing::Values(
        LinkCase{"ToAFileBeside", {{"BIN_l", "BIN_t"}}, "BIN_t", true, true, foDone},
        LinkCase{"ToAFileElsewhere", {{"BIN_l", "other/BIN_t"}}, "other/BIN_t", true, true, foDone},
        LinkCase{"AbsoluteToAFileElsewhere",
                 {{"BIN_l", "/other/BIN_t"}},
                 "other/BIN_t",
                 true,
                 true,
                 foDone},
        LinkCase{"UpFromASubfolder", {{"sub/BIN_l", "../BIN_t"}}, "BIN_t", true, true, foDone},
        LinkCase{"ThroughTwoLinks",
                 {{"BIN_l", "sub/BIN_m"}, {"sub/BIN_m", "../other/BIN_t"}},
                 "other/BIN_t",
                 true,
                 true,
                 foDone},
        // A dangling link is not followed to make a file: another user may have laid it.
        LinkCase{"ToAFileNotThereYetMakesNone",
                 {{"BIN_l", "other/BIN_new"}},
                 "other/BIN_new",
                 false,
                 true,
                 foFileError},
        LinkCase{"ToAFileNotThereYetAnsweredCancel",
                 {{"BIN_l", "other/BIN_new"}},
                 "other/BIN_new",
                 false,
                 false,
                 foCancelled},
        LinkCase{"ToAFileAnsweredCancel", {{"BIN_l", "BIN_t"}}, "BIN_t", true, false, foCancelled},
        LinkCase{"IntoAMissingFolder",
                 {{"BIN_l", "nowhere/BIN_t"}},
                 "nowhere/BIN_t",
                 false,
                 true,
                 foFileError},
        LinkCase{"InALoop",
                 {{"BIN_l", "BIN_m"}, {"BIN_m", "BIN_l"}},
                 nullptr,
                 false,
                 true,
                 foFileError}),
    [](const auto& info) { return info.param.name; });

// The kernel's protection of links in shared sticky folders, on while it lives.
class LinkProtection {
 public:
  LinkProtection() {
    std::ifstream(path_) >> before_;
    std::ofstream(path_) << "1\n";
    std::string now;
    std::ifstream(path_) >> now;
    on_ = now == "1";
  }
  ~LinkProtection() {
    if (!before_.empty()) std::ofstream(path_) << before_ << "\n";
  }
  LinkProtection(const LinkProtection&) = delete;
  LinkProtection& operator=(const LinkProtection&) = delete;
  bool on() const { return on_; }

 private:
  static constexpr const char* path_ = "/proc/sys/fs/protected_symlinks";
  std::string before_;
  bool on_ = false;
};

// Root follows another user's link in a shared sticky folder no more than anyone: the kernel
// refuses it, and so does a save, where it would replace a file only root may read.
TEST_F(IoGuardedSave, RootDoesNotSaveThroughAnotherUsersLinkInASharedFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "laying another user's link needs root";
  const LinkProtection protection;
  if (!protection.on()) GTEST_SKIP() << "cannot turn the kernel's link protection on here";
  const passwd* daemon = getpwnam("daemon");
  ASSERT_NE(daemon, nullptr);
  fs::create_directory(folder / "shared");
  ASSERT_EQ(chmod((folder / "shared").c_str(), 01777), 0);
  const fs::path secret = folder / "BIN_secret";
  writeBytes(secret, sampleBytes(4));
  ASSERT_EQ(chmod(secret.c_str(), 0640), 0);
  const fs::path link = folder / "shared" / "BIN_trap";
  fs::create_symlink(secret, link);
  ASSERT_EQ(lchown(link.c_str(), daemon->pw_uid, daemon->pw_gid), 0);

  fillSampleGame(10);
  dialogs.paths.push_back(link.string());
  EXPECT_EQ(saveNow(game, dialogs), foFileError);
  EXPECT_EQ(readBytes(secret), sampleBytes(4));
  EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(IoGuardedSave, OnlyARegularFileIsReplaced) {
  fs::create_directory(folder / "BIN_folder");
  ASSERT_EQ(mkfifo((folder / "BIN_pipe").c_str(), 0644), 0);
  fillSampleGame(6);
  for (const char* name : {"folder", "pipe"}) {
    dialogs.asked.clear();
    EXPECT_EQ(saveAs(name), foFileError) << name;
    EXPECT_EQ(dialogs.asked, (std::vector<std::string>{"save", "overwrite?"}));
  }
  EXPECT_TRUE(fs::is_directory(folder / "BIN_folder"));
  EXPECT_TRUE(fs::is_empty(folder / "BIN_folder"));
  EXPECT_TRUE(fs::is_fifo(folder / "BIN_pipe"));
  EXPECT_EQ(folderEntries(), (std::vector<std::string>{"BIN_folder", "BIN_pipe"}));
}

// A FIFO named like a puzzle file would keep an open waiting for a writer forever: it is refused
// at once, as every file that is not a regular one.
TEST_F(IoGuardedSave, OpeningAFifoIsRefusedWithoutWaitingForAWriter) {
  const fs::path pipe = folder / "BIN_pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  fillSampleGame(6);
  const GameImage before = currentGame();
  auto opened = std::async(std::launch::async, [&] { return open(pipe); });
  const bool answered = opened.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  if (!answered) {
    // Lets the waiting open go, so that the test can end.
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) close(writer);
  }
  ASSERT_TRUE(answered) << "the open waits for a writer";
  EXPECT_EQ(opened.get(), foFileError);
  EXPECT_EQ(currentGame(), before);
}

// What killed saves of this name left goes with the next save of the name: only the user's own
// files of the temporary name's form, and only when no save can still be writing them.
TEST_F(IoGuardedSave, StaleTemporaryFilesOfTheNameGoWithItsNextSave) {
  const auto makeFile = [this](const std::string& name, std::chrono::minutes age) {
    writeBytes(folder / name, {1, 2, 3});
    const auto when = std::chrono::system_clock::now() - age;
    const timespec times[2] = {{std::chrono::system_clock::to_time_t(when), 0},
                               {std::chrono::system_clock::to_time_t(when), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / name).c_str(), times, 0), 0);
  };
  const std::vector<std::string> stale = {".BIN_x.AbCd3f.tmp", ".BIN_x.000000.tmp"};
  std::vector<std::string> kept = {
      ".BIN_x.GhIjKl.tmp",  // fresh: a save may be writing it now
      ".BIN_x.Ab.tmp",      // not of the form
      ".BIN_x.AbCd-f.tmp",  // not of the form
      ".BIN_y.MnOpQr.tmp",  // another name's
      "BIN_x.StUvWx.tmp",   // not hidden
  };
  for (const std::string& name : stale) makeFile(name, std::chrono::minutes(2));
  makeFile(kept[0], std::chrono::minutes(0));
  for (std::size_t k = 1; k < kept.size(); ++k) makeFile(kept[k], std::chrono::minutes(2));
  if (geteuid() == 0) {
    // Another user's, however old: not ours to remove.
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    kept.push_back(".BIN_x.QrStUv.tmp");
    makeFile(kept.back(), std::chrono::minutes(2));
    ASSERT_EQ(chown((folder / kept.back()).c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  fillSampleGame(8);
  ASSERT_EQ(saveAs("x"), foDone);
  kept.push_back("BIN_x");
  std::ranges::sort(kept);
  EXPECT_EQ(folderEntries(), kept);
}

// A file with two names is one file: a save under either name shows under both.
TEST_F(IoGuardedSave, AFileWithAnotherNameIsWrittenInPlaceForBoth) {
  fillSampleGame(4);
  ASSERT_EQ(saveAs("a"), foDone);
  fs::create_hard_link(folder / "BIN_a", folder / "BIN_b");
  const ino_t inode = statOf(folder / "BIN_a").st_ino;
  for (const uint8_t n : {uint8_t{14}, uint8_t{6}}) {  // longer, then shorter than before
    fillSampleGame(n);
    ASSERT_EQ(saveAs("a"), foDone);
    for (const char* name : {"BIN_a", "BIN_b"}) {
      EXPECT_EQ(readBytes(folder / name), puzzleFiles.fileBytes()) << name;
      EXPECT_EQ(statOf(folder / name).st_ino, inode) << name;
    }
  }
  EXPECT_EQ(folderEntries(), (std::vector<std::string>{"BIN_a", "BIN_b"}));
}

// ---- Failures and kills ----

// A file system with no room left: the failed write must not cost the file that was there. (The
// file size limit in FailedWriteLeavesTheOldFileIntact shows the same without root.)
TEST_F(IoGuardedSave, FullFileSystemFailsTheSaveAndKeepsTheOldFile) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
  const fs::path disk = folder / "disk";
  fs::create_directory(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k,mode=0755") != 0)
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  struct Unmount {
    fs::path at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{disk};
  auto saveOnDisk = [&] {
    dialogs.paths.push_back((disk / "keep").string());
    return saveNow(game, dialogs);
  };
  fillSampleGame(4);
  ASSERT_EQ(saveOnDisk(), foDone);
  const Bytes old = readBytes(disk / "BIN_keep");
  const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(filler, 0);
  const std::vector<char> block(4096, 'f');
  while (write(filler, block.data(), block.size()) > 0) {
  }
  EXPECT_EQ(errno, ENOSPC);
  close(filler);

  fillSampleGame(14);
  EXPECT_EQ(saveOnDisk(), foFileError);
  EXPECT_EQ(readBytes(disk / "BIN_keep"), old);
  EXPECT_EQ(entriesOf(disk), (std::vector<std::string>{"BIN_keep", "filler"}));

  fs::remove(disk / "filler");  // with room again the same save goes through
  EXPECT_EQ(saveOnDisk(), foDone);
  EXPECT_EQ(readBytes(disk / "BIN_keep"), puzzleFiles.fileBytes());
}

// A child saves two games in turn until it is killed, 500 times at random moments, on either
// path a save takes: replacing the file, or, for a file with a second name, writing it in place.
// The file always opens as one of the two games whole (written in place, a shorter game may be
// followed by the end of the longer one, which is not read), what a kill leaves is readable by
// nobody else, and a save afterwards still goes through.
class KilledSave : public IoUnit, public testing::WithParamInterface<bool> {};

TEST_P(KilledSave, LeavesOneGameWholeAndTheNextSaveWorks) {
  using namespace std::chrono;
  const bool inPlace = GetParam();
  const fs::path path = folder / "BIN_kill";
  writeBytes(path, sampleBytes(4));
  const GameImage small = currentGame();
  sampleBytes(14);
  const GameImage large = currentGame();
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  if (inPlace) fs::create_hard_link(path, folder / "BIN_second");
  const ino_t inode = statOf(path).st_ino;

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds; a save takes about that
  const auto deadline = steady_clock::now() + seconds(60);
  int kills = 0;
  for (; kills < 500 && steady_clock::now() < deadline; ++kills) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      const bool told = write(ready[1], "r", 1) == 1;
      for (int i = 0; told && i < 100000; ++i) {  // bounded, should the parent be gone
        fillSampleGame(i % 2 == 0 ? 14 : 4);
        puzzleFiles.packBoard(game);
        puzzleFiles.writeGameFile(path.string());
      }
      _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    std::this_thread::sleep_for(microseconds(pause(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started);

    ASSERT_EQ(open(path), foDone) << "kill " << kills << ": " << readBytes(path).size() << " bytes";
    const GameImage now = currentGame();
    ASSERT_TRUE(now == small || now == large) << "kill " << kills;
    ASSERT_EQ(modeOf(path), 0600);
    if (inPlace) {
      ASSERT_EQ(statOf(path).st_ino, inode);
      ASSERT_EQ(readBytes(folder / "BIN_second"), readBytes(path));
    }
    for (const std::string& name : folderEntries())
      ASSERT_EQ(modeOf(folder / name) & 077, 0) << name;
  }
  EXPECT_EQ(kills, 500) << "the time ran out first";
  RecordProperty("kills", kills);
  RecordProperty("leftovers", int(folderEntries().size()) - (inPlace ? 2 : 1));

  fillSampleGame(10);
  ASSERT_EQ(saveAs("kill"), foDone);
  EXPECT_EQ(readBytes(path), puzzleFiles.fileBytes());
  EXPECT_EQ(modeOf(path), 0600);
}

INSTANTIATE_TEST_SUITE_P(IoGuardedSave, KilledSave, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InPlace" : "Replacing"; });

}  // namespace

// Saves into other users' files and folders. Root lays out a folder for every case, then the
// tests run there as the user nobody, who owns some of the files and may write only some:
//   storage_user_tests --prepare DIR   as root: makes DIR with the cases' folders and files, and
//                                      turns the kernel's protection of shared links on
//   storage_user_tests --dir DIR       as nobody: saves into them (GoogleTest options allowed)
//   storage_user_tests --cleanup DIR   as root: puts that setting back and removes DIR
// Root bypasses the permission checks, so these cases only show as another user.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "tests/storage/io_fixture.h"

namespace {

// What a save leaves of the file.
enum class Result {
  kept,            // untouched: the old game, the same file
  writtenInPlace,  // the new game in the same file
  replaced,        // the new game in a new file with the old one's owner, group and mode
  created,         // a new file, as a plain create makes it
  absent,          // no file, before or after
};

struct OtherUserCase {
  const char* name;
  const char* folderOwner;  // "user:group"
  mode_t folderMode;
  const char* fileOwner;  // nullptr: no file before the save
  mode_t fileMode;
  uint8_t outcome;
  Result result;
  bool sizeLimited = false;  // saved under a file size limit below the game's size
  friend void PrintTo(const OtherUserCase& c, std::ostream* os) { *os << c.name; }
};

// nobody's primary group is nogroup; --clear-groups leaves it no other.
const OtherUserCase otherUserCases[] = {
    // A shared folder lets a rename replace any file in it: a read-only one must stay as it is.
    {"ReadOnlyFileOfAnotherUserInAGroupFolder", "root:nogroup", 0775, "root:root", 0644,
     foFileError, Result::kept},
    {"OwnReadOnlyFile", "nobody:nogroup", 0755, "nobody:nogroup", 0444, foFileError, Result::kept},
    {"WritableFileOfAnotherUserInAGroupFolder", "root:nogroup", 0775, "root:root", 0666, foDone,
     Result::writtenInPlace},
    {"WritableFileOfAnotherUserInAStickyFolder", "root:root", 01777, "root:root", 0666, foDone,
     Result::writtenInPlace},
    {"GroupWritableFileInAFolderTheUserMayNotWrite", "root:root", 0755, "root:nogroup", 0660,
     foDone, Result::writtenInPlace},
    {"OwnFileInAFolderTheUserMayNotWrite", "root:root", 0755, "nobody:nogroup", 0644, foDone,
     Result::writtenInPlace},
    {"OwnFileOfAGroupTheUserIsNotIn", "nobody:nogroup", 0755, "nobody:root", 0664, foDone,
     Result::writtenInPlace},
    {"OwnFileInAGroupFolder", "root:nogroup", 0775, "nobody:nogroup", 0640, foDone,
     Result::replaced},
    {"OwnPrivateFileInOwnFolder", "nobody:nogroup", 0700, "nobody:nogroup", 0600, foDone,
     Result::replaced},
    {"NewFileInAFolderTheUserMayNotWrite", "root:root", 0755, nullptr, 0, foFileError,
     Result::absent},
    {"NewFileInAGroupFolder", "root:nogroup", 0775, nullptr, 0, foDone, Result::created},
    // Written in place, the save must fail before it touches the file, not leave it empty.
    {"WritableFileOfAnotherUserUnderASizeLimit", "root:nogroup", 0775, "root:root", 0666,
     foFileError, Result::kept, true},
};

constexpr std::string_view gameName = "BIN_game";
constexpr uint8_t oldGameSize = 4;

fs::path fixtureFolder;  // DIR

struct Owner {
  uid_t user;
  gid_t group;
};

Owner ownerOf(std::string_view text) {
  const std::size_t colon = text.find(':');
  const passwd* user = getpwnam(std::string(text.substr(0, colon)).c_str());
  const group* group = getgrnam(std::string(text.substr(colon + 1)).c_str());
  if (user == nullptr || group == nullptr)
    throw std::runtime_error("no such owner: " + std::string(text));
  return {user->pw_uid, group->gr_gid};
}

void setOwnerAndMode(const fs::path& path, std::string_view owner, mode_t mode) {
  const Owner o = ownerOf(owner);
  if (chown(path.c_str(), o.user, o.group) != 0 || chmod(path.c_str(), mode) != 0)
    throw std::runtime_error("cannot set owner and mode of " + path.string());
}

// Links that another user (daemon) laid in a shared sticky folder, as anyone may in /tmp, to
// nobody's private file, and to a file not there yet in nobody's private folder.
constexpr std::string_view linkFolder = "shared";
constexpr std::string_view privateFolder = "private";
constexpr std::string_view victimName = "BIN_victim";
const std::pair<std::string_view, std::string_view> planted[] = {{"BIN_trap", "BIN_victim"},
                                                                 {"BIN_dangling", "BIN_new"}};
// Where prepare keeps the kernel's setting for following such links, to put it back.
constexpr std::string_view savedSetting = "protected_symlinks.before";
constexpr const char* protectedSymlinks = "/proc/sys/fs/protected_symlinks";

std::string readSetting() {
  std::ifstream in(protectedSymlinks);
  std::string value;
  in >> value;
  return value;
}

// As root: the shared folder and its links, and the kernel's protection on.
void prepareLinks(const fs::path& dir) {
  const fs::path shared = dir / linkFolder, mine = dir / privateFolder;
  fs::create_directory(shared);
  setOwnerAndMode(shared, "root:root", 01777);
  fs::create_directory(mine);
  writeBytes(mine / victimName, sampleBytes(oldGameSize));
  setOwnerAndMode(mine / victimName, "nobody:nogroup", 0600);
  setOwnerAndMode(mine, "nobody:nogroup", 0700);
  const Owner daemon = ownerOf("daemon:daemon");
  for (const auto& [link, target] : planted) {
    fs::create_symlink(mine / target, shared / link);
    if (lchown((shared / link).c_str(), daemon.user, daemon.group) != 0)
      throw std::runtime_error("cannot give the link to daemon");
  }
  std::ofstream(dir / savedSetting) << readSetting() << "\n";
  std::ofstream(protectedSymlinks) << "1\n";  // Debian's default; this machine may differ
}

// As root: the kernel's setting as it was, and DIR gone.
void cleanUp(const fs::path& dir) {
  std::ifstream saved(dir / savedSetting);
  std::string value;
  if (saved >> value) std::ofstream(protectedSymlinks) << value << "\n";
  fs::remove_all(dir);
}

// As root: DIR afresh, and in it a folder for every case with its file.
void prepare(const fs::path& dir) {
  fs::remove_all(dir);  // what an interrupted run left
  if (!fs::create_directory(dir)) throw std::runtime_error(dir.string() + " is in the way");
  setOwnerAndMode(dir, "root:root", 0755);
  const Bytes old = sampleBytes(oldGameSize);
  for (const OtherUserCase& c : otherUserCases) {
    const fs::path folder = dir / c.name;
    fs::create_directory(folder);
    if (c.fileOwner != nullptr) {
      writeBytes(folder / gameName, old);
      setOwnerAndMode(folder / gameName, c.fileOwner, c.fileMode);
    }
    setOwnerAndMode(folder, c.folderOwner, c.folderMode);
  }
  prepareLinks(dir);
}

class OtherUser : public testing::TestWithParam<OtherUserCase> {
 protected:
  void SetUp() override { puzzleFiles = TPuzzleFiles{}; }
  void TearDown() override { puzzleFiles = TPuzzleFiles{}; }
};

TEST_P(OtherUser, SaveReplacesOnlyWhatTheUserMayAndKeepsOwnerAndMode) {
  const OtherUserCase& c = GetParam();
  const fs::path folder = fixtureFolder / c.name;
  const fs::path path = folder / gameName;
  const bool existed = c.fileOwner != nullptr;
  struct stat before {};
  if (existed) before = statOf(path);
  const Bytes old = sampleBytes(oldGameSize);

  fillSampleGame(10);
  ScriptedDialogs dialogs;
  dialogs.paths.push_back(path.string());
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  if (c.sizeLimited) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails instead of ending us
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  const uint8_t outcome = saveNow(game, dialogs);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(outcome, c.outcome);
  EXPECT_EQ(dialogs.asked.size(), existed ? 2u : 1u);  // the overwrite question for a file

  // Nothing else in the folder: no temporary file stays.
  std::vector<std::string> files;
  if (c.result != Result::absent) files.emplace_back(gameName);
  EXPECT_EQ(entriesOf(folder), files);
  if (c.result == Result::absent) return;

  const struct stat after = statOf(path);
  EXPECT_EQ(readBytes(path), c.result == Result::kept ? old : puzzleFiles.fileBytes());
  if (c.result == Result::created) {
    const mode_t mask = umask(022);
    umask(mask);
    EXPECT_EQ(after.st_uid, geteuid());
    EXPECT_EQ(after.st_gid, getegid());
    EXPECT_EQ(after.st_mode & 07777, 0666 & ~mask);
    return;
  }
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode & 07777, c.fileMode);
  if (c.result == Result::replaced)
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place";
  else
    EXPECT_EQ(after.st_ino, before.st_ino) << "replaced";
}

INSTANTIATE_TEST_SUITE_P(IoOtherUser, OtherUser, testing::ValuesIn(otherUserCases),
                         [](const auto& info) { return info.param.name; });

// The kernel does not follow another user's link in a shared sticky folder for this user, and a
// save through it fails the same way instead of writing nobody's private file or making one.
TEST(IoOtherUserLinks, ASaveDoesNotFollowAnotherUsersLinkInASharedFolder) {
  if (readSetting() != "1") GTEST_SKIP() << "the kernel's link protection is off here";
  puzzleFiles = TPuzzleFiles{};
  const fs::path mine = fixtureFolder / privateFolder;
  const Bytes old = sampleBytes(oldGameSize);
  for (const auto& [link, target] : planted) {
    SCOPED_TRACE(std::string(link));
    fillSampleGame(10);
    ScriptedDialogs dialogs;
    dialogs.paths.push_back((fixtureFolder / linkFolder / link).string());
    EXPECT_EQ(saveNow(game, dialogs), foFileError);
    EXPECT_TRUE(fs::is_symlink(fixtureFolder / linkFolder / link));
  }
  EXPECT_EQ(readBytes(mine / victimName), old);
  EXPECT_EQ(entriesOf(mine), std::vector<std::string>{std::string(victimName)});
  EXPECT_EQ(entriesOf(fixtureFolder / linkFolder),
            (std::vector<std::string>{"BIN_dangling", "BIN_trap"}));
  puzzleFiles = TPuzzleFiles{};
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::string_view mode = argc == 3 ? argv[1] : "";
  if (mode == "--prepare") {
    if (geteuid() != 0) {
      std::cerr << "laying out other users' files needs root; skipped\n";
      return 77;
    }
    try {
      prepare(argv[2]);
    } catch (const std::exception& error) {
      std::cerr << error.what() << "\n";
      return 1;
    }
    return 0;
  }
  if (mode == "--cleanup") {
    cleanUp(argv[2]);
    return 0;
  }
  if (mode == "--dir") {
    if (geteuid() == 0) {
      std::cerr << "run as another user than root: root may write every file\n";
      return 1;
    }
    fixtureFolder = argv[2];
    return RUN_ALL_TESTS();
  }
  std::cerr << "usage: storage_user_tests --prepare DIR | --dir DIR [GoogleTest options] | "
               "--cleanup DIR\n";
  return 2;
}

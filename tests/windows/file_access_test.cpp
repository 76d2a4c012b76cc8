// file_access_test: saves and reads on Windows' file system, built by the windows preset and run
// under Wine: a save replaces whole or not at all, also when the program is ended halfway, and a
// game that a killed save left only in its temporary file comes back under its name; names in
// any letters; read-only files, folders, devices and files in use refused; nothing temporary
// left.
#include "storage/file_access.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "i18n/utf16.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view oldBytes = "the old content of the file";
constexpr std::string_view newBytes = "new";
// The arguments with which the test program is started again to be ended during a save: once
// the temporary file has its bytes, or there after the first step of a replace of two, which
// moves the old file to a backup as Windows' ReplaceFileW does, named as it names its own.
constexpr std::wstring_view endDuringSave = L"--end-during-save";
constexpr std::wstring_view endInsideReplace = L"--end-inside-replace";
constexpr std::string_view replaceBackup = "rf1A2B.tmp";
// The exit status of a program ended by the save's hook.
constexpr DWORD endedStatus = 9;

std::span<const uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// A folder of its own for each test, removed after it.
class FileAccess : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() /
        ("kwadrix-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    for (const auto& entry : fs::directory_iterator(folder_))
      fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    fs::remove_all(folder_);
  }

  // The program's UTF-8 name of a file in the folder.
  std::string path(std::string_view name) const { return nameOf(folder_ / pathOf(name)); }
  void write(std::string_view name, std::string_view bytes) const {
    std::ofstream(folder_ / pathOf(name), std::ios::binary) << bytes;
  }
  std::string read(std::string_view name) const {
    std::ifstream in(folder_ / pathOf(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The names in the folder, in UTF-8.
  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder_))
      found.insert(nameOf(entry.path().filename()));
    return found;
  }
  // The temporary files of saves of BIN_game.
  std::set<std::string> temps() const {
    std::set<std::string> found;
    for (const std::string& name : names())
      if (name.starts_with(".BIN_game.")) found.insert(name);
    return found;
  }
  // The file as last written that many seconds ago: how long a killed save's file has waited.
  void age(std::string_view name, int seconds) const {
    const HANDLE file = CreateFileW(utf16Of(path(name))->c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER time{.LowPart = now.dwLowDateTime, .HighPart = now.dwHighDateTime};
    time.QuadPart -= ULONGLONG(seconds) * 10'000'000ULL;
    const FILETIME then{.dwLowDateTime = time.LowPart, .dwHighDateTime = time.HighPart};
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &then));
    CloseHandle(file);
  }
  // Starts this program again to save bytes as name and be ended halfway, in the way how names
  // (one of the arguments above); its exit status.
  DWORD saveAndBeEnded(std::wstring_view how, std::string_view name, std::string_view bytes) const {
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    std::wstring command = L"\"" + program + L"\" " + std::wstring(how) + L" \"" +
                           *utf16Of(path(name)) + L"\" \"" + *utf16Of(bytes) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
      return 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
  }

  fs::path folder_;
};

TEST_F(FileAccess, ASaveReplacesTheFileAndLeavesNothingElse) {
  write("BIN_game", oldBytes);
  std::string seenTemp;
  WriteRules rules;
  rules.tempWritten = [&](const std::string& temp) { seenTemp = temp; };
  EXPECT_EQ(writeFile(path("BIN_game"), bytesOf(newBytes), rules).error, fileDone);
  EXPECT_EQ(read("BIN_game"), newBytes);
  EXPECT_EQ(names(), std::set<std::string>{"BIN_game"});
  EXPECT_TRUE(seenTemp.starts_with(path(".BIN_game."))) << seenTemp;
}

// The new file takes the place of the old one with what Windows keeps of a file beside its bytes:
// a hidden file stays hidden.
TEST_F(FileAccess, ASaveKeepsTheFilesAttributes) {
  write("BIN_game", oldBytes);
  const std::wstring game = *utf16Of(path("BIN_game"));
  ASSERT_TRUE(SetFileAttributesW(game.c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(writeFile(path("BIN_game"), bytesOf(newBytes)).error, fileDone);
  EXPECT_EQ(read("BIN_game"), newBytes);
  EXPECT_NE(GetFileAttributesW(game.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Names from the save box and the command line: Dutch, Greek, Japanese, beyond the BMP.
TEST_F(FileAccess, NamesInAnyLettersAreSavedAndReadBack) {
  for (const std::string name :
       {"BIN_pu\xC3\xABzel", "BIN_\xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82",
        "BIN_\xE6\x95\xB0\xE7\x8B\xAC", "BIN_\xF0\x9F\xA7\xA9"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(writeFile(path(name), bytesOf(newBytes)).error, fileDone);
    std::string bytes;
    EXPECT_EQ(readFile(path(name), 100, bytes), fileDone);
    EXPECT_EQ(bytes, newBytes);
    EXPECT_TRUE(names().contains(name));
    // Windows itself sees the name as typed.
    EXPECT_NE(GetFileAttributesW(utf16Of(path(name))->c_str()), INVALID_FILE_ATTRIBUTES);
  }
}

TEST_F(FileAccess, ARefusedSaveKeepsTheFile) {
  write("BIN_locked", oldBytes);
  fs::permissions(folder_ / "BIN_locked",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  ASSERT_NE(GetFileAttributesW(utf16Of(path("BIN_locked"))->c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(writeFile(path("BIN_locked"), bytesOf(newBytes)).error, EACCES);
  EXPECT_EQ(read("BIN_locked"), oldBytes);
  EXPECT_EQ(names(), std::set<std::string>{"BIN_locked"});
}

TEST_F(FileAccess, RefusesWhatIsNoFileToReplaceOrRead) {
  fs::create_directory(folder_ / "BIN_folder");
  write("BIN_taken", oldBytes);
  WriteRules onlyNew;
  onlyNew.mayReplace = false;
  std::string bytes;
  struct Case {
    const char* what;
    FileError error;
    FileError expected;
  } cases[] = {
      {"a save over a folder", writeFile(path("BIN_folder"), bytesOf(newBytes)).error, EISDIR},
      {"a new file's name taken", writeFile(path("BIN_taken"), bytesOf(newBytes), onlyNew).error,
       EEXIST},
      {"a save into a missing folder", writeFile(path("none/BIN_x"), bytesOf(newBytes)).error,
       ENOENT},
      {"reading a folder", readFile(path("BIN_folder"), 100, bytes), EISDIR},
      {"reading a missing file", readFile(path("BIN_none"), 100, bytes), ENOENT},
      {"reading a device", readFile("NUL", 100, bytes), notRegularFile},
      {"a save onto a device", writeFile("NUL", bytesOf(newBytes)).error, notRegularFile},
      {"a name that is no UTF-8", writeFile(nameOf(folder_) + "/BIN_\xFF", bytesOf(newBytes)).error,
       EINVAL},
  };
  for (const Case& c : cases) EXPECT_EQ(c.error, c.expected) << c.what;
  EXPECT_EQ(read("BIN_taken"), oldBytes);
  EXPECT_EQ(names(), (std::set<std::string>{"BIN_folder", "BIN_taken"}));
}

// The program ended once the new bytes are in the temporary file, before it takes the file's
// place: the file keeps its old bytes. A later save of the same name does not trip over the
// temporary file that was left.
TEST_F(FileAccess, ASaveEndedHalfwayLeavesTheOldFileWhole) {
  write("BIN_game", oldBytes);
  EXPECT_EQ(saveAndBeEnded(endDuringSave, "BIN_game", newBytes), endedStatus);
  EXPECT_EQ(read("BIN_game"), oldBytes);
  EXPECT_EQ(names().size(), 2u) << "the file and the temporary file the ended save left";

  EXPECT_EQ(writeFile(path("BIN_game"), bytesOf(newBytes)).error, fileDone);
  EXPECT_EQ(read("BIN_game"), newBytes);
}

// A save killed inside a replace of two steps leaves the name empty, the old game in the
// replace's backup and the newest only in the save's temporary file. A later save, once that
// file is as old as a killed save's, puts it back under the name rather than remove it, also when
// that save is killed halfway in its turn; it passes over a newer file that a save killed before
// its bytes left empty. Once the name holds a game again, the older temporary files go.
TEST_F(FileAccess, AGameLeftOnlyInATemporaryFileComesBackUnderItsName) {
  write("BIN_game", oldBytes);
  EXPECT_EQ(saveAndBeEnded(endInsideReplace, "BIN_game", "game 2"), endedStatus);
  ASSERT_FALSE(names().contains("BIN_game"));
  EXPECT_EQ(read(replaceBackup), oldBytes);
  ASSERT_EQ(temps().size(), 1u);
  const std::string second = *temps().begin();
  EXPECT_EQ(read(second), "game 2");
  write(".BIN_game.OLDER1.tmp", "game 1");
  write(".BIN_game.EMPTY1.tmp", "");
  age(".BIN_game.OLDER1.tmp", 300);
  age(second, 120);
  age(".BIN_game.EMPTY1.tmp", 90);

  EXPECT_EQ(saveAndBeEnded(endDuringSave, "BIN_game", "game 3"), endedStatus);
  EXPECT_EQ(read("BIN_game"), "game 2");
  ASSERT_EQ(temps().size(), 1u) << "only the temporary file of the save just ended";
  const std::string third = *temps().begin();
  EXPECT_EQ(read(third), "game 3");

  age(third, 120);
  EXPECT_EQ(writeFile(path("BIN_game"), bytesOf("game 4")).error, fileDone);
  EXPECT_EQ(read("BIN_game"), "game 4");
  EXPECT_EQ(names(), (std::set<std::string>{"BIN_game", std::string(replaceBackup)}));
}

// While another save's temporary file is young, that save may still be under way: with the name
// empty, nothing of it is moved or removed, and the save makes a new file.
TEST_F(FileAccess, AYoungTemporaryFileIsLeftToItsSave) {
  write(".BIN_game.OLDER1.tmp", "game 1");
  age(".BIN_game.OLDER1.tmp", 300);
  write(".BIN_game.YOUNG1.tmp", "game 2");
  EXPECT_EQ(writeFile(path("BIN_game"), bytesOf("game 3")).error, fileDone);
  EXPECT_EQ(read("BIN_game"), "game 3");
  EXPECT_EQ(temps(), (std::set<std::string>{".BIN_game.OLDER1.tmp", ".BIN_game.YOUNG1.tmp"}));
}

// A file that another program has open (another handle here, with the sharing of the table) is
// not replaced: the save says it is in use, the file keeps its bytes and nothing of the save
// stays beside it, where Windows' own replace leaves its rf*.tmp files. Reading it fails the same
// way where its holder shares no reading. Once it is closed, a save goes through.
TEST_F(FileAccess, AFileThatAnotherProgramHasOpenIsRefusedAsInUse) {
  const struct {
    const char* what;
    DWORD sharing;
    FileError reading;
  } cases[] = {
      {"sharing nothing", 0, fileInUse},
      {"sharing reading", FILE_SHARE_READ, fileDone},
      {"sharing reading and writing", FILE_SHARE_READ | FILE_SHARE_WRITE, fileDone},
      {"sharing everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, fileDone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("BIN_game", oldBytes);
    const HANDLE other = CreateFileW(utf16Of(path("BIN_game"))->c_str(), GENERIC_READ, c.sharing,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    EXPECT_EQ(writeFile(path("BIN_game"), bytesOf(newBytes)).error, fileInUse);
    EXPECT_EQ(names(), std::set<std::string>{"BIN_game"});
    std::string bytes;
    EXPECT_EQ(readFile(path("BIN_game"), 100, bytes), c.reading);
    CloseHandle(other);
    EXPECT_EQ(read("BIN_game"), oldBytes);
    EXPECT_EQ(names(), std::set<std::string>{"BIN_game"});
    EXPECT_EQ(writeFile(path("BIN_game"), bytesOf(newBytes)).error, fileDone);
    EXPECT_EQ(read("BIN_game"), newBytes);
  }
}

// Started again by the tests above: a save that ends the program once its bytes are written,
// after moving the old file away when how asks for a replace's first step.
int saveAndEnd(std::wstring_view how, const std::wstring& target, const std::string& bytes) {
  WriteRules rules;
  rules.tempWritten = [&](const std::string&) {
    if (how == endInsideReplace) {
      const fs::path backup = fs::path(target).parent_path() / pathOf(replaceBackup);
      MoveFileExW(target.c_str(), backup.c_str(), MOVEFILE_WRITE_THROUGH);
    }
    TerminateProcess(GetCurrentProcess(), endedStatus);
  };
  writeFile(utf8Of(target), bytesOf(bytes), rules);
  return 1;  // not reached: the hook ends the program
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count == 4 && (words[1] == endDuringSave || words[1] == endInsideReplace))
    return saveAndEnd(words[1], words[2], utf8Of(words[3]));
  LocalFree(words);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

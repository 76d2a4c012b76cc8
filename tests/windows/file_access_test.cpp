// file_access_test: saves and reads on Windows' file system, built by the windows preset and run
// under Wine: a save replaces whole or not at all, also when the program is ended halfway;
// names in any letters; read-only files, folders and devices refused; nothing temporary left.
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
// The argument with which the test program is started again to be ended during a save.
constexpr std::wstring_view endDuringSave = L"--end-during-save";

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
  std::wstring program(MAX_PATH, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
  std::wstring command = L"\"" + program + L"\" " + std::wstring(endDuringSave) + L" \"" +
                         *utf16Of(path("BIN_game")) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EXPECT_EQ(status, 9u) << "ended by the save's hook";
  EXPECT_EQ(read("BIN_game"), oldBytes);
  EXPECT_EQ(names().size(), 2u) << "the file and the temporary file the ended save left";

  EXPECT_EQ(writeFile(path("BIN_game"), bytesOf(newBytes)).error, fileDone);
  EXPECT_EQ(read("BIN_game"), newBytes);
}

// Started again by the test above: a save that ends the program once its bytes are written.
int saveAndEnd(const std::wstring& target) {
  WriteRules rules;
  rules.tempWritten = [](const std::string&) { TerminateProcess(GetCurrentProcess(), 9); };
  writeFile(utf8Of(target), bytesOf(newBytes), rules);
  return 1;  // not reached: the hook ends the program
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count == 3 && words[1] == endDuringSave) return saveAndEnd(words[2]);
  LocalFree(words);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

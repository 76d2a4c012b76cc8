// window_errors_test: a save or an open in the Windows window that cannot write or read its file
// shows the message line's text and a box that names the file and gives Windows' reason, and
// leaves every file as it was: a read-only file, a file another program holds open, a drive
// that is full, a folder and a file that is not there; and kwadrix.exe started on a file that is
// not there shows that box too. The full drive is a small file system that the test's CTest entry
// mounts and fills, named by KWADRIX_FULL_DRIVE; the program is KWADRIX_PROGRAM.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "frontends/win32/win32_window.h"
#include "i18n/utf16.h"
#include "storage/file_access.h"
#include "tests/scenario/answered_window.h"
#include "tests/windows/window/dialog_reader.h"
#include "ui/door.h"

namespace {

class Window : public AnsweredWindow<Win32Window> {
 public:
  Window() : AnsweredWindow(GetModuleHandleW(nullptr)) {}
};

std::wstring wide(const std::string& text) { return utf16Of(text).value_or(L""); }

std::string folderOfTheTest() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::string folder =
      utf8Of(temp) + "kwadrix-errors-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryW(wide(folder).c_str(), nullptr);
  return folder + "\\";
}

std::string contentOf(const std::string& path) {
  std::ifstream in(std::filesystem::path(wide(path)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Errors : testing::Test {
  Window window;
  std::string folder = folderOfTheTest();
  Errors() {
    window.setClipboardText("11..\n....\n....\n....\n");
    chooseMenuItem(window.form(), TMenuItem::Paste);  // a game in Play mode, to save
  }
  // A save under the name, answered OK where the name is taken.
  void save(const std::string& path) {
    window.answers.dialogAnswers.push_back(path);
    window.answers.confirmAnswers.push_back(true);
    mouseUpControl(window.form(), "saveBtn");
  }
  void open(const std::string& path) {
    window.answers.dialogAnswers.push_back(path);
    mouseUpControl(window.form(), "openBtn");
  }
  void expectBox(const std::string& file, FileError why) {
    ASSERT_EQ(window.warnings.size(), 1u);
    const std::string& box = window.warnings.front();
    EXPECT_NE(box.find(file), std::string::npos) << box;
    EXPECT_NE(box.find(fileErrorText(why)), std::string::npos) << box;
  }
};

TEST_F(Errors, AReadOnlyFileIsNotReplaced) {
  const std::string path = folder + "BIN_kept";
  std::ofstream(std::filesystem::path(wide(path)), std::ios::binary) << "old bytes";
  SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_READONLY);
  save(folder + "kept");
  EXPECT_EQ(window.form().msglabel.Caption(), "Schrijffout.");
  expectBox(path, EACCES);
  EXPECT_EQ(contentOf(path), "old bytes");
  SetFileAttributesW(wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Errors, AFileAnotherProgramHoldsOpenIsNotReplaced) {
  const std::string path = folder + "BIN_held";
  std::ofstream(std::filesystem::path(wide(path)), std::ios::binary) << "old bytes";
  const HANDLE held = CreateFileW(wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  save(folder + "held");
  CloseHandle(held);
  EXPECT_EQ(window.form().msglabel.Caption(), "Schrijffout.");
  expectBox(path, fileInUse);
  EXPECT_EQ(contentOf(path), "old bytes");
}

TEST_F(Errors, AFullDriveTakesNoGame) {
  const char* drive = std::getenv("KWADRIX_FULL_DRIVE");
  if (drive == nullptr) GTEST_SKIP() << "no full drive given";
  const std::string path = std::string(drive) + "\\BIN_full";
  save(std::string(drive) + "\\full");
  EXPECT_EQ(window.form().msglabel.Caption(), "Schrijffout.");
  expectBox(path, ENOSPC);
  EXPECT_EQ(GetFileAttributesW(wide(path).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Errors, AFolderOrAMissingFileIsNotOpened) {
  CreateDirectoryW(wide(folder + "BIN_folder").c_str(), nullptr);
  const std::string before = boardLines(window.form().game);
  for (const auto& [name, why] :
       {std::pair{std::string("BIN_folder"), EISDIR}, std::pair{std::string("BIN_none"), ENOENT}}) {
    SCOPED_TRACE(name);
    window.warnings.clear();
    open(folder + name);
    EXPECT_EQ(window.form().msglabel.Caption(), "Leesfout");
    expectBox(folder + name, why);
    EXPECT_EQ(boardLines(window.form().game), before);
  }
}

TEST(ProgramAtStart, TellsWhyTheFileNamedCannotBeOpened) {
  const char* program = std::getenv("KWADRIX_PROGRAM");
  ASSERT_NE(program, nullptr);
  const std::string missing = folderOfTheTest() + "BIN_missing";
  std::wstring line = L"\"" + wide(program) + L"\" --lang en \"" + wide(missing) + L"\"";
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION started{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &start, &started));
  const std::string box = textOfNextBox(started.dwProcessId);
  EXPECT_NE(box.find(missing), std::string::npos) << box;
  EXPECT_NE(box.find("No such file or directory"), std::string::npos) << box;
  // The window then opens as ever: closed, the program ends.
  for (int tries = 0; tries < 100; ++tries) {
    if (const HWND window = FindWindowW(L"KwadrixWindow", nullptr)) {
      PostMessageW(window, WM_CLOSE, 0, 0);
      break;
    }
    Sleep(50);
  }
  EXPECT_EQ(WaitForSingleObject(started.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

}  // namespace

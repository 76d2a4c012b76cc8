// dialogs_and_boxes_test: what the Windows edition shows in Windows' own dialogs and boxes is
// Windows': the save dialog offers the game's file, and every file beside the puzzle files; the
// filters show their patterns; neither file dialog shows a read-only box that would do nothing;
// and the help of kwadrix.exe and its About box name no Linux path and no Qt. The program is
// KWADRIX_PROGRAM.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "frontends/win32/win32_window.h"
#include "i18n/utf16.h"
#include "tests/windows/window/dialog_reader.h"
#include "ui/door.h"

namespace {

// The common dialog's controls, as Windows numbers them in its dialogs' templates.
constexpr int fileNameBox = 0x47c;    // cmb13, the name's combo box of the Explorer dialog
constexpr int fileNameEdit = 0x480;   // edt1, the older name field
constexpr int readOnlyCheck = 0x410;  // chx1

struct Shown {
  std::string name;
  bool readOnlyBox = false;
};

std::string itemText(HWND dialog, int id) {
  wchar_t text[1024] = {};
  GetDlgItemTextW(dialog, id, text, 1023);
  return utf8Of(text);
}

// Reads the next file dialog of this process, then cancels it.
Shown readAndCancel() {
  Shown shown;
  const HWND dialog = dialogOf(GetCurrentProcessId());
  if (dialog == nullptr) return shown;
  shown.name = itemText(dialog, fileNameBox);
  if (shown.name.empty()) shown.name = itemText(dialog, fileNameEdit);
  const HWND readOnly = GetDlgItem(dialog, readOnlyCheck);
  shown.readOnlyBox = readOnly != nullptr && IsWindowVisible(readOnly);
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  return shown;
}

// The dialog that the control's command opens, read while it shows.
Shown dialogOfCommand(TForm1& form, std::string_view control) {
  Shown shown;
  std::thread reader([&shown] { shown = readAndCancel(); });
  mouseUpControl(form, control);  // returns once the dialog is cancelled
  reader.join();
  return shown;
}

TEST(FileDialogs, OfferTheGamesNameAndNoReadOnlyBox) {
  Win32Window window(GetModuleHandleW(nullptr));
  window.setClipboardText("11..\n....\n....\n....\n");
  chooseMenuItem(window.form(), TMenuItem::Paste);  // a game in Play mode, to save
  window.form().files.puzzleName = "Puzzel \xC3\xA9\xC3\xA9n";

  const Shown save = dialogOfCommand(window.form(), "saveBtn");
  EXPECT_EQ(window.form().msglabel.Caption(), "Opslag afgebroken.");
  EXPECT_EQ(save.name, "BIN_Puzzel \xC3\xA9\xC3\xA9n");
  EXPECT_FALSE(save.readOnlyBox);

  const Shown open = dialogOfCommand(window.form(), "openBtn");
  EXPECT_EQ(window.form().msglabel.Caption(), "Openen afgebroken");
  EXPECT_FALSE(open.readOnlyBox);
}

TEST(FileDialogs, FiltersShowTheirPatternsAndASaveOffersEveryFile) {
  using namespace std::string_literals;
  EXPECT_EQ(Win32Window::dialogFilter("Binary puzzle|BIN_*", true),
            L"Binary puzzle (BIN_*)\0BIN_*\0Alle bestanden (*)\0*\0\0"s);
  EXPECT_EQ(Win32Window::dialogFilter("Binary puzzles|BIN_*|Puzzles in text form|*.txt", false),
            L"Binary puzzles (BIN_*)\0BIN_*\0Puzzles in text form (*.txt)\0*.txt\0\0"s);
}

// kwadrix.exe started with the words; its process.
PROCESS_INFORMATION startProgram(const std::wstring& words) {
  const char* program = std::getenv("KWADRIX_PROGRAM");
  std::wstring line =
      L"\"" + utf16Of(program == nullptr ? "" : program).value_or(L"") + L"\" " + words;
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                      &started))
    ADD_FAILURE() << "kwadrix.exe did not start";
  return started;
}

void expectWindowsWords(const std::string& text) {
  EXPECT_EQ(text.find("Qt"), std::string::npos) << text;
  EXPECT_EQ(text.find("/usr"), std::string::npos) << text;
  EXPECT_EQ(text.find("file:"), std::string::npos) << text;
}

TEST(ProgramTexts, HelpSpeaksOfThisProgramsOwnOptions) {
  const PROCESS_INFORMATION started = startProgram(L"--lang en --help");
  const std::string help = textOfNextBox(started.dwProcessId);
  EXPECT_NE(help.find("--lang"), std::string::npos) << help;
  expectWindowsWords(help);
  EXPECT_EQ(WaitForSingleObject(started.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

TEST(ProgramTexts, AboutNamesThePagesBesideTheProgram) {
  const PROCESS_INFORMATION started = startProgram(L"--lang en");
  HWND window = nullptr;
  for (int tries = 0; tries < 200 && window == nullptr; ++tries, Sleep(50))
    window = FindWindowW(L"KwadrixWindow", nullptr);
  ASSERT_NE(window, nullptr);
  PostMessageW(window, WM_COMMAND, Win32Window::menuCommand(TMenuItem::About), 0);
  const std::string about = textOfNextBox(started.dwProcessId);
  // The English help page, in Windows' own separators.
  EXPECT_NE(about.find("\\share\\kwadrix\\site\\math\\kwadrix.en.html"), std::string::npos)
      << about;
  expectWindowsWords(about);
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(started.hProcess, 10000), WAIT_OBJECT_0);
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
}

}  // namespace

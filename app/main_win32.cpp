// kwadrix.exe: the program entry on Windows. The command line (UTF-16, as Windows holds it), the
// language, the window Form1, a puzzle file named at start, and the message loop until the window
// is closed. A message box stands in for the console a GUI program does not have.
#include <optional>
#include <string>
#include <vector>

#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_window.h"
#include "i18n/language.h"
#include "i18n/name_quoting.h"
#include "i18n/translate.h"
#include "i18n/utf16.h"
#include "start/start_options.h"
#include "storage/file_access.h"
#include "storage/io_unit.h"
#include "ui/door.h"

namespace {

constexpr int exitUsage = 2;

void tell(const std::string& text, UINT icon) {
  MessageBoxW(nullptr, utf16Of(text).value_or(L"").c_str(), L"Kwadrix", MB_OK | icon);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  std::vector<std::string> args = utf8Arguments();
  args.insert(args.begin(), "kwadrix");
  const std::string language = chooseLanguage(languageOption(args));
  useLanguage(language, programLocaleDir());
  const StartOptions options = readStartOptions(args);
  switch (options.action) {
    case StartOptions::Action::Help:
    case StartOptions::Action::Version: tell(options.message, MB_ICONINFORMATION); return 0;
    case StartOptions::Action::Error:
      tell(options.message + "\n" + std::string(tr("Try 'kwadrix --help'.")), MB_ICONERROR);
      return exitUsage;
    case StartOptions::Action::Run: break;
  }
  std::optional<TChosenFile> startFile;
  if (!options.file.empty()) startFile = readChosenFile(options.file);

  Win32Window form1(instance);
  if (startFile) openFileAtStart(form1.form(), *startFile);
  ShowWindow(form1.handle(), show);
  UpdateWindow(form1.handle());
  if (options.newSize)
    newPuzzleAtStart(form1.form(), {*options.newSize, options.difficulty,
                                    options.seed ? *options.seed : form1.randomSeed()});
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(form1.handle(), form1.accelerators(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

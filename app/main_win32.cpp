// kwadrix.exe: the program entry on Windows. The command line (UTF-16, as Windows holds it, read
// by window_start), the window Form1, a puzzle file named at start, and the message loop until
// the window is closed. A message box stands in for the console a GUI program does not have.
#include <string>
#include <vector>

#include "app/window_start.h"
#include "frontends/win32/win32_api.h"
#include "frontends/win32/win32_window.h"
#include "i18n/utf16.h"

namespace {

void tell(const std::string& text, UINT icon) {
  MessageBoxW(nullptr, utf16Of(text).value_or(L"").c_str(), L"Kwadrix", MB_OK | icon);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  std::vector<std::string> args = utf8Arguments();
  args.insert(args.begin(), "kwadrix");
  const WindowStart start = readWindowStart(args);
  switch (start.options.action) {
    case StartOptions::Action::Help:
    case StartOptions::Action::Version: tell(start.options.message, MB_ICONINFORMATION); return 0;
    case StartOptions::Action::Error:
      tell(start.options.message + "\n" + tryHelpText(), MB_ICONERROR);
      return exitUsage;
    case StartOptions::Action::Run: break;
  }

  Win32Window form1(instance);
  openFileOfStart(form1.form(), start);
  form1.showAtStart(show, !startsEmpty(start));
  makePuzzleOfStart(form1.form(), start);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateAcceleratorW(form1.handle(), form1.accelerators(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

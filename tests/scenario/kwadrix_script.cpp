// kwadrix-script: plays a script of window events, starting as the program starts, and prints
// the window's state after every event: against the window logic on the headless port, with
// --window through the real window (Qt's, or Windows' in kwadrix-script.exe), or with --web
// through the browser edition in headless Chromium (the site built by the web preset, or the one
// KWADRIX_WEB_SITE names). It speaks Dutch whatever the environment says: the expected outputs
// are the window's own texts.
//
//   kwadrix-script [--window | --web] [--dir DIR] [SCRIPT]    (no SCRIPT, or "-": standard input)
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "i18n/language.h"
#include "tests/scenario/script_player.h"

#ifdef KWADRIX_SCRIPT_WEB
#include <cstdlib>

#include "tests/scenario/web_player.h"
#endif
#ifdef KWADRIX_SCRIPT_WIN32
#include <fcntl.h>
#include <io.h>

#include "tests/scenario/win32_player.h"
#endif
#ifdef KWADRIX_SCRIPT_WINDOW
#include <QApplication>

#include "frontends/qt/qt_language.h"
#include "tests/scenario/window_player.h"
#endif

namespace {

constexpr const char* scriptLanguage = "nl";

int usage() {
  std::cerr << "usage: kwadrix-script [--window | --web] [--dir DIR] [SCRIPT]\n";
  return 2;
}

int play(ScriptWindow& window, std::istream& in, const ScriptFolders& folders) {
  return runScript(window, in, std::cout, std::cerr, folders);
}

#ifdef KWADRIX_SCRIPT_WINDOW
int playInWindow(int argc, char** argv, std::istream& in, const ScriptFolders& folders) {
  // Offscreen unless there is a display to show the window on.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  speakLanguage(scriptLanguage, KWADRIX_LOCALEDIR);
  try {
    QtScriptWindow window;
    return play(window, in, folders);
  } catch (const ScriptError& error) {
    std::cerr << "error: " << error.why << "\n";
    return 2;
  }
}
#endif

#ifdef KWADRIX_SCRIPT_WEB
int playInBrowser(std::istream& in, const ScriptFolders& folders) {
  const char* site = std::getenv("KWADRIX_WEB_SITE");
  try {
    WebScriptWindow window(KWADRIX_PAGE_DRIVER, site != nullptr ? site : KWADRIX_WEB_SITE,
                           folders.files);
    return play(window, in, folders);
  } catch (const ScriptError& error) {
    std::cerr << "error: " << error.why << "\n";
    return 2;
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef KWADRIX_SCRIPT_WIN32
  // Line ends as every driver prints them, for outputs compared byte for byte.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  useLanguage(scriptLanguage, KWADRIX_LOCALEDIR);
  std::string folder, scriptPath;
  bool inWindow = false, inBrowser = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc)
      folder = argv[++i];
    else if (arg == "--window")
      inWindow = true;
    else if (arg == "--web")
      inBrowser = true;
    else if (scriptPath.empty() && (arg == "-" || arg.rfind("-", 0) != 0))
      scriptPath = arg;
    else
      return usage();
  }
  std::ifstream file;
  if (!scriptPath.empty() && scriptPath != "-") {
    file.open(scriptPath);
    if (!file) {
      std::cerr << "kwadrix-script: cannot read " << scriptPath << "\n";
      return 2;
    }
  }
  std::istream& in = file.is_open() ? file : std::cin;
  const std::size_t slash = scriptPath.find_last_of('/');
  const ScriptFolders folders{folder,
                              slash == std::string::npos ? "" : scriptPath.substr(0, slash)};

  if (inBrowser) {
#ifdef KWADRIX_SCRIPT_WEB
    return playInBrowser(in, folders);
#else
    std::cerr << "kwadrix-script: built without the browser driver\n";
    return 2;
#endif
  }
  if (inWindow) {
#if defined(KWADRIX_SCRIPT_WINDOW)
    int qtArgc = 1;
    return playInWindow(qtArgc, argv, in, folders);
#elif defined(KWADRIX_SCRIPT_WIN32)
    try {
      Win32ScriptWindow window;
      return play(window, in, folders);
    } catch (const ScriptError& error) {
      std::cerr << "error: " << error.why << "\n";
      return 2;
    }
#else
    std::cerr << "kwadrix-script: built without the Qt window\n";
    return 2;
#endif
  }
  HeadlessWindow window;
  return play(window, in, folders);
}

// dialog_reader: the tests' look at a dialog or a message box that a program shows, as a user
// sees it: found by its process, its texts read, closed.
#pragma once

#include <windows.h>

#include <string>

#include "i18n/utf16.h"

// The visible dialog (a message box or a common dialog) of the process, once it shows one within
// about ten seconds; nothing otherwise.
inline HWND dialogOf(DWORD process) {
  struct Search {
    DWORD process;
    HWND dialog = nullptr;
  } search{process};
  for (int tries = 0; tries < 200 && search.dialog == nullptr; ++tries) {
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          wchar_t kind[64] = {};
          GetClassNameW(window, kind, 63);
          if (owner == s->process && std::wstring(kind) == L"#32770" && IsWindowVisible(window))
            s->dialog = window;
          return s->dialog == nullptr;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.dialog == nullptr) Sleep(50);
  }
  return search.dialog;
}

// The texts of a message box's static controls, one after the other.
inline std::string boxText(HWND box) {
  std::string text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM data) -> BOOL {
        wchar_t kind[64] = {}, words[1024] = {};
        GetClassNameW(child, kind, 63);
        if (std::wstring(kind) == L"Static" && GetWindowTextW(child, words, 1023) > 0)
          *reinterpret_cast<std::string*>(data) += utf8Of(words);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

// The text of the box the process shows next, the box closed with OK; empty when none shows.
inline std::string textOfNextBox(DWORD process) {
  const HWND box = dialogOf(process);
  if (box == nullptr) return {};
  const std::string text = boxText(box);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return text;
}

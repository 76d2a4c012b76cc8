// window_manners_test: the Windows window does what Windows users' hands expect, through Windows'
// own input (SendInput) and message delivery: the right click opens the context menu at the
// pointer, Shift+F10 and the menu key open it below the control with the focus, Tab and
// Shift+Tab move a visible focus over every control in reading order and Space presses the
// focused button, Ctrl+Z undoes, and Alt with a menu's access key opens that menu.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "frontends/win32/win32_window.h"
#include "ui/door.h"
#include "ui/layout.h"

namespace {

void settle(HWND window) {
  // Input sent to the system arrives a moment later: a few rounds of the message loop.
  for (int round = 0; round < 10; ++round) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    UpdateWindow(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

INPUT keyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// A key typed with the modifiers held around it, as a person's hands do.
void type(HWND window, std::vector<WORD> held, WORD key) {
  std::vector<INPUT> inputs;
  for (const WORD modifier : held) inputs.push_back(keyInput(modifier, false));
  inputs.push_back(keyInput(key, false));
  inputs.push_back(keyInput(key, true));
  for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
    inputs.push_back(keyInput(*modifier, true));
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  settle(window);
}

// The popup menu that opens while this lives: its place on the screen, noted by a timer that
// runs inside the menu's own loop and then closes the menu.
struct MenuWatch {
  static inline RECT shown{};
  static inline int count = 0;
  UINT_PTR timer;
  MenuWatch() {
    shown = {};
    count = 0;
    timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
      const HWND menu = FindWindowW(L"#32768", nullptr);
      if (menu == nullptr || !IsWindowVisible(menu)) return;
      GetWindowRect(menu, &shown);
      ++count;
      EndMenu();
    });
  }
  ~MenuWatch() { KillTimer(nullptr, timer); }
};

struct Manners : testing::Test {
  Win32Window window{GetModuleHandleW(nullptr)};
  HWND handle = window.handle();
  Manners() {
    ShowWindow(handle, SW_SHOWNORMAL);
    SetForegroundWindow(handle);
    SetFocus(handle);
    settle(handle);
  }
  // A layout point on the screen.
  POINT screenPoint(int x, int y) const {
    const PixelMap pixels(window.scale());
    POINT at{window.clientOrigin().x + pixels.at(x), window.clientOrigin().y + pixels.at(y)};
    ClientToScreen(handle, &at);
    return at;
  }
};

TEST_F(Manners, TheRightClickOpensTheMenuAtThePointerOnTheFreeAreaOnly) {
  const auto rightClick = [this](int x, int y) {
    MenuWatch watch;
    POINT at = screenPoint(x, y);
    ScreenToClient(handle, &at);
    SendMessageW(handle, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(handle, WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    settle(handle);
    return std::pair{MenuWatch::count, MenuWatch::shown};
  };
  // Left of the board, where the menu has room to open rightwards.
  const auto [opened, place] = rightClick(10, 300);
  ASSERT_EQ(opened, 1);
  const POINT pointer = screenPoint(10, 300);
  EXPECT_EQ(place.left, pointer.x);
  EXPECT_EQ(place.top, pointer.y);
  EXPECT_EQ(rightClick(100, 200).first, 0);  // the board's, not the menu's
}

TEST_F(Manners, ShiftF10AndTheMenuKeyOpenTheMenuBelowTheFocusedControl) {
  type(handle, {}, VK_TAB);  // the focus on the first control, "open"
  ASSERT_EQ(window.focusedControl(), "openBtn");
  const TControl& open = window.form().openBtn;
  const POINT below = screenPoint(open.Left, open.Top + open.Height);
  for (const auto& [held, key] :
       std::vector<std::pair<std::vector<WORD>, WORD>>{{{VK_SHIFT}, VK_F10}, {{}, VK_APPS}}) {
    MenuWatch watch;
    type(handle, held, key);
    EXPECT_EQ(MenuWatch::count, 1) << key;
    EXPECT_EQ(MenuWatch::shown.left, below.x) << key;
    EXPECT_EQ(MenuWatch::shown.top, below.y) << key;
  }
}

TEST_F(Manners, TabMovesTheFocusOverEveryControlInReadingOrderAndRound) {
  const std::vector<std::string> order = {"openBtn",  "saveBtn", "helpBtn", "newBtn",
                                          "playBtn",  "Image1",  "gamebox", "sizebox",
                                          "clearBtn", "hintBtn", "BackBtn", "orggameBtn"};
  std::vector<std::string> seen;
  for (std::size_t i = 0; i <= order.size(); ++i) {
    type(handle, {}, VK_TAB);
    seen.emplace_back(window.focusedControl());
  }
  std::vector<std::string> round = order;
  round.push_back(order.front());
  EXPECT_EQ(seen, round);
  type(handle, {VK_SHIFT}, VK_TAB);
  EXPECT_EQ(window.focusedControl(), order.back());
  // A control that is off is passed by: in Play mode the size list.
  clickControl(window.form(), "playBtn");
  for (int i = 0; i < 7; ++i) type(handle, {}, VK_TAB);  // openBtn .. gamebox, then on
  EXPECT_EQ(window.focusedControl(), "gamebox");
  type(handle, {}, VK_TAB);
  EXPECT_EQ(window.focusedControl(), "clearBtn");
  // The mouse's press takes the keyboard's focus away.
  const POINT on = screenPoint(100, 200);
  POINT client = on;
  ScreenToClient(handle, &client);
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  SendMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  settle(handle);
  EXPECT_EQ(window.focusedControl(), "");
}

TEST_F(Manners, SpacePressesTheFocusedButtonAndCtrlZUndoes) {
  for (int i = 0; i < 5; ++i) type(handle, {}, VK_TAB);
  ASSERT_EQ(window.focusedControl(), "playBtn");
  type(handle, {}, VK_SPACE);
  ASSERT_EQ(window.form().playMode, pmPlay);
  pressCell(window.form(), 2, 3);
  ASSERT_EQ(window.form().game.board[2][3].kind, ckPlayed);
  type(handle, {VK_CONTROL}, 'Z');
  EXPECT_EQ(window.form().game.board[2][3].kind, ckEmpty);
}

TEST_F(Manners, AltAndAnAccessKeyOpenTheMenu) {
  MenuWatch watch;
  type(handle, {VK_MENU}, 'S');  // &Spel
  EXPECT_EQ(MenuWatch::count, 1);
  RECT frame;
  GetWindowRect(handle, &frame);
  // Below the menu bar, at the window's left.
  EXPECT_GE(MenuWatch::shown.left, frame.left);
  EXPECT_LT(MenuWatch::shown.left, frame.left + 100);
}

}  // namespace

// window_touch_test: the Windows window opened tall and narrow, at a client area of 400 x 800
// device-independent pixels, is in the touch layout: no menu bar, the layout at zoom 1 filling
// the client area, no size list; at a first start it offers a puzzle to start with, and a click on
// the easy one deals it in Play mode; the menu button opens the sheet, a popup menu with the size
// list's rows; made its old shape again, the window is as it was before, menu bar and all.
// KWADRIX_WINDOWS_TOUCH_SCREENSHOT names a bitmap file to keep the window in after that deal.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "frontends/win32/win32_window.h"
#include "tests/scenario/answered_window.h"
#include "tests/windows/screen_bitmap.h"
#include "tests/windows/window_messages.h"
#include "ui/door.h"
#include "ui/layout.h"

namespace {

constexpr int touchWidth = 400, touchHeight = 800;

// The popup menu that opens while this lives, read by a timer that runs inside the menu's own
// loop and then closes the menu: its place on the screen, and its rows, submenus within.
struct SheetWatch {
  struct Row {
    std::wstring text;
    UINT id, state;
    std::vector<Row> rows;  // a submenu's
  };
  static inline RECT shown{};
  static inline std::vector<Row> rows;
  static inline int count = 0;
  UINT_PTR timer;
  static std::vector<Row> read(HMENU menu) {
    std::vector<Row> read;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t text[256] = {};
      GetMenuStringW(menu, static_cast<UINT>(i), text, 255, MF_BYPOSITION);
      const HMENU submenu = GetSubMenu(menu, i);
      read.push_back({text, GetMenuItemID(menu, i), GetMenuState(menu, i, MF_BYPOSITION),
                      submenu != nullptr ? SheetWatch::read(submenu) : std::vector<Row>{}});
    }
    return read;
  }
  SheetWatch() {
    shown = {};
    rows.clear();
    count = 0;
    timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
      const HWND menu = FindWindowW(L"#32768", nullptr);
      if (menu == nullptr || !IsWindowVisible(menu)) return;
      GetWindowRect(menu, &shown);
      rows = read(reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0)));
      ++count;
      EndMenu();
    });
  }
  ~SheetWatch() { KillTimer(nullptr, timer); }
  SheetWatch(const SheetWatch&) = delete;
  SheetWatch& operator=(const SheetWatch&) = delete;
};

// The window with its dialogs answered and the seeds of its puzzles 1, 2, 3 ..., as a test's.
using TestWindow = AnsweredWindow<Win32Window>;

struct Touch : testing::Test {
  TestWindow window{GetModuleHandleW(nullptr)};
  HWND handle = window.handle();
  const UINT dpi = GetDpiForWindow(handle);

  // The window made to hold a client area of that many device-independent pixels without a menu
  // bar, as a user's drag or a tall screen makes it.
  void shapeClient(int width, int height) {
    RECT frame{0, 0, MulDiv(width, int(dpi), 96), MulDiv(height, int(dpi), 96)};
    AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpi);
    SetWindowPos(handle, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    settle(handle);
  }
  void openTallAndNarrow(bool gameAsked = false) {
    shapeClient(touchWidth, touchHeight);
    window.showAtStart(SW_SHOWNORMAL, gameAsked);
    settle(handle);
  }
  // The control's place in the client area, as the window shows it.
  RECT shownPlace(std::string_view name) const {
    const TControl& control = *window.form().control(name);
    const PixelRect pixels = PixelMap(window.scale())
                                 .span(control.Left, control.Top, control.Left + control.Width,
                                       control.Top + control.Height);
    const POINT origin = window.clientOrigin();
    return {origin.x + pixels.x, origin.y + pixels.y, origin.x + pixels.x + pixels.width,
            origin.y + pixels.y + pixels.height};
  }
  // A left click in the middle of the control, as the mouse sends it.
  void clickOn(std::string_view name) {
    const RECT place = shownPlace(name);
    const LPARAM at = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(handle, WM_LBUTTONUP, 0, at);
    settle(handle);
  }
  void awaitPuzzle() {
    for (int i = 0; i < 600 && window.form().puzzleRequests.making; ++i) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      settle(handle);
    }
    settle(handle);
  }
  // The sheet as the menu button opens it.
  std::vector<SheetWatch::Row> openSheet() {
    const SheetWatch watch;
    clickOn("menuBtn");
    EXPECT_EQ(SheetWatch::count, 1);
    return SheetWatch::rows;
  }
};

// The submenu whose rows are the size list's, in its order; none: nullptr.
const SheetWatch::Row* sizeMenu(const std::vector<SheetWatch::Row>& rows) {
  for (const SheetWatch::Row& row : rows) {
    if (row.rows.size() != texts::sizeRows.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < row.rows.size(); ++i)
      same = same && row.rows[i].text == utf16Of(texts::sizeRows[i]).value_or(L"");
    if (same) return &row;
  }
  return nullptr;
}

TEST_F(Touch, OpenedTallAndNarrowTheWindowShowsThePortraitLayoutAtZoomOneWithoutAMenuBar) {
  openTallAndNarrow();
  EXPECT_EQ(GetMenu(handle), nullptr);
  RECT client;
  GetClientRect(handle, &client);
  EXPECT_EQ(client.right, MulDiv(touchWidth, int(dpi), 96));
  EXPECT_EQ(client.bottom, MulDiv(touchHeight, int(dpi), 96));
  EXPECT_DOUBLE_EQ(window.scale(), dpi / 96.0);

  const TWindowLayout& layout = window.form().currentLayout();
  ASSERT_EQ(layout.kind, TLayoutKind::Portrait);
  EXPECT_EQ(layout.width, touchWidth);
  EXPECT_EQ(layout.height, touchHeight);
  const TWindowLayout expected = windowLayout(TLayoutKind::Portrait, touchWidth, touchHeight);
  for (const char* name : {"msglabel", "hintBtn", "BackBtn", "newBtn", "playBtn", "menuBtn"}) {
    SCOPED_TRACE(name);
    const TControl& control = *window.form().control(name);
    const TRect& place = expected.places[controlIndex(name)];
    EXPECT_TRUE(control.Visible());
    EXPECT_EQ(control.Left, place.Left);
    EXPECT_EQ(control.Top, place.Top);
    EXPECT_EQ(control.Left + control.Width, place.Right);
    EXPECT_EQ(control.Top + control.Height, place.Bottom);
    // Shown where the layout puts it, at the screen's pixels, inside the client area.
    const RECT shown = shownPlace(name);
    EXPECT_EQ(shown.left, MulDiv(place.Left, int(dpi), 96));
    EXPECT_EQ(shown.top, MulDiv(place.Top, int(dpi), 96));
    EXPECT_LE(shown.right, client.right);
    EXPECT_LE(shown.bottom, client.bottom);
  }
  // The size list is the sheet's: Windows' own list box goes with it.
  EXPECT_FALSE(window.form().sizebox.Visible());
  EXPECT_FALSE(IsWindowVisible(window.listHandle()));
}

struct StartCase {
  const char* name;
  bool tall, gameAsked, offered;
};

class TouchStart : public Touch, public testing::WithParamInterface<StartCase> {};

TEST_P(TouchStart, OffersAPuzzleAtAFirstStartInATouchLayoutOnly) {
  const StartCase c = GetParam();
  if (c.tall) shapeClient(touchWidth, touchHeight);
  window.showAtStart(SW_SHOWNORMAL, c.gameAsked);
  settle(handle);
  ASSERT_EQ(window.form().currentLayout().touch(), c.tall);
  for (const char* offer : {"easyBtn", "mediumBtn", "hardBtn", "expertBtn", "typeInBtn"})
    EXPECT_EQ(window.form().control(offer)->Visible(), c.offered) << offer;
}

INSTANTIATE_TEST_SUITE_P(Starts, TouchStart,
                         testing::Values(StartCase{"TallWithNothingAsked", true, false, true},
                                         StartCase{"TallWithAGameAsked", true, true, false},
                                         StartCase{"AsTodayWithNothingAsked", false, false, false}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Touch, AClickOnTheEasyOfferDealsAPuzzleInPlayMode) {
  openTallAndNarrow();
  ASSERT_TRUE(window.form().easyBtn.Visible());
  clickOn("easyBtn");
  awaitPuzzle();
  EXPECT_EQ(window.form().playMode, pmPlay);
  EXPECT_GT(window.form().game.cellCount(kindBit(ckGiven)), 0);
  EXPECT_FALSE(window.form().easyBtn.Visible());
  if (const char* keep = std::getenv("KWADRIX_WINDOWS_TOUCH_SCREENSHOT")) {
    RECT client;
    GetClientRect(handle, &client);
    MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_EQ(writeScreenBitmap(keep, client), "");
  }
}

TEST_F(Touch, TheMenuButtonOpensTheSheetAboveItWithTheSizeListsRows) {
  openTallAndNarrow();
  const std::vector<SheetWatch::Row> rows = openSheet();
  // Above the button, flush with its right edge.
  RECT button = shownPlace("menuBtn");
  MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(SheetWatch::shown.right, button.right);
  EXPECT_EQ(SheetWatch::shown.bottom, button.top);
  // The size list as a submenu, its chosen row checked, every row open to a choice.
  const SheetWatch::Row* sizes = sizeMenu(rows);
  ASSERT_NE(sizes, nullptr);
  const int chosen = window.form().sizebox.ItemIndex();
  for (std::size_t i = 0; i < sizes->rows.size(); ++i) {
    EXPECT_EQ((sizes->rows[i].state & MF_CHECKED) != 0, int(i) == chosen) << i;
    EXPECT_EQ(sizes->rows[i].state & MF_GRAYED, 0u) << i;
  }
  // A row's command sets the size, as the list's row does.
  const int other = chosen == 2 ? 3 : 2;
  SendMessageW(handle, WM_COMMAND, sizes->rows[static_cast<std::size_t>(other)].id, 0);
  settle(handle);
  EXPECT_EQ(window.form().sizebox.ItemIndex(), other);
  EXPECT_EQ(window.form().game.gameSize, 4 + 2 * other);
  // The buttons the layout leaves out are rows of their own: "clear" empties the board.
  pressCell(window.form(), 1, 1);
  ASSERT_EQ(window.form().game.cellCount(kindBit(ckGiven)), 1);
  const std::wstring clear = utf16Of(std::string_view(texts::clearButton)).value_or(L"");
  const SheetWatch::Row* clearRow = nullptr;
  for (const SheetWatch::Row& row : openSheet())
    if (row.text == clear) clearRow = &row;
  ASSERT_NE(clearRow, nullptr);
  SendMessageW(handle, WM_COMMAND, clearRow->id, 0);
  settle(handle);
  EXPECT_EQ(window.form().game.cellCount(kindBit(ckGiven)), 0);
}

TEST_F(Touch, InPlayModeTheSheetsSizeRowsAreGreyed) {
  openTallAndNarrow();
  clickOn("easyBtn");
  awaitPuzzle();
  ASSERT_EQ(window.form().playMode, pmPlay);
  const SheetWatch::Row* sizes = sizeMenu(openSheet());
  ASSERT_NE(sizes, nullptr);
  for (const SheetWatch::Row& row : sizes->rows) EXPECT_NE(row.state & MF_GRAYED, 0u);
}

TEST_F(Touch, MadeItsOldShapeAgainTheWindowIsAsBeforeWithItsMenuBar) {
  ShowWindow(handle, SW_SHOWNORMAL);
  settle(handle);
  const HMENU bar = GetMenu(handle);
  ASSERT_NE(bar, nullptr);
  RECT frame, client, list;
  GetWindowRect(handle, &frame);
  GetClientRect(handle, &client);
  GetWindowRect(window.listHandle(), &list);
  const double scale = window.scale();
  const POINT origin = window.clientOrigin();

  shapeClient(touchWidth, touchHeight);
  ASSERT_TRUE(window.form().currentLayout().touch());
  SetWindowPos(handle, nullptr, frame.left, frame.top, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
  settle(handle);

  EXPECT_EQ(window.form().currentLayout().kind, TLayoutKind::Desktop);
  EXPECT_EQ(GetMenu(handle), bar);
  RECT clientAgain, listAgain;
  GetClientRect(handle, &clientAgain);
  GetWindowRect(window.listHandle(), &listAgain);
  EXPECT_TRUE(EqualRect(&clientAgain, &client));
  EXPECT_DOUBLE_EQ(window.scale(), scale);
  EXPECT_EQ(window.clientOrigin().x, origin.x);
  EXPECT_EQ(window.clientOrigin().y, origin.y);
  EXPECT_TRUE(IsWindowVisible(window.listHandle()));
  EXPECT_TRUE(EqualRect(&listAgain, &list));
  // Where the desktop's controls were, shown there again.
  for (const char* name : {"openBtn", "gamebox", "hintBtn", "menuBtn"}) {
    const auto& row = formControls[controlIndex(name)];
    const TControl& control = *window.form().control(name);
    EXPECT_EQ(control.Visible(), row.width > 0) << name;
    if (row.width > 0) {
      EXPECT_EQ(control.Left, row.left) << name;
    }
  }
}

}  // namespace

// window_fit_test: the Windows window on the screen it is given (the display's size and the
// resolution Wine is set to, which the test's CTest entry chooses): it opens wholly on the
// monitor's work area with its message line showing, at zoom 1 where that fits and else at the
// largest zoom that does; made twice as large, it draws the board's lines pure black on pure white
// and a press lands on the cell it shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "frontends/win32/win32_window.h"
#include "tests/windows/window_messages.h"
#include "ui/door.h"
#include "ui/layout.h"

namespace {

RECT workArea(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

bool inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

struct OpenWindow : testing::Test {
  Win32Window window{GetModuleHandleW(nullptr)};
  OpenWindow() {
    ShowWindow(window.handle(), SW_SHOWNORMAL);
    settle(window.handle());
  }
};

TEST_F(OpenWindow, HasTheResolutionItIsGiven) {
  const char* expected = std::getenv("KWADRIX_EXPECTED_DPI");
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(GetDpiForWindow(window.handle()), static_cast<UINT>(std::atoi(expected)));
}

TEST_F(OpenWindow, LiesWhollyOnTheWorkAreaWithItsMessageLineShowing) {
  const HWND handle = window.handle();
  const RECT work = workArea(handle);
  RECT frame;
  GetWindowRect(handle, &frame);
  EXPECT_TRUE(inside(frame, work)) << frame.left << "," << frame.top << " " << frame.right << ","
                                   << frame.bottom << " on " << work.right << "x" << work.bottom;
  // The message line's bottom edge inside the client area, which is inside the frame.
  RECT client;
  GetClientRect(handle, &client);
  const TControl& line = window.form().msglabel;
  const PixelRect shown =
      PixelMap(window.scale())
          .span(line.Left, line.Top, line.Left + line.Width, line.Top + line.Height);
  EXPECT_LE(window.clientOrigin().y + shown.y + shown.height, client.bottom);
  EXPECT_LE(window.clientOrigin().x + shown.x + shown.width, client.right);
  // For the reader of the log: what this screen gets.
  std::printf("frame %ld x %ld at %ld,%ld, zoom %.3f, on a work area of %ld x %ld\n",
              frame.right - frame.left, frame.bottom - frame.top, frame.left, frame.top,
              window.scale(), work.right - work.left, work.bottom - work.top);
}

TEST_F(OpenWindow, OpensAtZoomOneWhereItFitsElseAtTheLargestZoomThatDoes) {
  const HWND handle = window.handle();
  const double zoomOne = GetDpiForWindow(handle) / 96.0;
  const RECT work = workArea(handle);
  RECT frame, client;
  GetWindowRect(handle, &frame);
  GetClientRect(handle, &client);
  const int extraWidth = (frame.right - frame.left) - client.right;
  const int extraHeight = (frame.bottom - frame.top) - client.bottom;
  const PixelRect atOne = PixelMap(zoomOne).span(0, 0, formClientWidth, formClientHeight);
  const bool fitsAtOne = atOne.width + extraWidth <= work.right - work.left &&
                         atOne.height + extraHeight <= work.bottom - work.top;
  if (fitsAtOne) {
    EXPECT_DOUBLE_EQ(window.scale(), zoomOne);
  } else {
    EXPECT_LT(window.scale(), zoomOne);
    // A pixel more of the client area's height or width would not fit.
    EXPECT_TRUE(client.bottom + extraHeight + 1 > work.bottom - work.top ||
                client.right + extraWidth + 1 > work.right - work.left);
  }
}

TEST_F(OpenWindow, MadeTwiceAsLargeDrawsTheBoardSharpAndTakesPressesWhereItShowsThem) {
  const HWND handle = window.handle();
  RECT frame;
  GetWindowRect(handle, &frame);
  const double before = window.scale();
  SetWindowPos(handle, nullptr, 0, 0, 2 * (frame.right - frame.left),
               2 * (frame.bottom - frame.top), SWP_NOZORDER | SWP_NOACTIVATE);
  settle(handle);
  ASSERT_GT(window.scale(), 1.9 * before);

  // The empty board: only pure black grid lines and pure white cells.
  const GdiCanvas& board = window.boardImage();
  std::set<COLORREF> colours;
  for (int y = 0; y < board.height(); ++y)
    for (int x = 0; x < board.width(); ++x) colours.insert(GetPixel(board.dc(), x, y));
  EXPECT_EQ(colours, (std::set<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)}));

  // A press in the middle of cell (3, 2) as the screen shows it.
  const TControl& area = window.form().gamebox;
  const PixelMap pixels(window.scale());
  const POINT origin = window.clientOrigin();
  const LPARAM at = MAKELPARAM(origin.x + pixels.at(area.Left + 2 * cellPixels + cellPixels / 2),
                               origin.y + pixels.at(area.Top + cellPixels + cellPixels / 2));
  SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(handle, WM_LBUTTONUP, 0, at);
  settle(handle);
  EXPECT_EQ(window.form().game.board[3][2].kind, ckGiven);
  EXPECT_EQ(window.form().game.cellCount(kindBit(ckGiven)), 1);
}

}  // namespace

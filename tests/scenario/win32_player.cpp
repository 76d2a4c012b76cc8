// win32_player: messages sent as Windows sends them for a person's mouse and keys; the state
// read back from the window and its list box.
#include "tests/scenario/win32_player.h"

#include "frontends/win32/win32_window.h"
#include "i18n/utf16.h"
#include "tests/scenario/answered_window.h"
#include "tests/windows/screen_bitmap.h"
#include "tests/windows/window_messages.h"
#include "ui/door.h"

// The window with its dialogs answered and its web pages noted, at the port.
class Win32ScriptWindow::Window : public AnsweredWindow<Win32Window> {
 public:
  Window() : AnsweredWindow(GetModuleHandleW(nullptr)) {}
};

namespace {

// Mouse messages carry their point this way: x in the low 16 bits, y in the high 16.
LPARAM pointAt(int x, int y) { return MAKELPARAM(x, y); }

// A name the form does not know ends the script with an error that tells the name. The reference
// points into the form and is not owned here.
const TControl& controlNamed(TForm1& form, std::string_view name) {
  const TControl* control = form.control(name);
  if (control == nullptr) throw ScriptError{"no control " + std::string(name)};
  return *control;
}

}  // namespace

Win32ScriptWindow::Win32ScriptWindow() : window_(std::make_unique<Window>()) {
  // Checked first, since the other methods send their messages to this handle.
  if (window_->handle() == nullptr) throw ScriptError{"the window could not be made"};
  ShowWindow(window_->handle(), SW_SHOWNORMAL);
  settle(window_->handle());
}

Win32ScriptWindow::~Win32ScriptWindow() = default;

void Win32ScriptWindow::clickAt(int x, int y, bool twice) {
  const HWND window = window_->handle();
  const PixelMap pixels(window_->scale());
  const POINT origin = window_->clientOrigin();
  const LPARAM at = pointAt(origin.x + pixels.at(x), origin.y + pixels.at(y));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(window, WM_LBUTTONUP, 0, at);
  if (twice) {
    SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(window, WM_LBUTTONUP, 0, at);
  }
  settle(window);
}

void Win32ScriptWindow::press(int x, int y) {
  // x and y count from the board's corner, while clickAt counts from the client area's: on a board
  // with Left 20, x = 5 becomes 25.
  const TControl& board = window_->form().gamebox;
  clickAt(board.Left + x, board.Top + y, false);
}

void Win32ScriptWindow::doublePress(int x, int y) {
  const TControl& board = window_->form().gamebox;
  clickAt(board.Left + x, board.Top + y, true);
}

void Win32ScriptWindow::key(const TKeyRow& key) {
  // A row of another edition's is typed nowhere here, though the key may be one of this
  // window's own rows: the browser's Tab, kept from the page, is not Windows' Tab, which moves
  // the focus.
  if ((key.editions & edition::windows) == 0) return;
  SendMessageW(window_->handle(), WM_KEYDOWN, key.windowsCode, 1);
  SendMessageW(window_->handle(), WM_KEYUP, key.windowsCode, 1 | (1u << 30) | (1u << 31));
  settle(window_->handle());
}

std::optional<std::string> Win32ScriptWindow::clickOn(std::string_view control, bool twice) {
  // The length of the list is compared, not its last entry, so that a page opened a second time
  // still counts as opened.
  const std::size_t before = window_->openedUrls.size();
  const TControl& target = controlNamed(window_->form(), control);
  // The middle in whole pixels: Left 10 and Width 25 give 10 + 12 = 22.
  clickAt(target.Left + target.Width / 2, target.Top + target.Height / 2, twice);
  if (window_->openedUrls.size() == before) return std::nullopt;
  return window_->openedUrls.back();
}

std::optional<std::string> Win32ScriptWindow::click(std::string_view control) {
  return clickOn(control, false);
}

std::optional<std::string> Win32ScriptWindow::doubleClick(std::string_view control) {
  return clickOn(control, true);
}

// With both rows equal, dragSizeList leaves out the move, and a plain click remains.
void Win32ScriptWindow::chooseSizeRow(int row) { dragSizeList(row, row); }

void Win32ScriptWindow::dragSizeList(int from, int to) {
  const HWND list = window_->listHandle();
  if (!IsWindowEnabled(list)) return;  // Windows gives a disabled list no mouse
  // LB_GETITEMRECT answers in the list's own client pixels, and the messages below go to the list
  // itself, so neither the scale nor the list's place in the window is added.
  const auto centre = [list](int row) {
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return pointAt((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  };
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, centre(from));
  if (to != from) SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, centre(to));
  SendMessageW(list, WM_LBUTTONUP, 0, centre(to));
  settle(window_->handle());
}

void Win32ScriptWindow::fileButton(std::string_view control) { clickOn(control, false); }

void Win32ScriptWindow::menu(TMenuItem item, const std::optional<std::string>& clipboard) {
  // Set before the command is sent, because the command may read it. Without a value the clipboard
  // stays as it was.
  if (clipboard) window_->setClipboardText(*clipboard);
  // A zero high word and a zero lParam mark the command as coming from a menu rather than from a
  // control.
  SendMessageW(window_->handle(), WM_COMMAND, Win32Window::menuCommand(item), 0);
  // A new puzzle is made off the window's thread; the window answers meanwhile.
  while (window_->form().puzzleRequests.making) {
    // Sleeps until a message comes, but at most 50 ms, so that the flag is looked at again even
    // when no message arrives. The settle after it delivers what came.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    settle(window_->handle());
  }
  // An item that starts no puzzle skips the loop, and its repaints are delivered here.
  settle(window_->handle());
}

WindowView Win32ScriptWindow::view() {
  TForm1& form = window_->form();
  const HWND list = window_->listHandle();
  wchar_t title[512] = {};
  GetWindowTextW(window_->handle(), title, 511);
  // The drawn controls as the form holds them; the caption and the list as Windows shows them.
  const TWindowView shown = windowView(form);
  return {shown.message,
          utf8Of(title),
          shown.newDown,
          shown.playDown,
          IsWindowEnabled(list) != 0,
          shown.hintEnabled,
          static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)),
          shown.mode,
          shown.last,
          shown.ring};
}

// In layout pixels, the same measure that press and doublePress take.
int Win32ScriptWindow::boardSide() { return window_->form().gamebox.Width; }

// The leading :: is needed: without it the name would mean this method, which takes no argument.
std::string Win32ScriptWindow::boardLines() { return ::boardLines(window_->form().game); }

ScriptedAnswers& Win32ScriptWindow::answers() { return window_->answers; }

void Win32ScriptWindow::captureBoard(const std::string& path) {
  settle(window_->handle());
  const GdiCanvas& image = window_->boardImage();
  const std::string failed = writeBitmapFile(
      path, image.dc(), static_cast<HBITMAP>(GetCurrentObject(image.dc(), OBJ_BITMAP)),
      image.width(), image.height());
  if (!failed.empty()) throw ScriptError{failed};
}

// Copied from the screen, where Windows has composed the window with its menu bar and its list
// box: the menu bar and the client area, without the title bar, which is the window manager's.
void Win32ScriptWindow::captureWindow(const std::string& path) {
  const HWND handle = window_->handle();
  settle(handle);
  RECT frame;
  GetClientRect(handle, &frame);
  MapWindowPoints(handle, nullptr, reinterpret_cast<POINT*>(&frame), 2);
  MENUBARINFO bar{};
  bar.cbSize = sizeof bar;
  if (GetMenuBarInfo(handle, OBJID_MENU, 0, &bar)) frame.top = bar.rcBar.top;
  const std::string failed = writeScreenBitmap(path, frame);
  if (!failed.empty()) throw ScriptError{failed};
}

// win32_window: Windows' messages to the window logic's events, and the port's services.
#include "frontends/win32/win32_window.h"

#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <random>
#include <vector>

#include "i18n/translate.h"
#include "i18n/utf16.h"
#include "ui/door.h"
#include "ui/installed_pages.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/menus.h"
#include "ui/puzzle_menu.h"

namespace {

constexpr wchar_t windowClass[] = L"KwadrixWindow";
// Sizable and maximisable: the client area scales with the window.
constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;
constexpr UINT jobDoneMessage = WM_APP + 1;
constexpr UINT firstMenuId = 100;     // + the item's place in menuEntries
constexpr UINT firstControlId = 200;  // + the sheet's control's place in formControls
constexpr UINT firstSizeRowId = 300;  // + the sheet's row of the size list
static_assert(firstMenuId + std::size(menuEntries) <= firstControlId &&
              firstControlId + controlCount <= firstSizeRowId);
constexpr int listId = 10;
constexpr double defaultDpi = 96;
constexpr double largestZoom = 8;  // of a window made larger than its screen

// A job's result on its way from the worker to the window's thread.
struct FinishedJob {
  std::function<void(TJobResult)> done;
  TJobResult result;
};

std::wstring wide(std::string_view text) { return utf16Of(text).value_or(std::wstring()); }

// The accelerator of a shortcut of the key table.
ACCEL acceleratorOf(const TKeyRow& key, WORD command) {
  BYTE flags = FVIRTKEY;
  if ((key.modifiers & modifier::ctrl) != 0) flags |= FCONTROL;
  if ((key.modifiers & modifier::shift) != 0) flags |= FSHIFT;
  if ((key.modifiers & modifier::alt) != 0) flags |= FALT;
  return ACCEL{flags, key.windowsCode, command};
}

// The modifier keys held while a key message is handled.
TKeyModifiers heldModifiers() {
  TKeyModifiers held = modifier::none;
  if (GetKeyState(VK_CONTROL) < 0) held |= modifier::ctrl;
  if (GetKeyState(VK_SHIFT) < 0) held |= modifier::shift;
  if (GetKeyState(VK_MENU) < 0) held |= modifier::alt;
  return held;
}

// The pictures, each drawn at 1x, 2x and 3x, as the resources name them ("LOGO2").
HBITMAP loadPicture(HINSTANCE instance, std::string_view picture, int set) {
  std::wstring name = wide(picture);
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  name += static_cast<wchar_t>(L'1' + set);
  return static_cast<HBITMAP>(
      LoadImageW(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace

Win32Window::Win32Window(HINSTANCE instance)
    : instance_(instance),
      boardCanvas_(controlSpec("gamebox").font.face),
      formCanvas_(formFont.face) {
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof kind;
  kind.style = CS_DBLCLKS;
  kind.lpfnWndProc = windowProc;
  kind.hInstance = instance;
  kind.hIcon = LoadIconW(instance, L"KWADRIX");
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  kind.lpszClassName = windowClass;
  RegisterClassExW(&kind);  // a second window finds it registered
  window_ = CreateWindowExW(0, windowClass, L"", windowStyle, CW_USEDEFAULT, CW_USEDEFAULT, 100,
                            100, nullptr, nullptr, instance, this);
  // Made once the window is: its messages until then are Windows' own.
  client_ = std::make_unique<DrawnWindow>(
      *this, boardCanvas_, formCanvas_,
      DrawnWindow::Target{[this] { invalidate(); },
                          [this](int width, int height) { boardCanvas_.resize(width, height); },
                          [this](int x, int y) {
                            BitBlt(formCanvas_.dc(), x, y, boardCanvas_.width(),
                                   boardCanvas_.height(), boardCanvas_.dc(), 0, 0, SRCCOPY);
                          },
                          [this](std::string_view picture, int drawing, const PixelRect& pixels) {
                            drawPicture(picture, drawing, pixels);
                          }},
      false);
  makeList();
  makeMenus();
  dpi_ = GetDpiForWindow(window_);
  fitToMonitor();
  createWindow(form());
}

Win32Window::~Win32Window() {
  if (worker_.joinable()) worker_.join();
  if (window_ != nullptr) DestroyWindow(window_);
  if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
  if (listFont_ != nullptr) DeleteObject(listFont_);
  if (!menuBarShown_ && menuBar_ != nullptr) DestroyMenu(menuBar_);  // the window's went with it
}

void Win32Window::showAtStart(int show, bool gameAsked) {
  ShowWindow(window_, show);
  UpdateWindow(window_);
  // Nothing to take up: a puzzle is a tap away, as in the browser.
  if (!gameAsked && form().currentLayout().touch()) offerStartChoice(form());
}

// ---- The one door ----

LRESULT CALLBACK Win32Window::windowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Before the form is made (the window's own creation) and after it is gone: Windows' own.
  if (self == nullptr || self->client_ == nullptr) return DefWindowProcW(window, message, w, l);
  return self->handleMessage(message, w, l);
}

LRESULT Win32Window::handleMessage(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC target = BeginPaint(window_, &ps);
      paint(target);
      EndPaint(window_, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;  // the paint covers every pixel
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE: mouse(message, l); return 0;
    case WM_RBUTTONUP:
      mouse(message, l);
      break;  // Windows' own turns the release into WM_CONTEXTMENU
    case WM_CONTEXTMENU: {
      if (reinterpret_cast<HWND>(w) != window_) return 0;
      POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
      if (l == -1) {
        // From the keyboard (Shift+F10, the menu key): below the control with the focus, else at
        // the client area's corner.
        at = keyboardMenuPlace();
      } else {
        POINT client = at;
        ScreenToClient(window_, &client);
        const POINT layout = layoutPoint(client.x, client.y);
        if (!client_->controls().menuAt(layout.x, layout.y)) return 0;
      }
      HMENU menu = CreatePopupMenu();
      fillMenu(menu, contextMenuRows(edition::windows));
      const int chosen =
          TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
      DestroyMenu(menu);
      if (chosen > 0) runCommand(static_cast<UINT>(chosen));
      return 0;
    }
    case WM_KEYDOWN: {
      // A shortcut comes as its menu command through the accelerators, unless the message was
      // sent past the message loop.
      const TKeyRow* key = keyPressed(static_cast<uint16_t>(w), heldModifiers(), edition::windows);
      if (key == nullptr) return 0;
      DrawnControls& controls = client_->controls();
      if (key->meaning == TKey::NextControl || key->meaning == TKey::PreviousControl)
        controls.moveFocus(key->meaning == TKey::NextControl);
      else if (key->meaning != TKey::Hint || !controls.activateFocused())
        pressKey(form(), *key);  // Space and Enter on a focused button press it; else a hint
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(w) == listId) {
        if (HIWORD(w) == LBN_SELCHANGE) {
          const int row = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
          SetFocus(window_);  // the keys stay the window's
          chooseSizeRow(form(), row);
        }
        return 0;
      }
      runCommand(LOWORD(w));
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(l) == HTCLIENT && reinterpret_cast<HWND>(w) == window_) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(window_, &at);
        const POINT layout = layoutPoint(at.x, at.y);
        const bool hand = client_->controls().handAt(layout.x, layout.y);
        SetCursor(LoadCursorW(nullptr, busy_ ? IDC_WAIT : hand ? IDC_HAND : IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_SIZE:
      if (w != SIZE_MINIMIZED) layoutClient();
      return 0;
    case WM_GETMINMAXINFO: {
      // No smaller than the client area at the smallest zoom; as large as a program asks, as
      // the desktop's window may be (a user's drag stops at the screen's edge anyway).
      const auto frameAt = [this](double zoom) {
        return frameFor(
            PixelMap(zoom * dpi_ / defaultDpi).span(0, 0, formClientWidth, formClientHeight));
      };
      const RECT smallest = frameAt(minimumZoom), largest = frameAt(largestZoom);
      auto* limits = reinterpret_cast<MINMAXINFO*>(l);
      limits->ptMinTrackSize = {smallest.right - smallest.left, smallest.bottom - smallest.top};
      limits->ptMaxTrackSize = {largest.right - largest.left, largest.bottom - largest.top};
      return 0;
    }
    case WM_DPICHANGED: {
      // Windows suggests the window scaled with the monitor's pixels; the client area follows
      // its new size.
      dpi_ = HIWORD(w);
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      layoutClient();
      return 0;
    }
    case jobDoneMessage: {
      const std::unique_ptr<FinishedJob> finished(reinterpret_cast<FinishedJob*>(l));
      finished->done(std::move(finished->result));
      return 0;
    }
    case WM_CLOSE:
      closeWindow(form(), [this](bool allowed) {
        if (allowed) DestroyWindow(window_);
      });
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default: break;
  }
  return DefWindowProcW(window_, message, w, l);
}

POINT Win32Window::layoutPoint(int x, int y) const {
  const double scale = client_->scale();
  return {static_cast<LONG>(std::floor((x - origin_.x) / scale)),
          static_cast<LONG>(std::floor((y - origin_.y) / scale))};
}

void Win32Window::mouse(UINT message, LPARAM l) {
  const POINT at = layoutPoint(static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l)));
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      SetFocus(window_);
      SetCapture(window_);
      const int button = message == WM_RBUTTONDOWN ? 2 : message == WM_MBUTTONDOWN ? 1 : 0;
      client_->controls().mouseDown(at.x, at.y, button, message == WM_LBUTTONDBLCLK ? 2 : 1);
      break;
    }
    case WM_MOUSEMOVE: client_->controls().mouseMove(at.x, at.y); break;
    default: {
      const int button = message == WM_RBUTTONUP ? 2 : message == WM_MBUTTONUP ? 1 : 0;
      if ((GetKeyState(VK_LBUTTON) | GetKeyState(VK_RBUTTON) | GetKeyState(VK_MBUTTON)) >= 0)
        ReleaseCapture();
      client_->controls().mouseUp(at.x, at.y, button);
    }
  }
}

// ---- Drawing ----

RECT Win32Window::frameFor(const PixelRect& client) const {
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectExForDpi(&frame, windowStyle, TRUE, 0, dpi_);
  return frame;
}

void Win32Window::fitToMonitor() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  // The frame's own pixels (borders, caption, menu bar) around a client area of none.
  const RECT margins = frameFor({0, 0, 0, 0});
  const int roomWidth = (work.right - work.left) - (margins.right - margins.left);
  const int roomHeight = (work.bottom - work.top) - (margins.bottom - margins.top);
  const double zoomOne = dpi_ / defaultDpi;
  // Zoom 1 where it fits, else the largest that does, in whole pixels of the screen.
  const double scale = std::min(zoomOne, scaleToFit(roomWidth, roomHeight, zoomOne));
  const RECT frame = frameFor(PixelMap(scale).span(0, 0, formClientWidth, formClientHeight));
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  // At the layout's place, moved as little as it takes to lie on the work area.
  const TRect placed = placeWithin({formLeft, formTop, formLeft + width, formTop + height},
                                   {static_cast<int>(work.left), static_cast<int>(work.top),
                                    static_cast<int>(work.right), static_cast<int>(work.bottom)});
  SetWindowPos(window_, nullptr, placed.Left, placed.Top, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  layoutClient();
}

void Win32Window::layoutClient() {
  // The menu bar's going or coming sizes the client area again: one choice for each new size.
  if (layingOut_) return;
  RECT area;
  GetClientRect(window_, &area);
  if (area.right <= 0 || area.bottom <= 0) return;
  // Chosen by the room without the menu bar, which a touch layout takes away: so the bar's going
  // cannot turn the choice round.
  const SIZE room = roomWithoutMenu();
  const auto dips = [this](LONG pixels) { return static_cast<int>(pixels * 96 / LONG(dpi_)); };
  const TWindowLayout& layout = layOutWindow(form(), dips(room.cx), dips(room.cy));
  showMenuBar(!layout.touch());
  GetClientRect(window_, &area);
  const double zoomOne = dpi_ / defaultDpi;
  const double scale = layout.touch() ? zoomOne : scaleToFit(area.right, area.bottom, zoomOne);
  const PixelRect image = PixelMap(scale).span(0, 0, layout.width, layout.height);
  const bool rescaled = scale != client_->scale() || formCanvas_.width() == 0;
  if (rescaled) client_->setScale(scale);
  if (rescaled || image.width != formCanvas_.width() || image.height != formCanvas_.height())
    formCanvas_.resize(image.width, image.height);
  // Centred, the spare room around it.
  origin_ = {std::max(0L, (area.right - formCanvas_.width()) / 2),
             std::max(0L, (area.bottom - formCanvas_.height()) / 2)};
  followList();
  InvalidateRect(window_, nullptr, FALSE);
}

SIZE Win32Window::roomWithoutMenu() const {
  RECT area;
  if (!menuBarShown_) {
    GetClientRect(window_, &area);
    return {area.right, area.bottom};
  }
  // The frame less its borders and caption: a bar that wraps onto more lines counts no more.
  RECT frame, margins{0, 0, 0, 0};
  GetWindowRect(window_, &frame);
  AdjustWindowRectExForDpi(&margins, windowStyle, FALSE, 0, dpi_);
  return {(frame.right - frame.left) - (margins.right - margins.left),
          (frame.bottom - frame.top) - (margins.bottom - margins.top)};
}

void Win32Window::showMenuBar(bool shown) {
  if (shown == menuBarShown_) return;
  menuBarShown_ = shown;
  layingOut_ = true;
  SetMenu(window_, shown ? menuBar_ : nullptr);
  layingOut_ = false;
}

void Win32Window::invalidate() {
  if (window_ != nullptr && (client_ == nullptr || !client_->painting()))
    InvalidateRect(window_, nullptr, FALSE);
}

void Win32Window::paint(HDC target) {
  client_->paint();
  // The spare room around the client area in the window's face colour, then the client area.
  RECT area;
  GetClientRect(window_, &area);
  const RECT image{origin_.x, origin_.y, origin_.x + formCanvas_.width(),
                   origin_.y + formCanvas_.height()};
  const HBRUSH face = CreateSolidBrush(gdiColor(formColor));
  const RECT spare[] = {{0, 0, area.right, image.top},
                        {0, image.bottom, area.right, area.bottom},
                        {0, image.top, image.left, image.bottom},
                        {image.right, image.top, area.right, image.bottom}};
  for (const RECT& part : spare)
    if (part.right > part.left && part.bottom > part.top) FillRect(target, &part, face);
  DeleteObject(face);
  BitBlt(target, origin_.x, origin_.y, formCanvas_.width(), formCanvas_.height(), formCanvas_.dc(),
         0, 0, SRCCOPY);
}

void Win32Window::drawPicture(std::string_view picture, int drawing, const PixelRect& pixels) {
  const HBITMAP bitmap = loadPicture(instance_, picture, drawing);
  if (bitmap == nullptr) return;
  BITMAP shape{};
  GetObjectW(bitmap, sizeof shape, &shape);
  const HDC source = CreateCompatibleDC(formCanvas_.dc());
  const HGDIOBJ before = SelectObject(source, bitmap);
  const TPixelPlace clear = transparentPixel(shape.bmWidth, shape.bmHeight);
  const COLORREF key = GetPixel(source, clear.x, clear.y);
  SetStretchBltMode(formCanvas_.dc(), HALFTONE);
  TransparentBlt(formCanvas_.dc(), pixels.x, pixels.y, pixels.width, pixels.height, source, 0, 0,
                 shape.bmWidth, shape.bmHeight, key);
  SelectObject(source, before);
  DeleteDC(source);
  DeleteObject(bitmap);
}

// ---- The list and the menus ----

UINT Win32Window::menuCommand(TMenuItem item) {
  for (std::size_t i = 0; i < std::size(menuEntries); ++i)
    if (menuEntries[i].item == item) return firstMenuId + static_cast<UINT>(i);
  return 0;
}

void Win32Window::makeList() {
  list_ = CreateWindowExW(0, L"LISTBOX", nullptr,
                          WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0,
                          0, 10, 10, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(listId)),
                          instance_, nullptr);
  for (const std::string& item : form().sizebox.Items)
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(item).c_str()));
  form().sizebox.changed = [this] { followList(); };
}

void Win32Window::followList() {
  if (list_ == nullptr) return;
  const TListBox& model = form().sizebox;
  const PixelRect place = formCanvas_.pixelsOf(model.bounds());
  MoveWindow(list_, origin_.x + place.x, origin_.y + place.y, place.width, place.height, TRUE);
  const TFontSpec& font = controlSpec("sizebox").font;
  const HFONT made = CreateFontW(
      -std::max(1, PixelMap(client_->scale()).at(font.height < 0 ? -font.height : font.height)), 0,
      0, 0, font.style == fsBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
      OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
      wide(font.face.empty() ? formFont.face : font.face).c_str());
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  if (listFont_ != nullptr) DeleteObject(listFont_);
  listFont_ = made;
  SendMessageW(list_, LB_SETITEMHEIGHT, 0, PixelMap(client_->scale()).at(sizeItemHeight));
  SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(model.ItemIndex()), 0);
  EnableWindow(list_, model.Enabled());
  // A touch layout leaves the list out: its rows are the sheet's.
  if (model.Visible() != (IsWindowVisible(list_) != 0))
    ShowWindow(list_, model.Visible() ? SW_SHOWNA : SW_HIDE);
}

void Win32Window::fillMenu(HMENU menu, const std::vector<TMenuRow>& rows) const {
  HMENU into = menu;
  for (const TMenuRow& row : rows) {
    switch (row.kind) {
      case TMenuRowKind::Item: {
        std::wstring text = wide(row.text);
        if (!row.keys.empty()) text += L"\t" + wide(row.keys);
        AppendMenuW(into, MF_STRING, menuCommand(row.entry->item), text.c_str());
        break;
      }
      case TMenuRowKind::Separator: AppendMenuW(into, MF_SEPARATOR, 0, nullptr); break;
      case TMenuRowKind::SubmenuBegin:
        into = CreatePopupMenu();
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(into), wide(row.text).c_str());
        break;
      case TMenuRowKind::SubmenuEnd: into = menu; break;
      // The sheet's own rows: the controls and the size list that a touch layout leaves out.
      case TMenuRowKind::Control:
        AppendMenuW(into, form().control(row.name)->Enabled() ? MF_STRING : MF_STRING | MF_GRAYED,
                    firstControlId + controlIndex(row.name), wide(row.text).c_str());
        break;
      case TMenuRowKind::SizeRow: {
        const TListBox& list = form().sizebox;
        UINT flags = MF_STRING;
        if (list.ItemIndex() == row.sizeRow) flags |= MF_CHECKED;
        if (!list.Enabled()) flags |= MF_GRAYED;
        AppendMenuW(into, flags, firstSizeRowId + static_cast<UINT>(row.sizeRow),
                    wide(row.text).c_str());
        break;
      }
      case TMenuRowKind::Language: break;  // the browser's alone
    }
  }
}

void Win32Window::runCommand(UINT id) {
  if (id >= firstMenuId && id < firstMenuId + std::size(menuEntries)) {
    chooseMenuItem(form(), menuEntries[id - firstMenuId].item);
  } else if (id >= firstControlId && id < firstControlId + controlCount) {
    client_->controls().click(formControls[id - firstControlId].name);
  } else if (id >= firstSizeRowId && id < firstSizeRowId + form().sizebox.Items.size()) {
    chooseSizeRow(form(), static_cast<int>(id - firstSizeRowId));
  }
}

void Win32Window::showMenuSheet() {
  HMENU sheet = CreatePopupMenu();
  fillMenu(sheet, sheetRows(edition::windows));
  // Above the menu button, flush with its right edge; Windows turns it below where there is no
  // room, but never over the button.
  const PixelRect pixels = formCanvas_.pixelsOf(form().menuBtn.bounds());
  TPMPARAMS button{static_cast<UINT>(sizeof(TPMPARAMS)),
                   {origin_.x + pixels.x, origin_.y + pixels.y, origin_.x + pixels.x + pixels.width,
                    origin_.y + pixels.y + pixels.height}};
  MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&button.rcExclude), 2);
  const int chosen =
      TrackPopupMenuEx(sheet, TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_BOTTOMALIGN | TPM_VERTICAL,
                       button.rcExclude.right, button.rcExclude.top, window_, &button);
  DestroyMenu(sheet);
  // After the button's click has ended, as the menu bar's commands come.
  if (chosen > 0) PostMessageW(window_, WM_COMMAND, static_cast<WPARAM>(chosen), 0);
}

void Win32Window::makeMenus() {
  HMENU bar = CreateMenu();
  for (const TMenuTitle& title : menuBar) {
    HMENU menu = CreatePopupMenu();
    fillMenu(menu, menuRows(title.menu, edition::windows));
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), wide(title.title).c_str());
  }
  SetMenu(window_, bar);
  menuBar_ = bar;
  std::vector<ACCEL> keys;
  for (const TMenuEntry& entry : menuEntries)
    if ((entry.editions & edition::windows) != 0)
      for (const TKeyRow* key : shortcutsOf(entry.item, edition::windows))
        keys.push_back(acceleratorOf(*key, static_cast<WORD>(menuCommand(entry.item))));
  accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

// ---- Dialogs and services ----

std::wstring Win32Window::dialogFilter(std::string_view filter, bool save) {
  // Windows' save dialogs offer every file too; whatever is chosen, the name gets its "BIN_".
  std::string pairs(filter);
  if (save) pairs.append("|").append(std::string_view(texts::allFilesFilter));
  const std::wstring all = wide(pairs);
  std::wstring parts;
  std::wstring_view rest = all;
  for (bool description = true; !rest.empty(); description = !description) {
    const std::size_t bar = std::min(rest.find(L'|'), rest.size());
    parts.append(rest.substr(0, bar));
    rest.remove_prefix(std::min(bar + 1, rest.size()));
    if (description) parts.append(L" (").append(rest.substr(0, rest.find(L'|'))).append(L")");
    parts.push_back(L'\0');
  }
  parts.push_back(L'\0');
  return parts;
}

namespace {

// The common dialog: a file to open, or a name to save under, starting from the name suggested;
// nothing when cancelled.
std::optional<std::string> fileDialog(HWND owner, std::string_view filter, bool save,
                                      std::string_view suggestedName = {}) {
  const std::wstring filters = Win32Window::dialogFilter(filter, save);
  std::wstring file(32768, L'\0');
  const std::wstring suggested = wide(suggestedName).substr(0, file.size() - 1);
  std::copy(suggested.begin(), suggested.end(), file.begin());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  // A save asks before a file is replaced in the window logic's own words, not the dialog's; a
  // file is only ever read, so the dialog's read-only box would mean nothing.
  dialog.Flags = OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER | OFN_HIDEREADONLY |
                 (save ? 0 : OFN_FILEMUSTEXIST);
  if (!(save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog))) return std::nullopt;
  return utf8Of(file.c_str());
}

}  // namespace

void Win32Window::openDialog(std::string_view filter,
                             std::function<void(std::optional<TChosenFile>)> answer) {
  const std::optional<std::string> path = fileDialog(window_, filter, false);
  if (!path) return answer(std::nullopt);
  answer(readChosenFile(*path));
}

void Win32Window::saveDialog(std::string_view filter, std::string_view suggestedName,
                             std::function<void(std::optional<std::string>)> answer) {
  answer(fileDialog(window_, filter, true, suggestedName));
}

void Win32Window::confirm(std::string_view question, std::function<void(bool)> answer) {
  answer(MessageBoxW(window_, wide(question).c_str(), L"Kwadrix", MB_OKCANCEL | MB_ICONQUESTION) ==
         IDOK);
}

void Win32Window::askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) {
  // Yes saves, No throws the game away; closed, the box answers Cancel.
  switch (
      MessageBoxW(window_, wide(question).c_str(), L"Kwadrix", MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return answer(TSaveChoice::Save);
    case IDNO: return answer(TSaveChoice::Discard);
    default: return answer(TSaveChoice::Cancel);
  }
}

void Win32Window::setCaption(std::string_view caption) {
  caption_ = caption;
  SetWindowTextW(window_, wide(caption).c_str());
}

void Win32Window::clearFocus() {
  SetFocus(window_);
  if (client_ != nullptr) client_->controls().clearFocus();
}

POINT Win32Window::keyboardMenuPlace() const {
  const std::string_view focused = client_->controls().focused();
  POINT at = origin_;
  if (!focused.empty()) {
    const TRect box = form().control(focused)->bounds();
    const PixelRect pixels = formCanvas_.pixelsOf(box);
    at = {origin_.x + pixels.x, origin_.y + pixels.y + pixels.height};
  }
  ClientToScreen(window_, &at);
  return at;
}

bool Win32Window::openUrl(const std::string& url) {
  // The pages where the installer puts them, beside the program: the build's root is a Linux path.
  const auto page = pageBesideProgram(url);
  // Above 32: a program took it; below, Windows says why not (no association, a missing file).
  return reinterpret_cast<INT_PTR>(ShellExecuteW(window_, L"open",
                                                 page ? page->wstring().c_str() : wide(url).c_str(),
                                                 nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}

void Win32Window::readClipboard(std::function<void(std::string)> answer) {
  std::string text;
  if (OpenClipboard(window_)) {
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
        text = utf8Of(chars);
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
  }
  answer(std::move(text));
}

void Win32Window::setClipboardText(std::string_view text) {
  const std::wstring chars = wide(text);
  const HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (chars.size() + 1) * sizeof(wchar_t));
  if (data == nullptr) return;
  std::copy_n(chars.c_str(), chars.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
  GlobalUnlock(data);
  // Once set, the data is the clipboard's; else it is still ours to free.
  if (!OpenClipboard(window_)) {
    GlobalFree(data);
    return;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_UNICODETEXT, data) == nullptr) GlobalFree(data);
  CloseClipboard();
}

void Win32Window::showAbout(std::string_view text) {
  MessageBoxW(window_, wide(text).c_str(), L"Kwadrix", MB_OK | MB_ICONINFORMATION);
}

void Win32Window::warn(std::string_view text) {
  MessageBoxW(window_, wide(text).c_str(), L"Kwadrix", MB_OK | MB_ICONWARNING);
}

uint64_t Win32Window::randomSeed() {
  std::random_device random;
  return (uint64_t{random()} << 32) | random();
}

void Win32Window::runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                                  std::function<void(TJobResult)> done) {
  if (worker_.joinable()) worker_.join();
  worker_ =
      std::thread([window = window_, job, stopped = std::move(stopped), done = std::move(done)] {
        auto finished = std::make_unique<FinishedJob>(FinishedJob{done, runJob(job, stopped)});
        if (PostMessageW(window, jobDoneMessage, 0, reinterpret_cast<LPARAM>(finished.get())))
          finished.release();  // the window's thread owns it now
      });
}

void Win32Window::setBusy(bool busy) {
  busy_ = busy;
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

void Win32Window::requestClose() { PostMessageW(window_, WM_CLOSE, 0, 0); }

// win32_window: Windows' messages to the window logic's events, and the port's services.
#include "frontends/win32/win32_window.h"

#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <filesystem>
#include <random>
#include <vector>

#include "config/build_info.h"
#include "i18n/translate.h"
#include "i18n/utf16.h"
#include "ui/door.h"
#include "ui/layout.h"
#include "ui/puzzle_menu.h"

namespace {

constexpr wchar_t windowClass[] = L"KwadrixWindow";
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT jobDoneMessage = WM_APP + 1;
constexpr UINT firstMenuId = 100;  // + the item's place in menuEntries
constexpr int listId = 10;
constexpr double defaultDpi = 96;

// A job's result on its way from the worker to the window's thread.
struct FinishedJob {
  std::function<void(TJobResult)> done;
  TJobResult result;
};

std::wstring wide(std::string_view text) { return utf16Of(text).value_or(std::wstring()); }

// The pages that help and the logo open, where the installer puts them: beside the program (its
// folder's parent, share\kwadrix\site), as the desktop looks for them when they are not at the
// build setting's root, which is a Linux path. A page not there opens at its address all the same.
std::wstring pageToOpen(const std::string& url) {
  const std::string root = siteRoot();
  if (!root.starts_with("file://") || !url.starts_with(root)) return wide(url);
  const std::string folder = programFolder();
  const std::string page =
      url.substr(std::min(url.find_first_not_of('/', root.size()), url.size()));
  const std::filesystem::path beside =
      std::filesystem::path(std::u8string(folder.begin(), folder.end())).parent_path() / "share" /
      "kwadrix" / "site" / std::filesystem::path(std::u8string(page.begin(), page.end()));
  std::error_code error;
  return std::filesystem::is_regular_file(beside, error) ? beside.lexically_normal().wstring()
                                                         : wide(url);
}

TRect boundsOf(const TControl& control) {
  return {control.Left, control.Top, control.Left + control.Width, control.Top + control.Height};
}

// "description|pattern|..." as the common dialogs take it: NUL after each part, one more at the
// end.
std::wstring dialogFilter(std::string_view filter) {
  std::wstring parts = wide(filter);
  for (wchar_t& c : parts)
    if (c == L'|') c = L'\0';
  parts.push_back(L'\0');
  parts.push_back(L'\0');
  return parts;
}

std::wstring shortcutText(TMenuShortcut shortcut) {
  switch (shortcut) {
    case TMenuShortcut::New: return L"\tCtrl+N";
    case TMenuShortcut::Open: return L"\tCtrl+O";
    case TMenuShortcut::Save: return L"\tCtrl+S";
    case TMenuShortcut::Paste: return L"\tCtrl+V";
    case TMenuShortcut::Copy: return L"\tCtrl+C";
    case TMenuShortcut::Help: return L"\tF1";
    case TMenuShortcut::Quit: return L"\tCtrl+Q";
    case TMenuShortcut::None: break;
  }
  return {};
}

std::optional<ACCEL> acceleratorOf(TMenuShortcut shortcut, WORD command) {
  const auto ctrl = [command](char key) {
    return ACCEL{FVIRTKEY | FCONTROL, static_cast<WORD>(key), command};
  };
  switch (shortcut) {
    case TMenuShortcut::New: return ctrl('N');
    case TMenuShortcut::Open: return ctrl('O');
    case TMenuShortcut::Save: return ctrl('S');
    case TMenuShortcut::Paste: return ctrl('V');
    case TMenuShortcut::Copy: return ctrl('C');
    case TMenuShortcut::Help: return ACCEL{FVIRTKEY, VK_F1, command};
    case TMenuShortcut::Quit: return ctrl('Q');
    case TMenuShortcut::None: break;
  }
  return std::nullopt;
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
  form_ = std::make_unique<TForm1>(*this);
  controls_ = std::make_unique<DrawnControls>(
      *form_, formCanvas_,
      DrawnControls::Hooks{[this] { invalidate(); },
                           [this](std::string_view picture, const PixelRect& pixels) {
                             drawPicture(picture, pixels);
                           }},
      false);
  boardCanvas_.drawn = [this] { invalidate(); };
  formCanvas_.Font = TFont{formFont.color, formFont.height, formFont.style};
  for (const TControlSpec& row : formControls)
    if (TControl* control = form_->control(row.name)) control->changed = [this] { invalidate(); };
  makeList();
  makeMenus();
  setScale(GetDpiForWindow(window_) / defaultDpi);
  createWindow(*form_);
}

Win32Window::~Win32Window() {
  if (worker_.joinable()) worker_.join();
  if (window_ != nullptr) DestroyWindow(window_);
  if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
  if (listFont_ != nullptr) DeleteObject(listFont_);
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
  if (self == nullptr || self->form_ == nullptr || self->controls_ == nullptr)
    return DefWindowProcW(window, message, w, l);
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
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE: mouse(message, l); return 0;
    case WM_CONTEXTMENU: {
      const POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
      POINT client = at;
      ScreenToClient(window_, &client);
      const int x = static_cast<int>(client.x / scale_), y = static_cast<int>(client.y / scale_);
      if (reinterpret_cast<HWND>(w) != window_ || !controls_->menuAt(x, y)) return 0;
      // The game's items, a separator, the help's: the menu bar's items in one menu.
      HMENU menu = CreatePopupMenu();
      fillMenu(menu, TMenu::Game);
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      fillMenu(menu, TMenu::Help);
      const int chosen =
          TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, window_, nullptr);
      DestroyMenu(menu);
      if (chosen >= static_cast<int>(firstMenuId))
        chooseMenuItem(*form_, menuEntries[chosen - firstMenuId].item);
      return 0;
    }
    case WM_KEYDOWN:
      if (keyboardSends(static_cast<uint16_t>(w))) pressKey(*form_, static_cast<uint16_t>(w));
      return 0;
    case WM_COMMAND:
      if (LOWORD(w) == listId) {
        if (HIWORD(w) == LBN_SELCHANGE) {
          const int row = static_cast<int>(SendMessageW(list_, LB_GETCURSEL, 0, 0));
          SetFocus(window_);  // the keys stay the window's
          chooseSizeRow(*form_, row);
        }
        return 0;
      }
      if (const UINT id = LOWORD(w); id >= firstMenuId && id < firstMenuId + std::size(menuEntries))
        chooseMenuItem(*form_, menuEntries[id - firstMenuId].item);
      return 0;
    case WM_SETCURSOR:
      if (LOWORD(l) == HTCLIENT && reinterpret_cast<HWND>(w) == window_) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(window_, &at);
        const bool hand =
            controls_->handAt(static_cast<int>(at.x / scale_), static_cast<int>(at.y / scale_));
        SetCursor(LoadCursorW(nullptr, busy_ ? IDC_WAIT : hand ? IDC_HAND : IDC_ARROW));
        return TRUE;
      }
      break;
    case WM_DPICHANGED: {
      setScale(HIWORD(w) / defaultDpi);
      const RECT* suggested = reinterpret_cast<const RECT*>(l);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case jobDoneMessage: {
      const std::unique_ptr<FinishedJob> finished(reinterpret_cast<FinishedJob*>(l));
      finished->done(std::move(finished->result));
      return 0;
    }
    case WM_CLOSE:
      closeWindow(*form_, [this](bool allowed) {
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

POINT Win32Window::layoutPoint(LPARAM l) const {
  const int x = static_cast<short>(LOWORD(l)), y = static_cast<short>(HIWORD(l));
  return {static_cast<LONG>(std::floor(x / scale_)), static_cast<LONG>(std::floor(y / scale_))};
}

void Win32Window::mouse(UINT message, LPARAM l) {
  const POINT at = layoutPoint(l);
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      SetFocus(window_);
      SetCapture(window_);
      const int button = message == WM_RBUTTONDOWN ? 2 : message == WM_MBUTTONDOWN ? 1 : 0;
      controls_->mouseDown(at.x, at.y, button, message == WM_LBUTTONDBLCLK ? 2 : 1);
      break;
    }
    case WM_MOUSEMOVE: controls_->mouseMove(at.x, at.y); break;
    default: {
      const int button = message == WM_RBUTTONUP ? 2 : message == WM_MBUTTONUP ? 1 : 0;
      if ((GetKeyState(VK_LBUTTON) | GetKeyState(VK_RBUTTON) | GetKeyState(VK_MBUTTON)) >= 0)
        ReleaseCapture();
      controls_->mouseUp(at.x, at.y, button);
    }
  }
}

// ---- Drawing ----

void Win32Window::setScale(double scale) {
  scale_ = scale;
  boardCanvas_.setScale(scale);
  formCanvas_.setScale(scale);
  const PixelRect client = PixelMap(scale).span(0, 0, formClientWidth, formClientHeight);
  formCanvas_.resize(client.width, client.height);
  boardSize_ = {};  // a new board image at the new scale, painted whole
  RECT frame{0, 0, client.width, client.height};
  AdjustWindowRectExForDpi(&frame, windowStyle, TRUE, 0,
                           static_cast<UINT>(std::lround(scale * defaultDpi)));
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  followList();
  invalidate();
}

void Win32Window::invalidate() {
  if (!painting_ && window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

void Win32Window::paint(HDC target) {
  // The board's image, made anew and painted whole when its size changed, as the desktop's
  // backing image is; otherwise it keeps what was drawn since (the ring, hint marks).
  painting_ = true;
  const TPaintBox& board = form_->gamebox;
  const PixelRect size = PixelMap(scale_).span(0, 0, board.Width, board.Height);
  if (size.width != boardSize_.width || size.height != boardSize_.height) {
    boardSize_ = size;
    boardCanvas_.resize(size.width, size.height);
    paintBoard(*form_);
  }
  formCanvas_.fill({0, 0, formClientWidth, formClientHeight}, formColor);
  paintWindow(*form_);
  controls_->paint();
  const PixelRect place = formCanvas_.pixelsOf(boundsOf(board));
  BitBlt(formCanvas_.dc(), place.x, place.y, size.width, size.height, boardCanvas_.dc(), 0, 0,
         SRCCOPY);
  BitBlt(target, 0, 0, formCanvas_.width(), formCanvas_.height(), formCanvas_.dc(), 0, 0, SRCCOPY);
  painting_ = false;
}

void Win32Window::drawPicture(std::string_view picture, const PixelRect& pixels) {
  // The smallest drawing with at least the pixels shown; its bottom-left colour is clear.
  for (int set = 0; set < 3; ++set) {
    const HBITMAP bitmap = loadPicture(instance_, picture, set);
    if (bitmap == nullptr) continue;
    BITMAP shape{};
    GetObjectW(bitmap, sizeof shape, &shape);
    if (shape.bmWidth < pixels.width && set < 2) {
      DeleteObject(bitmap);
      continue;
    }
    const HDC source = CreateCompatibleDC(formCanvas_.dc());
    const HGDIOBJ before = SelectObject(source, bitmap);
    const COLORREF key = GetPixel(source, 0, shape.bmHeight - 1);
    SetStretchBltMode(formCanvas_.dc(), HALFTONE);
    TransparentBlt(formCanvas_.dc(), pixels.x, pixels.y, pixels.width, pixels.height, source, 0, 0,
                   shape.bmWidth, shape.bmHeight, key);
    SelectObject(source, before);
    DeleteDC(source);
    DeleteObject(bitmap);
    return;
  }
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
  for (const std::string& item : form_->sizebox.Items)
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide(item).c_str()));
  form_->sizebox.changed = [this] { followList(); };
}

void Win32Window::followList() {
  if (list_ == nullptr) return;
  const TListBox& model = form_->sizebox;
  const PixelRect place = formCanvas_.pixelsOf(boundsOf(model));
  MoveWindow(list_, place.x, place.y, place.width, place.height, TRUE);
  const TFontSpec& font = controlSpec("sizebox").font;
  const HFONT made =
      CreateFontW(-std::max(1, PixelMap(scale_).at(font.height < 0 ? -font.height : font.height)),
                  0, 0, 0, font.style == fsBold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                  DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                  DEFAULT_PITCH, wide(font.face.empty() ? formFont.face : font.face).c_str());
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(made), TRUE);
  if (listFont_ != nullptr) DeleteObject(listFont_);
  listFont_ = made;
  SendMessageW(list_, LB_SETITEMHEIGHT, 0, PixelMap(scale_).at(sizeItemHeight));
  SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(model.ItemIndex()), 0);
  EnableWindow(list_, model.Enabled());
}

void Win32Window::fillMenu(HMENU menu, TMenu which) const {
  HMENU newPuzzles = nullptr;
  for (std::size_t i = 0; i < std::size(menuEntries); ++i) {
    const TMenuEntry& entry = menuEntries[i];
    if (entry.menu != which) continue;
    HMENU into = menu;
    if (entry.inNewPuzzleMenu) {
      if (newPuzzles == nullptr) {
        newPuzzles = CreatePopupMenu();
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(newPuzzles),
                    wide(texts::menuNewPuzzle).c_str());
      }
      into = newPuzzles;
    }
    if (entry.separatorBefore && GetMenuItemCount(into) > 0)
      AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(into, MF_STRING, firstMenuId + i,
                (wide(entry.text) + shortcutText(entry.shortcut)).c_str());
  }
}

HMENU Win32Window::menuOf(TMenu which) const {
  HMENU menu = CreatePopupMenu();
  fillMenu(menu, which);
  return menu;
}

void Win32Window::makeMenus() {
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menuOf(TMenu::Game)),
              wide(texts::menuGame).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menuOf(TMenu::Help)),
              wide(texts::menuHelpTitle).c_str());
  SetMenu(window_, bar);
  std::vector<ACCEL> keys;
  for (std::size_t i = 0; i < std::size(menuEntries); ++i)
    if (const auto key = acceleratorOf(menuEntries[i].shortcut, static_cast<WORD>(firstMenuId + i)))
      keys.push_back(*key);
  accelerators_ = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

// ---- Dialogs and services ----

namespace {

// The common dialog: a file to open, or a name to save under; nothing when cancelled.
std::optional<std::string> fileDialog(HWND owner, std::string_view filter, bool save) {
  const std::wstring filters = dialogFilter(filter);
  std::wstring file(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters.c_str();
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  // A save asks before a file is replaced in the window logic's own words, not the dialog's.
  dialog.Flags =
      OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER | (save ? 0 : OFN_FILEMUSTEXIST);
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

void Win32Window::saveDialog(std::string_view filter,
                             std::function<void(std::optional<std::string>)> answer) {
  answer(fileDialog(window_, filter, true));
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

void Win32Window::clearFocus() { SetFocus(window_); }

void Win32Window::openUrl(const std::string& url) {
  ShellExecuteW(window_, L"open", pageToOpen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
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

// win32_window: the window Form1 as a native Windows window. The client area is drawn with GDI
// (the controls as the desktop draws them, the board through the form) at the monitor's
// resolution, in the layout its shape asks for: the desktop's under a menu bar, or a touch layout
// with a menu button whose sheet is a popup menu; the size list is Windows' own list box; menus,
// accelerators, the common file dialogs, message boxes, the clipboard and the shell are Windows'.
// Every message comes in through one door (handleMessage) and goes on to the window logic's events.
// It decides nothing about the game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frontends/drawn/drawn_window.h"
#include "frontends/win32/gdi_canvas.h"
#include "frontends/win32/win32_api.h"
#include "ui/Unit1.h"
#include "ui/menus.h"
#include "ui/puzzle_menu.h"

class Win32Window : public WindowPort {
 public:
  explicit Win32Window(HINSTANCE instance);
  ~Win32Window() override;
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  HWND handle() const { return window_; }
  TForm1& form() { return client_->form(); }
  const TForm1& form() const { return client_->form(); }
  // The menu shortcuts, for the message loop.
  HACCEL accelerators() const { return accelerators_; }
  // The window shown as the program starts. Opened in a touch layout (maximised on an upright
  // screen, say) with no game asked for on the command line, it offers a puzzle to start with.
  void showAtStart(int show, bool gameAsked);
  // For the script driver, which sends the window a user's messages: the list box, the scale of
  // the client area's pixels, the board's image, a menu item's command.
  HWND listHandle() const { return list_; }
  double scale() const { return client_->scale(); }
  // Where the client area's image lies in the window's client area, centred in its spare room.
  POINT clientOrigin() const { return origin_; }
  // The control that shows the keyboard's focus; empty for none.
  std::string_view focusedControl() const { return client_->controls().focused(); }
  const GdiCanvas& boardImage() const { return boardCanvas_; }
  static UINT menuCommand(TMenuItem item);
  // The common dialogs' filter of "description|pattern|..." pairs, as Windows takes it (NUL
  // after each part, one more at the end) and as its users read it: each description with its
  // patterns; a save's with every file besides.
  static std::wstring dialogFilter(std::string_view filter, bool save);

  // ---- WindowPort ----
  void openDialog(std::string_view filter,
                  std::function<void(std::optional<TChosenFile>)> answer) override;
  void saveDialog(std::string_view filter, std::string_view suggestedName,
                  std::function<void(std::optional<std::string>)> answer) override;
  void confirm(std::string_view question, std::function<void(bool)> answer) override;
  void askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) override;
  void setCaption(std::string_view caption) override;
  std::string caption() const override { return caption_; }
  Canvas& gameboxCanvas() override { return boardCanvas_; }
  Canvas& formCanvas() override { return formCanvas_; }
  void invalidate() override;
  void clearFocus() override;
  bool openUrl(const std::string& url) override;
  void readClipboard(std::function<void(std::string)> answer) override;
  void setClipboardText(std::string_view text) override;
  void showAbout(std::string_view text) override;
  void warn(std::string_view text) override;
  uint64_t randomSeed() override;
  void runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                       std::function<void(TJobResult)> done) override;
  void setBusy(bool busy) override;
  void requestClose() override;
  void showMenuSheet() override;

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l);
  LRESULT handleMessage(UINT message, WPARAM w, LPARAM l);

  // Zoom 1 at the layout's place where the whole window fits the monitor's work area, else the
  // largest zoom that does, the window moved onto the work area.
  void fitToMonitor();
  // The layout for the window's size, the menu bar shown with the desktop's only, and the client
  // area's zoom and place: a touch layout at zoom 1, filling it; the desktop's at the largest
  // zoom the client area allows, aspect kept, centred.
  void layoutClient();
  // The client area's size as it is without the menu bar, in the window's pixels.
  SIZE roomWithoutMenu() const;
  void showMenuBar(bool shown);
  // The window's frame around a client area of that size, at the window's resolution.
  RECT frameFor(const PixelRect& client) const;
  void paint(HDC target);
  void drawPicture(std::string_view picture, int drawing, const PixelRect& pixels);
  void makeMenus();
  // A menu's rows rendered into menu, its submenu made there.
  void fillMenu(HMENU menu, const std::vector<TMenuRow>& rows) const;
  // The work of a menu command: an item, or a row of the sheet (a control, a size).
  void runCommand(UINT id);
  void makeList();
  void followList();
  // A place of the client area (in its pixels) in layout pixels.
  POINT layoutPoint(int x, int y) const;
  // Where a context menu asked for from the keyboard opens, on the screen.
  POINT keyboardMenuPlace() const;
  void mouse(UINT message, LPARAM l);

  HINSTANCE instance_;
  HWND window_ = nullptr;
  HWND list_ = nullptr;
  HFONT listFont_ = nullptr;
  HACCEL accelerators_ = nullptr;
  HMENU menuBar_ = nullptr;  // kept while a touch layout has taken it off the window
  bool menuBarShown_ = true;
  bool layingOut_ = false;
  GdiCanvas boardCanvas_;
  GdiCanvas formCanvas_;
  std::string caption_;
  std::unique_ptr<DrawnWindow> client_;  // the form and the client area's drawing
  bool busy_ = false;
  UINT dpi_ = 96;
  POINT origin_{0, 0};
  std::thread worker_;
};

// script_player: scenario scripts, one event a line, played on a window; after every event the
// window's state is printed. The script's words are read here once; what an event does to a
// window is the window's: ScriptWindow has one implementation on the headless port and one on
// the real Qt window, so that both print the same for the same script.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_port.h"
#include "ui/Unit1.h"
#include "ui/keys.h"
#include "ui/puzzle_menu.h"

struct ScriptError {
  std::string why;
};

// What a window shows of its state: the message line, the caption, the mode buttons, whether
// the list and the hint picture are enabled, the list's selected row; and of its game: the mode,
// the head of the move chain and the ring's cell.
struct WindowView {
  std::string message;
  std::string caption;
  bool newDown, playDown, listEnabled, hintEnabled;
  int listRow;
  int mode, last, ring;
};

class ScriptWindow {
 public:
  virtual ~ScriptWindow() = default;
  // (x, y) lies on the board area.
  virtual void press(int x, int y) = 0;
  virtual void doublePress(int x, int y) = 0;
  // A key of the key table, pressed without modifiers, by a driver whose edition has the row;
  // a row of another edition's is typed nowhere.
  virtual void key(const TKeyRow& key) = 0;
  // control takes clicks. The address of a web page that the click opened, if any.
  virtual std::optional<std::string> click(std::string_view control) = 0;
  virtual std::optional<std::string> doubleClick(std::string_view control) = 0;
  virtual void chooseSizeRow(int row) = 0;
  // A press on row `from` of the size list, dragged to row `to` and released there.
  virtual void dragSizeList(int from, int to) = 0;
  // "saveBtn" or "openBtn" released; its dialogs take their answers from answers().
  virtual void fileButton(std::string_view control) = 0;
  // A menu item; for Paste, the clipboard holds clipboard first.
  virtual void menu(TMenuItem item, const std::optional<std::string>& clipboard) = 0;
  virtual WindowView view() = 0;
  virtual int boardSide() = 0;  // the board area's width and height, in pixels
  // The game's cells (boardLines in ui/door.h).
  virtual std::string boardLines() = 0;
  // The board area's pixels as the screen shows them, written to a PNG file at path; a window
  // without pixels refuses (ScriptError).
  virtual void captureBoard(const std::string& path) = 0;
  // The window as the screen shows it, its menu bar and client area, for a picture of it; only a
  // window on a real screen has one.
  virtual void captureWindow(const std::string&) {
    throw ScriptError{"this window has no screen to capture it from"};
  }
  // What the window's dialogs and questions answer during the next event.
  virtual ScriptedAnswers& answers() = 0;
};

// Where a script's files are: saves and opens in files, texts to paste beside the script.
struct ScriptFolders {
  std::string files;
  std::string script;
};

// Plays a script from in, printing to out; an error in the script goes to err. Exit status.
int runScript(ScriptWindow& window, std::istream& in, std::ostream& out, std::ostream& err,
              const ScriptFolders& folders);

// A script line's words.
std::vector<std::string> scriptWords(const std::string& line);
// Plays one line's words; returns what it prints: the event's extra lines after the state.
std::string playLine(ScriptWindow& window, const std::vector<std::string>& words,
                     const ScriptFolders& folders);
// The state lines printed after every event.
std::string stateLines(ScriptWindow& window);

// The window logic on the headless port, started as the program starts.
class HeadlessWindow : public ScriptWindow {
 public:
  HeadlessWindow();

  void press(int x, int y) override;
  void doublePress(int x, int y) override;
  void key(const TKeyRow& key) override;
  std::optional<std::string> click(std::string_view control) override;
  std::optional<std::string> doubleClick(std::string_view control) override;
  void chooseSizeRow(int row) override;
  void dragSizeList(int from, int to) override;
  void fileButton(std::string_view control) override;
  void menu(TMenuItem item, const std::optional<std::string>& clipboard) override;
  WindowView view() override;
  int boardSide() override { return form_.gamebox.Width; }
  std::string boardLines() override;
  void captureBoard(const std::string&) override {
    throw ScriptError{"the headless window has no pixels to capture"};
  }

  TForm1& form() { return form_; }
  ScriptedAnswers& answers() override { return port_; }

 private:
  std::optional<std::string> urlOpenedSince(std::size_t count) const;

  HeadlessPort port_;
  TForm1 form_{port_};
};

// The game's part of a view, as a window's logic holds it.
void viewGame(const TForm1& form, WindowView& view);

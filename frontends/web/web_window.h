// web_window: the window Form1 in a browser page. It draws the client area on the page's canvas
// (drawn_window: the controls as the desktop draws them, the board through the form), turns the
// page's mouse, touch and keys into the door's events, and offers the port's services through the
// page (page.js): dialogs, downloads, the clipboard, links, a worker for new puzzles. It decides
// nothing about the game.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/drawn/drawn_window.h"
#include "frontends/web/web_canvas.h"
#include "ui/Unit1.h"

class WebWindow : public WindowPort {
 public:
  WebWindow();

  TForm1& form() { return window_.form(); }

  // The page's stage is width x height CSS pixels: the layout for that shape; as JSON, whether
  // it is a touch layout and its size in layout pixels.
  std::string layOut(int width, int height);
  // Canvas pixels per layout pixel (the page's zoom times the screen's pixel ratio).
  void setScale(double scale);
  // The whole client area drawn anew.
  void paint();

  // The page's mouse in layout pixels, as the drawn controls take it (a touch comes as the left
  // button), and where the menu opens and the hand shows. While the window waits for the answer
  // to a question it asked, input waits too, and reaches the window in its order once the answer
  // is in: a question is answered before the next event, as the desktop's modal dialogs are.
  void mouseDown(int x, int y, int button, int clickCount);
  void mouseMove(int x, int y);
  void mouseUp(int x, int y, int button);
  bool menuAt(int x, int y) const;
  bool handAt(int x, int y) const;
  // A key pressed, by its code (KeyboardEvent.keyCode, Windows' codes) and the modifiers held
  // (the Command key as Ctrl); whether the page keeps it from the browser. The paste shortcut is
  // left to the browser, whose paste event brings the text (paste).
  bool key(uint16_t code, bool ctrl, bool shift, bool alt);
  // What a screen reader asks for on the page's exposed controls, waiting as the mouse does: a
  // press on cell (column, row) of the board, counted from 1; a click on the control with that
  // layout name; a click on row `row` of the size list.
  void pressCell(int column, int row);
  void click(std::string name);
  void chooseRow(int row);
  // A menu item chosen from the page's menus.
  void menu(TMenuItem item);
  // Text pasted into the page: the paste item, with that text as the clipboard's.
  void paste(std::string text);

  // The answers of the page's dialogs and services to the questions asked last.
  void fileChosen(std::optional<TChosenFile> file);
  void saveNameChosen(std::optional<std::string> name);
  void confirmed(bool ok);
  void saveChoiceMade(TSaveChoice choice);
  void clipboardRead(std::string text);
  // The worker's result (job_text) of the work handed to it last.
  void jobDone(std::string_view text);

  // The menus for the page's menu bar and context menu, as rows to render.
  std::string menusJson() const;
  // What the window shows, for the controls the page exposes to assistive technology (each with
  // its place, role and name, the board's cells and the size list's rows), its tests and the
  // scenario driver.
  std::string stateJson();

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
  void showMenuSheet() override;
  void clearFocus() override {}
  bool openUrl(const std::string& url) override;
  void readClipboard(std::function<void(std::string)> answer) override;
  void setClipboardText(std::string_view text) override;
  std::string puzzleLink(std::string_view puzzleText) override;
  void showAbout(std::string_view text) override;
  void warn(std::string_view text) override;
  uint64_t randomSeed() override;
  // In the page's worker; newer work stops the work before by ending its worker.
  void runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                       std::function<void(TJobResult)> done) override;
  void setBusy(bool busy) override;
  // A page closes with its tab; the game is kept in the browser, so nothing is lost.
  void requestClose() override {}

  // Downloads never replace a file: the browser names a second one anew.
  bool pathTaken(const std::string& path) override;
  FileError writeBytes(const std::string& path, std::span<const uint8_t> bytes,
                       const std::function<void(const std::string&)>& tempWritten) override;

 private:
  // An input event, now or, while a question waits for its answer, once it has one.
  void deliver(std::function<void()> event, bool isMove = false);
  bool awaitingAnswer() const;
  // The events that waited, in their order, until one of them asks a question again.
  void deliverWaiting();

  WebCanvas boardCanvas_;
  WebCanvas formCanvas_;
  std::string caption_;
  DrawnWindow window_;
  bool paintAsked_ = false;
  std::optional<std::string> pasted_;  // the text of a paste into the page, for the paste item

  std::function<void(std::optional<TChosenFile>)> fileAnswer_;
  std::function<void(std::optional<std::string>)> nameAnswer_;
  std::function<void(bool)> confirmAnswer_;
  std::function<void(TSaveChoice)> choiceAnswer_;
  std::function<void(std::string)> clipboardAnswer_;
  std::function<void(TJobResult)> jobAnswer_;
  TJobKind jobKind_ = TJobKind::MakePuzzle;

  struct Waiting {
    std::function<void()> event;
    bool isMove;
  };
  std::deque<Waiting> waiting_;
};

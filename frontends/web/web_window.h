// web_window: the window Form1 in a browser page. It draws the client area on the page's canvas
// (the controls as the desktop draws them, the board through the form), turns the page's mouse,
// touch and keys into the door's events, and offers the port's services through the page
// (page.js): dialogs, downloads, the clipboard, a worker for new puzzles. It decides nothing
// about the game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frontends/drawn/drawn_controls.h"
#include "frontends/web/web_canvas.h"
#include "ui/Unit1.h"
#include "ui/layout.h"
#include "ui/puzzle_menu.h"

class WebWindow : public WindowPort {
 public:
  WebWindow();
  ~WebWindow() override;

  TForm1& form() { return *form_; }

  // Canvas pixels per layout pixel (the page's zoom times the screen's pixel ratio).
  void setScale(double scale);
  // The whole client area drawn anew.
  void paint();

  // The page's mouse in layout pixels: buttons as the DOM numbers them (0 left, 2 right); a
  // press's click count tells the second press of a double click. A touch comes as the left
  // button.
  void mouseDown(int x, int y, int button, int clickCount);
  void mouseMove(int x, int y);
  void mouseUp(int x, int y, int button);
  // Whether a right click at (x, y) opens the menu: on the free area and the labels.
  bool menuAt(int x, int y) const;
  // Whether the pointer at (x, y) shows the hand.
  bool handAt(int x, int y) const;
  void key(uint16_t code);

  // The answers of the page's dialogs and services to the questions asked last.
  void fileChosen(std::optional<TChosenFile> file);
  void saveNameChosen(std::optional<std::string> name);
  void confirmed(bool ok);
  void saveChoiceMade(TSaveChoice choice);
  void clipboardRead(std::string text);
  // The worker's result (job_text) of the work handed to it last.
  void jobDone(std::string_view text);

  // The game kept across visits: the BIN_ bytes of a Play-mode game and its name; empty in New
  // mode.
  std::string keptGameBytes() const;
  // Whether the game differs from the one last saved or opened.
  bool gameChanged() const;
  // A game kept at an earlier visit opened again; changed: it had changed since it was last
  // saved or opened, so that throwing it away asks first, as it did before.
  void restoreGame(const std::string& name, const std::string& bytes, bool changed);
  // A puzzle of a shared link, in the text form, entered in Play mode, once a changed game may
  // be thrown away (the question is asked as for a paste).
  void enterLinkedPuzzle(std::string_view text);
  // The givens as a link's text; empty while there are none.
  std::string linkText() const;

  // The link is on the clipboard: the message line says so.
  void linkCopied();
  // The menus for the page's menu bar and context menu: titles, and every item with its text,
  // object name, shortcut, menu, submenu and separator, in their order.
  std::string menuJson() const;

  // What the window shows, for the page's mirror of the controls and the scenario driver.
  std::string stateJson();

  // ---- WindowPort ----
  void openDialog(std::string_view filter,
                  std::function<void(std::optional<TChosenFile>)> answer) override;
  void saveDialog(std::string_view filter,
                  std::function<void(std::optional<std::string>)> answer) override;
  void confirm(std::string_view question, std::function<void(bool)> answer) override;
  void askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) override;
  void setCaption(std::string_view caption) override;
  std::string caption() const override { return caption_; }
  Canvas& gameboxCanvas() override { return boardCanvas_; }
  Canvas& formCanvas() override { return formCanvas_; }
  void invalidate() override;
  void clearFocus() override {}
  void openUrl(const std::string& url) override;
  void readClipboard(std::function<void(std::string)> answer) override;
  void setClipboardText(std::string_view text) override;
  void showAbout(std::string_view text) override;
  uint64_t randomSeed() override;
  // In the page's worker; newer work stops the work before by ending its worker.
  void runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                       std::function<void(TJobResult)> done) override;
  void setBusy(bool busy) override;
  // A page closes with its tab; the game is kept in the browser, so nothing is lost.
  void requestClose() override {}

  // Downloads never replace a file: the browser names a second one anew.
  bool pathTaken(const std::string& path) override;
  TFileOutcome writeBytes(const std::string& path, std::span<const uint8_t> bytes,
                          const std::function<void(const std::string&)>& tempWritten) override;

 private:
  WebCanvas boardCanvas_;
  WebCanvas formCanvas_;
  std::string caption_;
  std::unique_ptr<TForm1> form_;
  DrawnControls controls_;
  bool paintAsked_ = false;
  bool painting_ = false;
  double scale_ = 1;
  PixelRect boardSize_{};  // the board image's size in the canvas's pixels

  std::function<void(std::optional<TChosenFile>)> fileAnswer_;
  std::function<void(std::optional<std::string>)> nameAnswer_;
  std::function<void(bool)> confirmAnswer_;
  std::function<void(TSaveChoice)> choiceAnswer_;
  std::function<void(std::string)> clipboardAnswer_;
  std::function<void(TJobResult)> jobAnswer_;
  TJobKind jobKind_ = TJobKind::MakePuzzle;
};

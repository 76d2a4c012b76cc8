// port: what the window logic needs of a GUI toolkit, and nothing more. The controls keep their
// state here, in memory; a toolkit follows that state through each control's `changed` hook,
// draws through `Canvas`, and feeds its events to TForm1's handlers. No toolkit header here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/io_unit.h"
#include "ui/background_job.h"

// ---- Colours: red in the low byte, green in the middle, blue in the high byte ----

using TColor = uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
// The system's colours: a toolkit takes them from its palette.
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
constexpr bool isSystemColor(TColor color) { return (color & 0xFF000000) != 0; }

// ---- Canvas ----

enum TBrushStyle : uint8_t { bsSolid, bsClear };
enum TFontStyle : uint8_t { fsRegular = 0, fsBold = 1 };

struct TRect {
  int32_t Left, Top, Right, Bottom;
  bool operator==(const TRect&) const = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};
// Height in pixels: negative, the character height without internal leading; positive, the
// height of the character cell with it. The face is the control's own.
struct TFont {
  TColor Color = clBlack;
  int Height = -13;
  TFontStyle Style = fsRegular;
};

// Drawing reads Pen, Brush and Font as they are at the call.
class Canvas {
 public:
  TPen Pen;
  TBrush Brush;
  TFont Font;

  virtual ~Canvas() = default;
  // Fills Left..Right-1 by Top..Bottom-1 with Brush.Color.
  virtual void FillRect(const TRect& rect) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line in Pen from the current position to (x, y), its end pixel left out.
  virtual void LineTo(int x, int y) = 0;
  // Outlined with Pen, filled with Brush unless Brush.Style is bsClear.
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // The top-left corner of the text's cell at (x, y); no background box when bsClear.
  virtual void TextOut(int x, int y, std::string_view text) = 0;
  virtual int TextWidth(std::string_view text) = 0;
};

// ---- Controls ----

class TControl {
 public:
  int Left = 0, Top = 0, Width = 0, Height = 0;  // in the window's client area
  // Left, Top and the right and bottom edges, those two left out.
  TRect bounds() const { return {Left, Top, Left + Width, Top + Height}; }
  // Set by the toolkit side, which then follows every change of the control's state.
  std::function<void()> changed;

  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Whether the control is on show: a layout may leave a control out (the touch layout's menu
  // sheet holds it), and an offer shows only while it stands. A hidden control takes nothing.
  bool Visible() const { return visible_; }
  void setVisible(bool visible);

 protected:
  void notify() const;

 private:
  bool enabled_ = true;
  bool visible_ = true;
};

class TLabel : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void setCaption(std::string_view text);

 private:
  std::string caption_;
};

// A speed button; two of them may form a group in which at most one is down and all may be up.
class TSpeedButton : public TControl {
 public:
  int Tag = 0;
  std::string Caption;

  bool Down() const { return down_; }
  // Set from the program: the other button of the group goes up, and no click is raised.
  void setDown(bool down);
  // A user's click on a grouped button: down if it was up (the other goes up), up if it was
  // down. The caller then raises the click.
  void clickInGroup();
  // Joins two buttons into one group.
  static void group(TSpeedButton& a, TSpeedButton& b);

 private:
  bool down_ = false;
  TSpeedButton* groupPeer_ = nullptr;
};

class TListBox : public TControl {
 public:
  std::vector<std::string> Items;

  int ItemIndex() const { return itemIndex_; }
  void setItemIndex(int index);

 private:
  int itemIndex_ = -1;
};

class TImage : public TControl {};

class TPaintBox : public TControl {
 public:
  void setSize(int width, int height);
};

// ---- The toolkit's services ----

// The answer to the question asked before a changed game would be thrown away.
enum class TSaveChoice : uint8_t { Save, Discard, Cancel };

// The window as a toolkit shows it: caption, canvases, repaint, focus, dialogs, the browser.
class WindowPort : public FileDialogs {
 public:
  // The puzzle files' dialogs, worded with the window's texts.
  void chooseFileToOpen(std::function<void(std::optional<TChosenFile>)> answer) final;
  void chooseFileToSave(std::string_view suggestedName,
                        std::function<void(std::optional<std::string>)> answer) final;
  void confirmOverwrite(std::function<void(bool)> answer) final;

  // A file dialog with a filter of "description|pattern" pairs, which lasts for the call only
  // (a dialog that stays open keeps a copy). The answer comes later, or
  // before the call returns: the file chosen and read (readChosenFile, where there are files),
  // or the path chosen to save under; nothing when cancelled. The save dialog starts with the
  // name suggested (none when empty).
  virtual void openDialog(std::string_view filter,
                          std::function<void(std::optional<TChosenFile>)> answer) = 0;
  virtual void saveDialog(std::string_view filter, std::string_view suggestedName,
                          std::function<void(std::optional<std::string>)> answer) = 0;
  // An OK/Cancel box; the answer is true only for OK.
  virtual void confirm(std::string_view question, std::function<void(bool)> answer) = 0;
  // A Save / Discard / Cancel box; closed, it answers Cancel.
  virtual void askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) = 0;

  virtual void setCaption(std::string_view caption) = 0;
  virtual std::string caption() const = 0;
  // The board area's canvas (immediate drawing reaches the screen at once) and the window's.
  virtual Canvas& gameboxCanvas() = 0;
  virtual Canvas& formCanvas() = 0;
  // Asks for a repaint of the whole window, board area included.
  virtual void invalidate() = 0;
  // No control keeps the keyboard focus.
  virtual void clearFocus() = 0;
  // Opens the address in the default browser: false when no program could take it.
  virtual bool openUrl(const std::string& url) = 0;
  // The clipboard's text, answered later or at once, and text put there.
  virtual void readClipboard(std::function<void(std::string)> answer) = 0;
  virtual void setClipboardText(std::string_view text) = 0;
  // The address that opens a puzzle in the text form in this edition of the window; empty where
  // the edition has none to give (only a page has an address).
  virtual std::string puzzleLink(std::string_view /*puzzleText*/) { return {}; }
  // A box with the text and an OK button.
  virtual void showAbout(std::string_view text) = 0;
  // A box that tells why something failed (a file not saved or opened), with an OK button;
  // the message line says what failed.
  virtual void warn(std::string_view text) = 0;
  // A seed for a new puzzle, each different.
  virtual uint64_t randomSeed() = 0;
  // Runs the job (runJob) away from the thread that draws the window, then calls done on that
  // thread with its result. stopped may be asked now and then from the work's thread; a front
  // end whose work runs elsewhere may drop the work instead. A front end without threads may do
  // it all at once.
  virtual void runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                               std::function<void(TJobResult)> done) = 0;
  // The busy cursor on or off while background work runs.
  virtual void setBusy(bool busy) = 0;
  // Closes the window as its close box does, which asks first when a game would be lost.
  virtual void requestClose() = 0;
  // The touch layout's menu button: the sheet of the menu's rows (sheetRows in menus.h) opens
  // over the window; a front end without that layout has none to open.
  virtual void showMenuSheet() {}
};

// Unit1: the main window's logic. Game control, the hint driver, the board view and the
// window's handlers, all working through the port; the toolkit side only forwards events here.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/binp_unit.h"
#include "solver/grader.h"
#include "storage/io_unit.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/port.h"

enum TPlayMode : uint8_t { pmNew = 0, pmPlay = 1 };
// A game as a file keeps it: the size and the cells of its square.
struct TGameImage {
  uint8_t size = initialGameSize;
  TBoard cells{};
  bool operator==(const TGameImage& other) const;
};

// What a hint request came to.
enum class THintOutcome : uint8_t {
  Placed,      // hint cells placed, the message says where
  Solved,      // the board is solved; nothing placed
  RuleBroken,  // the board breaks a rule; nothing placed
  NoSolution,  // the hint found would break a rule: none is left; nothing placed
  Stuck,       // "Geen hints gevonden."
  NotPlaying,  // New mode: nothing done
};

// What an event came to, for a caller that acts on it: nothing to tell, a file command's outcome,
// or a hint request's.
using TEventOutcome = std::variant<std::monostate, TFileOutcome, THintOutcome>;

// The new puzzles asked for from the menu, made in the background one at a time.
struct TPuzzleRequests {
  Grade lastGrade = Grade::easy;  // what "new puzzle again" asks for
  bool making = false;            // background work (a new puzzle, a count) is pending: busy
  // Set when the newest work is overtaken or the window goes: it stops, and its result is
  // dropped.
  std::shared_ptr<std::atomic<bool>> dropped;
};

// ---- Fixed texts and numbers ----

inline constexpr int cellPixels = 40;  // a cell with its grid line
inline constexpr uint8_t startSize = 10;

class TForm1 {
 public:
  // Builds the controls from the layout; FormCreate runs separately, as the toolkit creates the
  // window.
  explicit TForm1(WindowPort& port);
  // Drops a new puzzle being made.
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // ---- The window's state: the game, its files, the mode, the ring ----
  TGame game;
  TPuzzleFiles files;
  uint8_t playMode = pmNew;  // a TPlayMode
  TPos ringCell = noCell;    // the cell that bears the ring, or noCell
  // The game as last saved or opened (at start: the empty board), to tell whether closing the
  // window would lose anything.
  TGameImage keptGame;
  // That game's name, as the caption showed it then: a failed open or save later changes the
  // caption, not the name of the game on the board.
  std::string keptName;
  // The game on the board as a file would keep it.
  TGameImage currentGame() const { return TGameImage{game.gameSize, game.board}; }
  // Whether the game on the board differs from the one last saved or opened.
  bool changedSinceKept() const { return !(currentGame() == keptGame); }

  // ---- Controls ----
  TPaintBox gamebox;
  TSpeedButton saveBtn, openBtn, newBtn, playBtn, clearBtn, orggameBtn, helpBtn, BackBtn;
  TLabel Label1, msglabel, Label6, Label7, Label2, Label3;
  TImage Image1, hintBtn;
  TListBox sizebox;
  // Beyond the window's own: the touch layout's menu button and the offers (layout.h).
  TSpeedButton menuBtn, easyBtn, mediumBtn, hardBtn, expertBtn, typeInBtn, nextBtn, stopBtn;

  // ---- Layout ----
  // The window laid out anew (layout.h): every control's place and whether it shows.
  void applyLayout(const TWindowLayout& layout);
  const TWindowLayout& currentLayout() const { return layout_; }
  // The board on the window: the paint box's bounds at the desktop's pixels, or the touch
  // layout's square; and the window's pixels per pixel of the board's own.
  TRect boardArea() const;
  double boardZoom() const;
  // The offers shown or hidden as they stand now; the door calls it after every event.
  void updateOffers();
  // The start offer: shown at a first start without a game (an edition's choice) until a game
  // is entered, the board is touched (a cell or its size) or it is turned down.
  void offerStart();
  void closeStartOffer();
  bool startOfferStands() const;

  // The control named as in the layout, or nullptr.
  TControl* control(std::string_view name);
  const TControl* control(std::string_view name) const {
    return const_cast<TForm1*>(this)->control(name);
  }

  // ---- Game control ----
  // A file chosen (by the open dialog, or named at start) opened as the "open" button opens one:
  // a puzzle file, or a puzzle in the text form, which enters as a pasted one does; on success
  // Play mode on its game.
  TFileOutcome openChosen(const std::optional<TChosenFile>& chosen);
  // Lets an action throw the game on the board away: decided(true) at once when nothing would be
  // lost (New mode, or the game as last saved or opened), else once the user chose Discard, or
  // Save and the save was made; decided(false) on Cancel, or a save cancelled or failed.
  void keepOrDiscardGame(std::function<void(bool)> decided);
  // The save button's routine in Play mode: the dialogs, the file, the message; then after.
  void saveGame(std::function<void(TFileOutcome)> after);
  // A game that has just reached the board (opened, pasted or dealt) put on show in Play mode,
  // its chain of moves forgotten; it counts as kept, as after an open.
  void startOpenedGame();
  // The chain a kept game left off with, from its head, taken up again where it is whole (every
  // played and hint cell on it once, and nothing else) with the ring on its head; else it stays
  // forgotten, as after an open.
  void resumeMoveChain(TPos head);
  void checkAfterMove();
  void undoMove();
  void forgetLastMove();
  void applySize();
  void removeUserCells();
  void enterNewMode();
  void enterPlayMode();

  // ---- Hint driver ----
  THintOutcome hintStep();
  // Each: Placed or NoSolution for the first hint found, Stuck when there is none.
  THintOutcome findPatternHint();
  THintOutcome findTwinHint();
  // True when the board with the hint's digits in line would still break no rule.
  bool hintKeepsRules(char dir, uint8_t line, const THint& hint) const;
  void applyHint(char dir, uint8_t line, const THint& hint);
  void placeHintCell(uint8_t column, uint8_t row, uint8_t digit);
  void clearHintMarks();
  void stopHints();

  // ---- Board view ----
  static TRect cellRect(uint8_t column, uint8_t row);
  void drawCell(uint8_t column, uint8_t row);
  void drawRing();
  void moveRing(TPos pos);
  void drawAllCells();
  void drawBevel(const TRect& around, uint8_t width, TColor topLeft, TColor bottomRight);
  void drawNumbers();

  // ---- Messages ----
  void showError(const TCheckResult& result);
  void showSolved();
  // The board's state on the message line: the first broken rule, or solved; nothing while it
  // is open.
  TBoardState showBoardState();
  // The caption: the prefix and the name of the puzzle last saved, opened or entered.
  void showPuzzleName();

  std::string caption() const { return port_.caption(); }
  WindowPort& port() { return port_; }
  // Counts the games put on the board (opened, pasted, dealt) and the entries into New mode. A
  // new puzzle made in the background is dropped when this changed since it was asked for: the
  // user has moved on to another game.
  uint64_t gamesEntered() const { return gamesEntered_; }
  TPuzzleRequests puzzleRequests;

 private:
  // The handlers, which only the door (ui/door.h) raises.
  friend struct TFormDoor;
  struct Binding;
  static const Binding bindings[];
  // The handler of the named control's mouse event, if it has one.
  TEventOutcome raiseHandlerOf(std::string_view name);
  // ---- Handlers ----
  void FormCreate();
  // Asked before the window closes: decided(true) closes it. A Play-mode game changed since it
  // was last saved or opened is lost only after the user said so.
  void FormCloseQuery(std::function<void(bool)> decided);
  // Every key is consumed, acted on or not; a hint key tells what its request came to.
  TEventOutcome FormKeyDown(TKey key);
  void FormPaint();
  void gameboxMouseDown(int x, int y);  // any button, any modifiers, double clicks too
  // The press on a cell, counted from 1, that gameboxMouseDown finds at its place.
  void gameboxCellDown(int column, int row);
  void gameboxPaint();
  // What the file command came to, when its dialogs answered before it returned.
  TEventOutcome openBtnMouseUp();
  TEventOutcome saveBtnMouseUp();
  void helpBtnClick();
  void playBtnClick(const TSpeedButton& sender);
  void Image1Click();
  void sizeboxClick();  // after the toolkit set the list's ItemIndex
  void clearBtnClick();
  THintOutcome hintBtnClick();
  void BackBtnClick();
  void orggameBtnClick();

  // An open's outcome on show: Play mode on its game when it is done, the message, the caption.
  TFileOutcome showOpened(TFileOutcome outcome);
  // In the browser; where no program could open it, a box says where the page is.
  void openPage(const std::string& url);
  void setCaption(std::string_view text) { port_.setCaption(text); }
  bool inPlayMode() const { return playMode == pmPlay; }
  // The pattern hint of a line, unless it found nothing at the line's present masks before.
  void linePatternHint(char dir, uint8_t line, THint& hint);

  WindowPort& port_;
  uint64_t gamesEntered_ = 0;
  // Where the pattern hint last found nothing: the size and the line's masks it looked at. It
  // looks at nothing else, so until they change it would find nothing again, and a request
  // need not walk the line table for the many lines that did not change since the last.
  struct BarrenLine {
    uint8_t size = 0;
    TLine masks{};
  };
  std::array<std::array<BarrenLine, maxGameSize>, 2> barrenLines_{};  // rows, columns
  TWindowLayout layout_;
  bool startOffered_ = false;
  uint64_t startOfferedAt_ = 0;  // gamesEntered_ then
  uint8_t startOfferedSize_ = 0;  // and the board's size
};

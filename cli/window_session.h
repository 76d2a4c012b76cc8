// window_session: the window's own logic behind a headless port, for the commands that must
// answer exactly as the window does (open, the check after a click, hint requests). Nothing
// here decides a rule or writes a message text; TForm1 does.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/headless_port.h"
#include "solver/puzzle_grid.h"
#include "ui/Unit1.h"

class WindowSession {
 public:
  // The window as it starts: FormCreate, New mode, size 10.
  WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // The window's "open" with the file chosen in its dialog; it ends in Play mode on success.
  TFileOutcome open(const std::string& path);

  // Play mode on a new game whose givens are the grid's digits, entered as a pasted puzzle is.
  // isGameSize(givens.size).
  void playGivens(const PuzzleGrid& givens);

  // A puzzle file's first bytes, read from path, opened as the window's "open" opens it.
  TFileOutcome playFile(std::string_view path, std::span<const uint8_t> bytes);

  // What the message line shows after a click on the board: the check and its report, on a
  // line that the click has emptied.
  std::string checkAfterClick();

  // One hint request (Space, in Play mode); the message line afterwards.
  std::string hintRequest();
  // One hint request; what it came to.
  THintOutcome requestHint();

  // Hint requests until one of them does not find a hint (the board is solved, breaks a rule,
  // or "Geen hints gevonden."). Each message goes into messages when given.
  struct HintRun {
    int requests = 0;     // hint requests that placed a hint
    int cellsPlaced = 0;  // hint cells that they placed
    std::string lastMessage;
  };
  HintRun hintsUntilStuck(std::vector<std::string>* messages = nullptr);

  const std::string& message() const { return form_.msglabel.Caption(); }
  // The game on the window's board, to read: it changes only through the window's events.
  const TGame& game() const { return form_.game; }

 private:
  HeadlessPort port_;
  TForm1 form_{port_};
};

// True when the board is complete and breaks no rule: what the solved message reports.
bool boardSolved(const TGame& game);

// True when the window's hint requests alone solve the grid's givens. Plays them in the
// session. isGameSize(givens.size).
bool hintsSolve(const PuzzleGrid& givens, WindowSession& session);

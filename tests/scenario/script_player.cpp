// script_player: the script's words, the printed state, and the headless window.
#include "tests/scenario/script_player.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>

#include "ui/door.h"
#include "ui/layout.h"

namespace {

// An unsigned decimal; numbers too large for 64 bits saturate (they miss everything anyway).
uint64_t number(const std::string& word) {
  // The empty word needs its own test, since the search for a non-digit finds nothing in it. The
  // search rejects "12x", which from_chars alone would read as 12.
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos)
    throw ScriptError{"not an unsigned decimal number: " + word};
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // On overflow from_chars leaves value at 0, which would be a point on the board; the maximum
  // keeps such a number off it.
  if (error == std::errc::result_out_of_range) return std::numeric_limits<uint64_t>::max();
  return value;
}

// Throws unless the event has low to high words, the verb included. It runs before w[1] and w[2]
// are read, so a short line becomes a script error and not a read past the end.
void expectWords(const std::vector<std::string>& w, std::size_t low, std::size_t high) {
  if (w.size() < low || w.size() > high) throw ScriptError{"wrong number of words for " + w[0]};
}

// The pixel at the middle of column or row k, counted from 1: with cells of 40 pixels, k = 3 gives
// 80 + 20 = 100. k must be at least 1, or k - 1 wraps around.
uint64_t centre(uint64_t k) {
  constexpr uint64_t limit = uint64_t{1} << 40;  // far off any board, and no overflow
  return k > limit ? limit : cellPixels * (k - 1) + cellPixels / 2;
}

// A point of the board area, or nothing: a press elsewhere is no press on the board. The
// closing grid line, 40n, still belongs to the area.
std::optional<std::pair<int, int>> onBoard(ScriptWindow& window, uint64_t x, uint64_t y) {
  // The comparison is made in 64 bits, before the casts, so a saturated number is rejected here
  // and does not shrink to a small int that lies on the board.
  const auto side = static_cast<uint64_t>(window.boardSide());
  if (x >= side || y >= side) return std::nullopt;
  return std::pair{static_cast<int>(x), static_cast<int>(y)};
}

// The control a script word names, or a ScriptError that ends the script when clicks cannot go to
// it.
std::string_view controlNamed(const std::string& word) {
  const std::optional<std::string_view> name = clickableControl(word);
  if (!name) throw ScriptError{"unknown control: " + word};
  return *name;
}

// The list row that holds board size n. The upper bound is tested before the cast to 8 bits, which
// would otherwise turn 265 into 9.
int sizeListRow(uint64_t n) {
  if (n > maxGameSize || !isGameSize(static_cast<uint8_t>(n)))
    throw ScriptError{"not a board size: " + std::to_string(n)};
  return sizeRow(static_cast<uint8_t>(n));
}

// Unlike sizeListRow this takes the row itself, counted from 0, so the number of rows is already
// out of range.
int listRowNumber(const std::string& word) {
  const uint64_t row = number(word);
  if (row >= texts::sizeRows.size()) throw ScriptError{"not a row of the size list: " + word};
  return static_cast<int>(row);
}

// The extra output of a click: one whole line with the address, or nothing at all when no page was
// opened.
std::string urlLine(const std::optional<std::string>& url) {
  return url ? "url: " + *url + "\n" : "";
}

// Joins with exactly one slash between: "a" and "a/" both give "a/b" for the name b. An empty
// folder leaves the name as it is.
std::string inFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// "save NAME [ok|cancel]", "open NAME": the dialog's answer (the word cancel alone cancels it)
// and the overwrite question's.
void fileCommand(ScriptWindow& window, const std::vector<std::string>& w,
                 const std::string& folder) {
  ScriptedAnswers& answers = window.answers();
  // "save cancel" cancels the dialog, while "save cancel ok" has three words and so saves to a
  // file called cancel.
  const bool cancelled = w[1] == "cancel" && w.size() == 2;
  // The answers are queued before the button is released, because the dialogs ask for them while
  // the release is being handled.
  answers.dialogAnswers.push_back(cancelled ? std::nullopt : std::optional(inFolder(folder, w[1])));
  if (w.size() == 3) {
    if (w[2] != "ok" && w[2] != "cancel") throw ScriptError{"ok or cancel expected: " + w[2]};
    answers.confirmAnswers.push_back(w[2] == "ok");
  }
  window.fileButton(w[0] == "save" ? "saveBtn" : "openBtn");
}

// The words after an event that throws a changed game away, which answer the questions it asks
// (a double click on "nieuw" may ask twice), in order: "discard", "cancel", or "save" with the
// name to save under (without one the save dialog is cancelled). They are taken off the event's
// words; a question with no answer left is answered Discard.
void takeSaveChoices(std::vector<std::string>& w, std::size_t eventWords, std::size_t most,
                     ScriptWindow& window, const std::string& folder) {
  static const std::pair<std::string_view, TSaveChoice> choices[] = {
      {"save", TSaveChoice::Save},
      {"discard", TSaveChoice::Discard},
      {"cancel", TSaveChoice::Cancel}};
  const auto choiceOf = [](const std::string& word) {
    return std::find_if(std::begin(choices), std::end(choices),
                        [&word](const auto& pair) { return pair.first == word; });
  };
  ScriptedAnswers& answers = window.answers();
  std::size_t taken = 0;
  for (std::size_t at = eventWords; at < w.size(); ++taken) {
    const auto choice = choiceOf(w[at]);
    if (choice == std::end(choices) || taken == most)
      throw ScriptError{"save, discard or cancel expected: " + w[at]};
    answers.saveChoices.push_back(choice->second);
    ++at;
    if (choice->second != TSaveChoice::Save) continue;
    const bool named = at < w.size() && choiceOf(w[at]) == std::end(choices);
    answers.dialogAnswers.push_back(named ? std::optional(inFolder(folder, w[at++]))
                                          : std::nullopt);
  }
  w.resize(eventWords);
}

// How many words an event has before the answers to the questions about a changed game, and how
// many questions it may ask: only the events that may throw one away take answers.
std::pair<std::size_t, std::size_t> wordsBeforeSaveChoices(const std::vector<std::string>& w) {
  if (w[0] == "click" && w.size() >= 2 && w[1] == "nieuw") return {2, 1};
  if (w[0] == "dblclick" && w.size() >= 2 && w[1] == "nieuw") return {2, 2};
  if (w[0] == "open" && w.size() >= 2) return {2, 1};
  if (w[0] == "menu" && w.size() >= 3 && (w[1] == "new" || w[1] == "paste")) return {3, 1};
  return {w.size(), 0};
}

// "menu new LEVEL", "menu paste TEXTFILE" (beside the script), "menu count", "menu copy",
// "menu copyposition".
void menuCommand(ScriptWindow& window, const std::vector<std::string>& w,
                 const std::string& scriptFolder) {
  static const std::pair<std::string_view, TMenuItem> newItems[] = {
      {"easy", TMenuItem::NewEasy},
      {"medium", TMenuItem::NewMedium},
      {"hard", TMenuItem::NewHard},
      {"expert", TMenuItem::NewExpert}};
  static const std::pair<std::string_view, TMenuItem> plainItems[] = {
      {"count", TMenuItem::CountSolutions},
      {"copy", TMenuItem::CopyPuzzle},
      {"copyposition", TMenuItem::CopyPosition}};
  const std::string& what = w[1];
  if (what == "new" && w.size() == 3) {
    // The return inside the loop ends the command at the match; running out of levels is the
    // error.
    for (const auto& [level, item] : newItems)
      if (level == w[2]) return window.menu(item, std::nullopt);
    throw ScriptError{"not a level: " + w[2]};
  }
  if (what == "paste" && w.size() == 3) {
    // Binary mode passes the file's bytes on unchanged, line ends included, as the clipboard text.
    std::ifstream file(inFolder(scriptFolder, w[2]), std::ios::binary);
    if (!file) throw ScriptError{"cannot read " + w[2]};
    return window.menu(TMenuItem::Paste, std::string(std::istreambuf_iterator<char>(file), {}));
  }
  // These items take no further word, so "menu copy x" matches none of them and ends as an unknown
  // item, as does "menu new" without a level.
  for (const auto& [name, item] : plainItems)
    if (name == what && w.size() == 2) return window.menu(item, std::nullopt);
  throw ScriptError{"unknown menu item: " + what};
}

}  // namespace

// Splits at any run of white space, so a name in a script cannot contain a space. A blank line
// gives no words; playLine needs at least one, and runScript skips such lines before calling it.
std::vector<std::string> scriptWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

namespace {
// One event's own words played (any answer words taken off first).
std::string playEvent(ScriptWindow& window, const std::vector<std::string>& w,
                      const ScriptFolders& folders);
}  // namespace

std::string playLine(ScriptWindow& window, const std::vector<std::string>& words,
                     const ScriptFolders& folders) {
  // Answers left from an event that asked less than the script gave reach no later one.
  struct Forget {
    ScriptedAnswers& answers;
    ~Forget() { answers.clearAnswers(); }
  } forget{window.answers()};
  forget.answers.clearAnswers();
  std::vector<std::string> w = words;
  const auto [eventWords, questions] = wordsBeforeSaveChoices(w);
  takeSaveChoices(w, eventWords, questions, window, folders.files);
  return playEvent(window, w, folders);
}

namespace {

std::string playEvent(ScriptWindow& window, const std::vector<std::string>& w,
                      const ScriptFolders& folders) {
  const std::string& verb = w[0];
  if (verb == "press" || verb == "dblpress") {
    expectWords(w, 3, 3);
    if (const auto at = onBoard(window, number(w[1]), number(w[2])))
      verb == "press" ? window.press(at->first, at->second)
                      : window.doublePress(at->first, at->second);
  } else if (verb == "cell") {
    expectWords(w, 3, 3);
    const uint64_t c = number(w[1]), r = number(w[2]);
    if (c >= 1 && r >= 1)  // column or row 0 lies off the board
      if (const auto at = onBoard(window, centre(c), centre(r)))
        window.press(at->first, at->second);
  } else if (verb == "key") {
    expectWords(w, 2, 2);
    // A word of the key table, or a Windows key code; a key the window does not know is typed
    // nowhere, as it would change nothing.
    const TKeyRow* key = keyNamed(w[1]);
    if (key == nullptr) {
      const uint64_t code = number(w[1]);
      if (code <= std::numeric_limits<uint16_t>::max()) key = plainKey(static_cast<uint16_t>(code));
    }
    if (key != nullptr) window.key(*key);
  } else if (verb == "click") {
    expectWords(w, 2, 2);
    return urlLine(window.click(controlNamed(w[1])));
  } else if (verb == "dblclick") {
    expectWords(w, 2, 2);
    return urlLine(window.doubleClick(controlNamed(w[1])));
  } else if (verb == "size") {
    expectWords(w, 2, 2);
    window.chooseSizeRow(sizeListRow(number(w[1])));
  } else if (verb == "listdrag") {
    expectWords(w, 3, 3);
    window.dragSizeList(listRowNumber(w[1]), listRowNumber(w[2]));
  } else if (verb == "save" || verb == "open") {
    expectWords(w, 2, verb == "save" ? 3 : 2);
    fileCommand(window, w, folders.files);
  } else if (verb == "menu") {
    expectWords(w, 2, 3);
    menuCommand(window, w, folders.script);
  } else if (verb == "board") {
    expectWords(w, 1, 1);
    return window.boardLines();
  } else if (verb == "capture") {
    expectWords(w, 2, 2);
    window.captureBoard(inFolder(folders.files, w[1]));
  } else if (verb == "screenshot") {
    expectWords(w, 2, 2);
    window.captureWindow(inFolder(folders.files, w[1]));
  } else {
    throw ScriptError{"unknown event: " + verb};
  }
  return "";
}

}  // namespace

// The view is taken once, so all the values printed belong to the same moment. Flags print as 0 or
// 1, and the selected row as the board size it stands for.
std::string stateLines(ScriptWindow& window) {
  const WindowView shown = window.view();
  std::ostringstream out;
  out << "msg: " << shown.message << "\ncaption: " << shown.caption << "\nmode=" << shown.mode
      << " last=" << shown.last << " ring=" << shown.ring << " new=" << shown.newDown
      << " play=" << shown.playDown << " list=" << shown.listEnabled
      << " hint=" << shown.hintEnabled << " size=" << sizeOfRow(shown.listRow) << "\n";
  return out.str();
}

// Plays until the end of the input, returning 0, or until the first ScriptError, returning 2.
// Other exceptions pass through to the caller.
int runScript(ScriptWindow& window, std::istream& in, std::ostream& out, std::ostream& err,
              const ScriptFolders& folders) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // A script with Windows line ends prints the same as one without.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> w = scriptWords(line);
    // The test for no words comes first, as front() needs a line that is not empty. The # must be
    // the very first character; after a space it would be played as an unknown event.
    if (w.empty() || line.front() == '#') continue;
    try {
      // The event is played before anything is printed, so a failing line leaves no echo and no
      // state behind. The extra text follows the state although it was made earlier.
      const std::string extra = playLine(window, w, folders);
      out << "> " << line << "\n" << stateLines(window) << extra;
    } catch (const ScriptError& error) {
      // Flushed first so that the error follows the output of the earlier events when both go to
      // one place.
      out.flush();
      err << "error: line " << number << ": " << error.why << "\n";
      return 2;
    }
  }
  return 0;
}

// ---- The headless window ----

HeadlessWindow::HeadlessWindow() { createWindow(form_); }

void HeadlessWindow::press(int x, int y) { pressBoard(form_, x, y); }

void HeadlessWindow::doublePress(int x, int y) { doublePressBoard(form_, x, y); }

void HeadlessWindow::key(const TKeyRow& key) { pressKey(form_, key); }

// The address opened since the port had count of them, or nothing. If one click opened several,
// the last is reported.
std::optional<std::string> HeadlessWindow::urlOpenedSince(std::size_t count) const {
  if (port_.openedUrls.size() == count) return std::nullopt;
  return port_.openedUrls.back();
}

std::optional<std::string> HeadlessWindow::click(std::string_view control) {
  // The port keeps every address opened so far, so the count must be taken before the click to
  // tell a new one from an old one.
  const std::size_t before = port_.openedUrls.size();
  clickControl(form_, control);
  return urlOpenedSince(before);
}

std::optional<std::string> HeadlessWindow::doubleClick(std::string_view control) {
  const std::size_t before = port_.openedUrls.size();
  doubleClickControl(form_, control);
  return urlOpenedSince(before);
}

// The :: reaches the free function; without it the name would find this method, which takes no
// form.
void HeadlessWindow::chooseSizeRow(int row) { ::chooseSizeRow(form_, row); }

void HeadlessWindow::dragSizeList(int from, int to) { ::dragSizeList(form_, from, to); }

// Only the release is played, which is what makes the file buttons ask their dialogs.
void HeadlessWindow::fileButton(std::string_view control) { mouseUpControl(form_, control); }

void HeadlessWindow::menu(TMenuItem item, const std::optional<std::string>& clipboard) {
  // Set before the item is chosen, since Paste reads it then. Without a text the clipboard keeps
  // what it held.
  if (clipboard) port_.clipboard = *clipboard;
  chooseMenuItem(form_, item);
}

void viewGame(const TForm1& form, WindowView& view) {
  const TWindowView shown = windowView(form);
  view.mode = shown.mode;
  view.last = shown.last;
  view.ring = shown.ring;
}

WindowView HeadlessWindow::view() {
  const TWindowView shown = windowView(form_);
  return {shown.message,     shown.caption, shown.newDown, shown.playDown, shown.listEnabled,
          shown.hintEnabled, shown.listRow, shown.mode,    shown.last,     shown.ring};
}

std::string HeadlessWindow::boardLines() { return ::boardLines(form_.game); }

// kwadrix-script: plays a script of window events against the window logic with the headless
// port, starting as the program starts, and prints the window's state after every event.
//
//   kwadrix-script [--dir DIR] [SCRIPT]      (no SCRIPT, or "-": standard input)
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Unit1.h"
#include "headless_port.h"
#include "layout.h"
#include "window_events.h"

namespace {

struct ScriptError {
  std::string why;
};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> result;
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// An unsigned decimal; numbers too large for 64 bits saturate (they miss everything anyway).
uint64_t number(const std::string& word) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos)
    throw ScriptError{"not an unsigned decimal number: " + word};
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error == std::errc::result_out_of_range) return std::numeric_limits<uint64_t>::max();
  return value;
}

void expectWords(const std::vector<std::string>& w, std::size_t low, std::size_t high) {
  if (w.size() < low || w.size() > high) throw ScriptError{"wrong number of words for " + w[0]};
}

class Player {
 public:
  explicit Player(std::string folder) : folder_(std::move(folder)) { form_.FormCreate(); }

  // Plays one event line; returns the extra lines it prints after the state.
  std::string play(const std::vector<std::string>& w) {
    const std::string& verb = w[0];
    if (verb == "press") {
      expectWords(w, 3, 3);
      press(number(w[1]), number(w[2]));
    } else if (verb == "cell") {
      expectWords(w, 3, 3);
      const uint64_t c = number(w[1]), r = number(w[2]);
      if (c >= 1 && r >= 1) press(centre(c), centre(r));  // column or row 0 lies off the board
    } else if (verb == "key") {
      expectWords(w, 2, 2);
      key(w[1]);
    } else if (verb == "click") {
      expectWords(w, 2, 2);
      return click(w[1]);
    } else if (verb == "size") {
      expectWords(w, 2, 2);
      size(number(w[1]));
    } else if (verb == "save" || verb == "open") {
      expectWords(w, 2, verb == "save" ? 3 : 2);
      fileCommand(w);
    } else if (verb == "board") {
      expectWords(w, 1, 1);
      return boardLines();
    } else {
      throw ScriptError{"unknown event: " + verb};
    }
    return "";
  }

  std::string state() const {
    std::ostringstream out;
    out << "msg: " << form_.msglabel.Caption() << "\ncaption: " << form_.caption()
        << "\nmode=" << int(playMode) << " last=" << int(lastMove) << " ring=" << int(ringCell)
        << " new=" << form_.newBtn.Down() << " play=" << form_.playBtn.Down()
        << " list=" << form_.sizebox.Enabled() << " hint=" << form_.hintBtn.Enabled()
        << " size=" << int(gameSize) << "\n";
    return out.str();
  }

 private:
  static uint64_t centre(uint64_t k) {
    constexpr uint64_t limit = uint64_t{1} << 40;  // far off any board, and no overflow
    return k > limit ? limit : cellPixels * (k - 1) + cellPixels / 2;
  }

  // Points far off the board are all alike: they miss it.
  void press(uint64_t x, uint64_t y) {
    constexpr uint64_t far = std::numeric_limits<int>::max();
    pressBoard(form_, static_cast<int>(std::min(x, far)), static_cast<int>(std::min(y, far)));
  }

  void key(const std::string& name) {
    const std::optional<uint16_t> named = namedKey(name);
    const uint64_t code = named ? *named : number(name);
    if (code <= std::numeric_limits<uint16_t>::max()) pressKey(form_, static_cast<uint16_t>(code));
  }

  // A control by its caption or picture: "nieuw", "play", "hint", "logo" ...
  std::string click(const std::string& word) {
    const std::optional<std::string_view> name = clickableControl(word);
    if (!name) throw ScriptError{"unknown control: " + word};
    const std::size_t urlsBefore = port_.openedUrls.size();
    clickControl(form_, *name);
    if (port_.openedUrls.size() == urlsBefore) return "";
    return "url: " + port_.openedUrls.back() + "\n";
  }

  void size(uint64_t n) {
    if (n > maxGameSize || !isGameSize(static_cast<uint8_t>(n)))
      throw ScriptError{"not a board size: " + std::to_string(n)};
    chooseSizeRow(form_, sizeRow(static_cast<uint8_t>(n)));
  }

  void fileCommand(const std::vector<std::string>& w) {
    port_.dialogAnswers.clear();
    port_.confirmAnswers.clear();
    const bool cancelled = w[1] == "cancel" && w.size() == 2;
    port_.dialogAnswers.push_back(cancelled ? std::nullopt : std::optional(inFolder(w[1])));
    if (w.size() == 3) {
      if (w[2] != "ok" && w[2] != "cancel") throw ScriptError{"ok or cancel expected: " + w[2]};
      port_.confirmAnswers.push_back(w[2] == "ok");
    }
    mouseUpControl(form_, w[0] == "save" ? "saveBtn" : "openBtn");
    port_.dialogAnswers.clear();  // a refused save asks nothing
    port_.confirmAnswers.clear();
  }

  std::string inFolder(const std::string& name) const {
    if (folder_.empty()) return name;
    return folder_.back() == '/' ? folder_ + name : folder_ + "/" + name;
  }

  static std::string boardLines() {
    std::ostringstream out;
    for (uint8_t r = 1; r <= gameSize; ++r) {
      for (uint8_t c = 1; c <= gameSize; ++c) {
        const TCell& cell = board[c][r];
        out << (c > 1 ? " " : "") << int(cell.kind) << ',' << int(cell.digit) << ','
            << int(cell.hintMark) << ',' << int(cell.prevMove);
      }
      out << "\n";
    }
    return out.str();
  }

  HeadlessPort port_;
  TForm1 form_{port_};
  std::string folder_;
};

int usage() {
  std::cerr << "usage: kwadrix-script [--dir DIR] [SCRIPT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder, scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--dir" && i + 1 < argc)
      folder = argv[++i];
    else if (scriptPath.empty() && (arg == "-" || arg.rfind("-", 0) != 0))
      scriptPath = arg;
    else
      return usage();
  }
  std::ifstream file;
  if (!scriptPath.empty() && scriptPath != "-") {
    file.open(scriptPath);
    if (!file) {
      std::cerr << "kwadrix-script: cannot read " << scriptPath << "\n";
      return 2;
    }
  }
  std::istream& in = file.is_open() ? file : std::cin;

  Player player(folder);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> w = words(line);
    if (w.empty() || line.front() == '#') continue;
    try {
      const std::string extra = player.play(w);
      std::cout << "> " << line << "\n" << player.state() << extra;
    } catch (const ScriptError& error) {
      std::cout.flush();
      std::cerr << "error: line " << number << ": " << error.why << "\n";
      return 2;
    }
  }
  return 0;
}

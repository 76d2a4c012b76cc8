// command_show: "show", each puzzle file's board with a mark for each kind of cell.
#include <array>
#include <iostream>
#include <string>

#include "cli/command.h"
#include "cli/puzzle_files.h"
#include "engine/binp_unit.h"

namespace {

// What "show --help" prints below its usage line.
constexpr Text showHelp =
    N_("Prints the board of each puzzle: its size, every cell with a mark for its kind, and how\n"
       "many cells of each kind it holds. A text puzzle's digits are givens.\n");
constexpr Option showOptions[] = {helpOption};

// Two characters a cell: its digit or '.', then a mark for how it got there.
std::string cellText(const TCell& cell) {
  if (cell.kind == ckEmpty) return ". ";
  const char digit = static_cast<char>('0' + (cell.digit & 1));
  if (cell.hintMark != 0) return {digit, '*'};
  return {digit, cell.kind == ckPlayed ? '\'' : cell.kind == ckHint ? '+' : ' '};
}

std::string trimmed(std::string line) {
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

void printBoard(const TGame& game, const std::string& name, std::ostream& out) {
  std::array<int, 4> kinds{};
  int marked = 0;
  std::string header = "    ";
  for (uint8_t c = 1; c <= game.gameSize; ++c) {
    std::string number = std::to_string(c);
    header += number + std::string(3 - number.size(), ' ');
  }
  out << name << ": " << int(game.gameSize) << " x " << int(game.gameSize) << "\n"
      << trimmed(header) << "\n";
  for (uint8_t r = 1; r <= game.gameSize; ++r) {
    std::string line = std::to_string(r);
    line.insert(0, 2 - line.size(), ' ');
    line += "  ";
    for (uint8_t c = 1; c <= game.gameSize; ++c) {
      const TCell& cell = game.board[c][r];
      ++kinds.at(cell.kind);
      marked += cell.kind != ckEmpty && cell.hintMark != 0;
      line += cellText(cell) + " ";
    }
    out << trimmed(line) << "\n";
  }
  // The game.board is the same in every language; the counts and the legend are for people.
  out << fill(tr("cells: {given} given, {played} played, {hint} hint, {marked} marked, {empty} "
                 "empty"),
              {{"given", kinds[ckGiven]},
               {"played", kinds[ckPlayed]},
               {"hint", kinds[ckHint]},
               {"marked", marked},
               {"empty", kinds[ckEmpty]}})
      << "\n"
      << tr("legend: 0 1 given, 0' 1' played, 0+ 1+ hint, 0* 1* marked by the latest hint, . "
            "empty")
      << "\n";
}

// A bad file is reported and the rest are still shown.
int runShow(const Args& args, Io& io) {
  int status = exitDone;
  for (std::size_t i = 0; i < args.operands.size(); ++i) {
    try {
      const PuzzleInput input = readPuzzle(args.operands[i], io.in);
      TGame game;
      loadInto(game, input);
      if (i > 0) io.out << "\n";
      printBoard(game, input.name, io.out);
    } catch (const CliError& error) {
      io.err << program << ": " << error.message << "\n";
      status = exitUsage;
    }
  }
  return status;
}

}  // namespace

const Command showCommand{.name = "show",
                          .synopsis = "show PUZZLE...",
                          .summary = N_("print each puzzle's board"),
                          .help = showHelp,
                          .options = showOptions,
                          .minOperands = 1,
                          .maxOperands = SIZE_MAX,
                          .run = runShow};

// io_fixture: the shared helpers of the puzzle file tests.
#include "tests/storage/io_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/engine/board_text.h"

// Drives saves and opens through the two globals, game and puzzleFiles, without a window. A test
// queues its answers in paths. saveNow or loadNow then runs the command, which takes one answer
// per file dialog and hands its outcome back through a callback. SetUp and TearDown renew
// puzzleFiles and the folder around each test, so no state passes from one to the next.
std::optional<std::string> ScriptedDialogs::next(std::string_view dialog) {
  asked.emplace_back(dialog);
  std::optional<std::string> answer = paths.front();
  paths.pop_front();
  return answer;
}

namespace {

// The outcome that done got; the dialogs of these tests answer before the command returns.
TFileOutcome outcomeOf(const std::function<void(std::function<void(TFileOutcome)>)>& command) {
  // Captured by reference, so the callback must run before this function returns. Staying empty
  // shows that it never ran.
  std::optional<TFileOutcome> outcome;
  command([&outcome](TFileOutcome o) { outcome = o; });
  EXPECT_TRUE(outcome) << "the command did not end";
  return outcome.value_or(foCancelled);
}

}  // namespace

TFileOutcome saveNow(const TGame& game, FileDialogs& dialogs) {
  return outcomeOf([&](auto done) { puzzleFiles.saveGame(game, dialogs, std::move(done)); });
}

TFileOutcome loadNow(TGame& game, FileDialogs& dialogs) {
  return outcomeOf([&](auto done) { puzzleFiles.loadGame(game, dialogs, std::move(done)); });
}

// A file that cannot be opened reads as empty, just like one of no bytes.
Bytes readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TGame game;
TPuzzleFiles puzzleFiles;

// The same n gives the same cells, so tests can refill and compare. For n = 4 the chain runs, as
// (c, r), from hint (2,1) through played (3,1) to played (2,4), which becomes lastMove.
void fillSampleGame(uint8_t n) {
  resetEngine(game, n);
  TPos previous = noCell;
  for (uint8_t r = 1; r <= n; ++r) {
    for (uint8_t c = 1; c <= n; ++c) {
      const auto digit = static_cast<uint8_t>((c * 7 + r * 3) % 2);
      if (c == r) {
        game.board[c][r] = TCell{ckGiven, digit, noCell, 0};
      } else if ((c + 2 * r) % 5 == 0) {
        game.board[c][r] = TCell{ckPlayed, digit, previous, 0};
        previous = makePos(c, r);
      } else if ((3 * c + r) % 7 == 0) {
        game.board[c][r] = TCell{ckHint, digit, previous, uint8_t(c % 2)};
        previous = makePos(c, r);
      }
    }
  }
  game.lastMove = previous;
  game.rebuildLines();
}

// Leaves the sample in game, so currentGame can be called right after it.
Bytes sampleBytes(uint8_t n) {
  fillSampleGame(n);
  puzzleFiles.packBoard(game);
  return puzzleFiles.fileBytes();
}

GameImage currentGame() {
  GameImage image{game.gameSize, game.lastMove, {}};
  for (uint8_t r = 1; r <= game.gameSize; ++r)
    for (uint8_t c = 1; c <= game.gameSize; ++c) image.cells.push_back(game.board[c][r]);
  return image;
}

struct stat statOf(const fs::path& path) {
  struct stat st {};
  // lstat describes a link itself, not its target. On failure the test goes on with a zeroed
  // struct.
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st;
}

std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Directory iteration has no set order, and tests compare whole lists.
  std::sort(names.begin(), names.end());
  return names;
}

void IoUnit::SetUp() {
  // A parameterised test's name holds a '/': kept, it would make a nested folder, and
  // TearDown would remove only the inner one.
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test.test_suite_name()) + "-" + test.name();
  std::ranges::replace(name, '/', '_');
  // The process id keeps test runs going on at once apart.
  folder = fs::temp_directory_path() / ("kwadrix-io-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  game = TGame{};
  puzzleFiles = TPuzzleFiles{};
}

void IoUnit::TearDown() {
  puzzleFiles = TPuzzleFiles{};
  fs::remove_all(folder);
}

// board_pixels_test: the board after a fixed script, as the desktop window shows it and as the
// browser and the Windows window show it. At a pixel ratio of 1 each must be the desktop's pixels
// but where a digit's text lies, whose anti-aliasing is each font engine's own; the differences
// there are measured and bounded. In the browser at a ratio of 2 a row of grid lines through an
// empty row of cells must be pure black and white: no line falls between two screen pixels.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "frontends/drawn/font_metrics.h"
#include "tests/scenario/script_player.h"
#include "ui/layout.h"

namespace fs = std::filesystem;

namespace {

// Plays script with a driver (a command) and its option ("--window", "--web") into folder; its
// exit status.
int drive(const std::string& driver, const std::string& option, const fs::path& folder,
          const std::string& script = KWADRIX_PIXEL_SCRIPT) {
  fs::create_directories(folder);
  const std::string command =
      driver + " " + option + " --dir '" + folder.string() + "' '" + script + "' > /dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Box {
  int left, top, right, bottom;  // right and bottom left out
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// The window logic on the headless port after the script, which records what was drawn.
std::unique_ptr<HeadlessWindow> playedWindow() {
  auto window = std::make_unique<HeadlessWindow>();
  std::ifstream script(KWADRIX_PIXEL_SCRIPT);
  for (std::string line; std::getline(script, line);) {
    const std::vector<std::string> words = scriptWords(line);
    if (words.empty() || line.front() == '#' || words[0] == "capture") continue;
    playLine(*window, words, {});
  }
  return window;
}

// Where the board's texts were drawn while the script played on the window logic: every text
// call's cell, from the recorded calls of the headless port.
std::vector<Box> textBoxes() {
  const std::unique_ptr<HeadlessWindow> window = playedWindow();
  const auto& canvas = dynamic_cast<const RecordingCanvas&>(window->form().port().gameboxCanvas());
  const TFontSpec& font = controlSpec("gamebox").font;
  const FontMetrics& metrics = metricsOf(font);
  std::vector<Box> boxes;
  for (const TCanvasCall& call : canvas.calls)
    if (call.op == TCanvasOp::TextOut)
      boxes.push_back({call.x1, call.y1, call.x1 + textWidth(font, call.text),
                       call.y1 + metrics.ascent + metrics.descent});
  return boxes;
}

// The board of another edition against the desktop's: the same pixels but within the digits'
// texts, where the differences are few and small.
void expectDesktopsButForTheDigits(const QImage& desktop, const QImage& other) {
  ASSERT_FALSE(desktop.isNull());
  ASSERT_FALSE(other.isNull());
  ASSERT_EQ(desktop.size(), other.size());
  const std::vector<Box> texts = textBoxes();
  ASSERT_FALSE(texts.empty());
  int differing = 0, outside = 0, largest = 0, textPixels = 0;
  for (int y = 0; y < desktop.height(); ++y)
    for (int x = 0; x < desktop.width(); ++x) {
      const bool inText = std::any_of(texts.begin(), texts.end(),
                                      [&](const Box& box) { return box.contains(x, y); });
      textPixels += inText;
      const QRgb a = desktop.pixel(x, y), b = other.pixel(x, y);
      if (a == b) continue;
      ++differing;
      if (!inText) {
        ++outside;
        ADD_FAILURE() << "pixel " << x << "," << y << " differs outside every text";
        if (outside > 10) return;
      }
      largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
    }
  std::cout << "board " << desktop.width() << " x " << desktop.height() << ": " << differing
            << " pixels differ, all within the digits' " << textPixels
            << " pixels; largest difference of a colour " << largest << "\n";
  testing::Test::RecordProperty("differing_pixels", differing);
  testing::Test::RecordProperty("largest_difference", largest);
  // Anti-aliasing shades a glyph's edge a little differently: a wrong digit, a wrong font or a
  // wrong colour (maroon for black differs by 128 in red) shows as a far larger difference.
  EXPECT_EQ(outside, 0);
  EXPECT_LE(differing, textPixels / 2);
  EXPECT_LE(largest, 96);
}

// Each edition's suite plays the script on the desktop window too, in a folder of its own.
class BoardPixels : public testing::Test {
 protected:
  static void playOnTheDesktop(const std::string& suite) {
    work_ = fs::temp_directory_path() / ("kwadrix-" + suite + "-" + std::to_string(getpid()));
    ASSERT_EQ(drive(desktopDriver(), "--window", work_ / "window"), 0);
  }
  static std::string desktopDriver() {
    return "QT_QPA_PLATFORM=offscreen '" + std::string(KWADRIX_SCRIPT) + "'";
  }
  static void TearDownTestSuite() { fs::remove_all(work_); }
  static QImage capture(const char* driver, const char* file = "board.png") {
    // By its content: the Windows driver writes Windows bitmaps.
    return QImage(QString::fromStdString((work_ / driver / file).string()))
        .convertToFormat(QImage::Format_RGB32);
  }
  static fs::path work_;
};
fs::path BoardPixels::work_;

#ifdef KWADRIX_PIXELS_WEB
class BrowserBoardPixels : public BoardPixels {
 protected:
  static void SetUpTestSuite() {
    playOnTheDesktop("browser-pixels");
    const std::string driver = "'" + std::string(KWADRIX_SCRIPT) + "'";
    ASSERT_EQ(drive(driver, "--web", work_ / "web"), 0);
    ASSERT_EQ(drive("KWADRIX_WEB_PIXEL_RATIO=2 " + driver, "--web", work_ / "web2"), 0);
  }
};

TEST_F(BrowserBoardPixels, AreTheDesktopsButForTheDigitsAntiAliasing) {
  expectDesktopsButForTheDigits(capture("window"), capture("web"));
}

TEST_F(BrowserBoardPixels, AtPixelRatioTwoGridLinesArePureBlackAndWhite) {
  const QImage board = capture("web2");
  ASSERT_EQ(board.width(), 2 * (cellPixels * 6 + 1));
  // Through the middle of row 5, which holds no digit and no mark.
  const int y = 2 * (cellPixels * 4 + cellPixels / 2);
  int black = 0;
  for (int x = 0; x < board.width(); ++x) {
    const QRgb pixel = board.pixel(x, y);
    ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255))
        << "pixel " << x << " is " << std::hex << pixel;
    black += pixel == qRgb(0, 0, 0);
  }
  EXPECT_EQ(black, 2 * 7);  // seven grid lines, each two screen pixels wide
}
#endif

#ifdef KWADRIX_PIXELS_WIN32
// The Windows window under Wine, with the screenshot of the whole window after the same script.
// KWADRIX_WINDOWS_SCREENSHOT names a PNG file to keep that screenshot in.
class WindowsBoardPixels : public BoardPixels {
 protected:
  static void SetUpTestSuite() {
    playOnTheDesktop("windows-pixels");
    const fs::path script = work_ / "windows.script";
    std::ifstream fixed(KWADRIX_PIXEL_SCRIPT);
    std::ofstream(script) << fixed.rdbuf() << "screenshot window.bmp\n";
    ASSERT_EQ(drive(KWADRIX_PIXELS_WIN32, "--window", work_ / "windows", script.string()), 0);
  }
};

TEST_F(WindowsBoardPixels, AreTheDesktopsButForTheDigitsAntiAliasing) {
  expectDesktopsButForTheDigits(capture("window"), capture("windows"));
}

TEST_F(WindowsBoardPixels, TheScreenshotShowsTheBoardAsDrawn) {
  const QImage shot = capture("windows", "window.bmp"), board = capture("windows");
  ASSERT_FALSE(shot.isNull());
  // The menu bar above the client area, the board where the layout puts it.
  ASSERT_EQ(shot.width(), formClientWidth);
  const int menuBar = shot.height() - formClientHeight;
  ASSERT_GT(menuBar, 0);
  const TPaintBox& place = playedWindow()->form().gamebox;
  EXPECT_EQ(shot.copy(place.Left, menuBar + place.Top, board.width(), board.height()), board);
  if (const char* keep = std::getenv("KWADRIX_WINDOWS_SCREENSHOT")) {
    EXPECT_TRUE(shot.save(QString::fromLocal8Bit(keep), "PNG")) << keep;
  }
}
#endif

}  // namespace

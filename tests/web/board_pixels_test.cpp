// board_pixels_test: the board after a fixed script, as the browser shows it and as the desktop
// window shows it. At a pixel ratio of 1 both must be the same pixels but where a digit's text
// lies, whose anti-aliasing is each font engine's own; the differences there are measured and
// bounded. At a ratio of 2 a row of grid lines through an empty row of cells must be pure black
// and white: no line falls between two screen pixels.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tests/scenario/script_player.h"
#include "ui/font_metrics.h"
#include "ui/layout.h"

namespace fs = std::filesystem;

namespace {

// Plays the script with a driver option ("--window", "--web") into folder; its exit status.
int drive(const std::string& option, const fs::path& folder, const std::string& environment = "") {
  fs::create_directories(folder);
  const std::string command = environment + " '" + std::string(KWADRIX_SCRIPT) + "' " + option +
                              " --dir '" + folder.string() + "' '" + KWADRIX_PIXEL_SCRIPT +
                              "' > /dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Box {
  int left, top, right, bottom;  // right and bottom left out
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where the board's texts were drawn while the script played on the window logic: every text
// call's cell, from the recorded calls of the headless port.
std::vector<Box> textBoxes() {
  HeadlessWindow window;
  std::ifstream script(KWADRIX_PIXEL_SCRIPT);
  for (std::string line; std::getline(script, line);) {
    const std::vector<std::string> words = scriptWords(line);
    if (words.empty() || line.front() == '#' || words[0] == "capture") continue;
    playLine(window, words, {});
  }
  const auto& canvas = dynamic_cast<const RecordingCanvas&>(window.form().port().gameboxCanvas());
  const TFontSpec& font = controlSpec("gamebox").font;
  const FontMetrics& metrics = metricsOf(font);
  std::vector<Box> boxes;
  for (const TCanvasCall& call : canvas.calls)
    if (call.op == TCanvasOp::TextOut)
      boxes.push_back({call.x1, call.y1, call.x1 + textWidth(font, call.text),
                       call.y1 + metrics.ascent + metrics.descent});
  return boxes;
}

class BoardPixels : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    work_ = fs::temp_directory_path() / ("kwadrix-pixels-" + std::to_string(getpid()));
    ASSERT_EQ(drive("--window", work_ / "window", "QT_QPA_PLATFORM=offscreen"), 0);
    ASSERT_EQ(drive("--web", work_ / "web"), 0);
    ASSERT_EQ(drive("--web", work_ / "web2", "KWADRIX_WEB_PIXEL_RATIO=2"), 0);
  }
  static void TearDownTestSuite() { fs::remove_all(work_); }
  static QImage capture(const char* driver) {
    return QImage(QString::fromStdString((work_ / driver / "board.png").string()))
        .convertToFormat(QImage::Format_RGB32);
  }
  static fs::path work_;
};
fs::path BoardPixels::work_;

TEST_F(BoardPixels, AreTheDesktopsButForTheDigitsAntiAliasing) {
  const QImage desktop = capture("window"), browser = capture("web");
  ASSERT_FALSE(desktop.isNull());
  ASSERT_EQ(desktop.size(), browser.size());
  const std::vector<Box> texts = textBoxes();
  ASSERT_FALSE(texts.empty());
  int differing = 0, outside = 0, largest = 0, textPixels = 0;
  for (int y = 0; y < desktop.height(); ++y)
    for (int x = 0; x < desktop.width(); ++x) {
      const bool inText = std::any_of(texts.begin(), texts.end(),
                                      [&](const Box& box) { return box.contains(x, y); });
      textPixels += inText;
      const QRgb a = desktop.pixel(x, y), b = browser.pixel(x, y);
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
  RecordProperty("differing_pixels", differing);
  RecordProperty("largest_difference", largest);
  // Anti-aliasing shades a glyph's edge a little differently: a wrong digit or a wrong colour
  // (maroon for black differs by 128 in red) shows as a far larger difference.
  EXPECT_EQ(outside, 0);
  EXPECT_LE(differing, textPixels / 2);
  EXPECT_LE(largest, 96);
}

TEST_F(BoardPixels, AtPixelRatioTwoGridLinesArePureBlackAndWhite) {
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

}  // namespace

// The board view against the headless canvas: cell geometry, digits, colours, the ring, the grid,
// the frames and the row and column numbers.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/ui/form_fixture.h"

namespace {

// Returns copies in drawing order, so the result stays valid after the canvas's calls are cleared.
std::vector<TCanvasCall> callsOf(const RecordingCanvas& canvas, TCanvasOp op) {
  std::vector<TCanvasCall> found;
  for (const TCanvasCall& call : canvas.calls)
    if (call.op == op) found.push_back(call);
  return found;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own form and canvases
// from Window.
class BoardView : public testing::Test, protected Window {};

// Cells repeat every 40 pixels and the grid lines lie at multiples of 40. Column c spans 40 * (c -
// 1) + 1 up to, but not including, 40 * c: column 3 runs from 81 to 120.
TEST(BoardViewGeometry, CellRectLeavesTheGridLinesOut) {
  EXPECT_EQ(TForm1::cellRect(1, 1), (TRect{1, 1, 40, 40}));
  EXPECT_EQ(TForm1::cellRect(3, 2), (TRect{81, 41, 120, 80}));
  EXPECT_EQ(TForm1::cellRect(14, 14), (TRect{521, 521, 560, 560}));
}

struct CellCase {
  const char* name;
  TCell cell;
  TColor background;
  TColor digitColor;  // unused when empty
  friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class DrawCell : public testing::TestWithParam<CellCase>, protected Window {};

// The fill has to come first, or it would cover the digit. The cell is column 3 of row 2, whose
// rectangle starts at 81, 41; the text starts 12 pixels further right and 8 further down.
TEST_P(DrawCell, FillsTheCellThenWritesItsDigitInTheColourOfItsKind) {
  const CellCase& c = GetParam();
  form.game.board[3][2] = c.cell;
  form.drawCell(3, 2);
  const auto& calls = port.board.calls;
  ASSERT_GE(calls.size(), 1u);
  EXPECT_EQ(calls[0].op, TCanvasOp::FillRect);
  EXPECT_EQ((TRect{calls[0].x1, calls[0].y1, calls[0].x2, calls[0].y2}), (TRect{81, 41, 120, 80}));
  EXPECT_EQ(calls[0].brush.Color, c.background);
  EXPECT_EQ(calls[0].brush.Style, bsSolid);
  // An empty cell gets its fill and no text, which is also how an old digit disappears.
  if (c.cell.kind == ckEmpty) {
    EXPECT_EQ(calls.size(), 1u);
    return;
  }
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].op, TCanvasOp::TextOut);
  EXPECT_EQ(calls[1].x1, 93);
  EXPECT_EQ(calls[1].y1, 49);
  EXPECT_EQ(calls[1].text, c.cell.digit ? "1" : "0");
  EXPECT_EQ(calls[1].font.Color, c.digitColor);
  EXPECT_EQ(calls[1].font.Height, -24);
  EXPECT_EQ(calls[1].font.Style, fsBold);
  // A clear brush writes the digit without a box behind it, so a marked hint keeps its background
  // around the digit.
  EXPECT_EQ(calls[1].brush.Style, bsClear);
}

// The mark, the cell's last field, changes the background and not the digit: both hints are
// written in 0xA0A0A0. The played case has digit 0, which must appear as "0" and not be taken for
// an empty cell.
INSTANTIATE_TEST_SUITE_P(
    BoardView, DrawCell,
    testing::Values(CellCase{"Empty", {ckEmpty, 0, 0, 0}, clWhite, 0},
                    CellCase{"Given", {ckGiven, 1, 0, 0}, clWhite, clMaroon},
                    CellCase{"Played", {ckPlayed, 0, 0, 0}, clWhite, clBlack},
                    CellCase{"MarkedHint", {ckHint, 1, 0, 1}, 0x00E0FF, 0xA0A0A0},
                    CellCase{"UnmarkedHint", {ckHint, 0, 0, 0}, clWhite, 0xA0A0A0}),
    [](const auto& info) { return info.param.name; });

// The box is the cell's rectangle moved in by 3 on each side: {1, 1, 40, 40} becomes {4, 4, 37,
// 37}. The clear brush keeps the ellipse from painting over the digit.
TEST_F(BoardView, RingIsACircleThreePixelsInsideTheCell) {
  const std::pair<TPos, TRect> cases[] = {{makePos(1, 1), {4, 4, 37, 37}},
                                          {makePos(3, 2), {84, 44, 117, 77}}};
  for (const auto& [pos, box] : cases) {
    port.board.calls.clear();
    form.moveRing(pos);
    // The second move also repaints the cell that loses its ring, so the ellipses are picked out
    // of the recorded calls.
    const auto rings = callsOf(port.board, TCanvasOp::Ellipse);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ((TRect{rings[0].x1, rings[0].y1, rings[0].x2, rings[0].y2}), box);
    EXPECT_EQ(rings[0].pen.Color, 0x0080FFu);
    EXPECT_EQ(rings[0].pen.Width, 2);
    EXPECT_EQ(rings[0].brush.Style, bsClear);
    EXPECT_EQ(form.ringCell, pos);
  }
}

// The ring is erased by drawing its old cell again. Cell (2, 2) is empty, so that is a single fill
// starting at x = 41; with no ring left, a further call draws nothing.
TEST_F(BoardView, MoveRingToNoCellRepaintsTheRingedCellOnce) {
  form.moveRing(makePos(2, 2));
  port.board.calls.clear();
  form.moveRing(noCell);
  EXPECT_EQ(form.ringCell, noCell);
  ASSERT_EQ(port.board.calls.size(), 1u);
  EXPECT_EQ(port.board.calls[0].op, TCanvasOp::FillRect);
  EXPECT_EQ(port.board.calls[0].x1, 41);

  port.board.calls.clear();
  form.moveRing(noCell);
  EXPECT_TRUE(port.board.calls.empty());
}

TEST_F(BoardView, GameboxPaintDrawsGridAndCellsButNoRing) {
  setSize(4);
  form.game.board[2][1] = TCell{ckGiven, 1, 0, 0};
  // A ring is set first, so that its absence from the paint below means something; the clear then
  // drops the calls that drew it.
  form.moveRing(makePos(2, 1));
  port.board.calls.clear();
  paintBoard(form);

  const auto& first = port.board.calls.front();
  EXPECT_EQ(first.op, TCanvasOp::FillRect);
  EXPECT_EQ((TRect{first.x1, first.y1, first.x2, first.y2}), (TRect{0, 0, 161, 161}));
  EXPECT_EQ(first.brush.Color, clWhite);

  std::vector<std::pair<int, int>> moves, lines;
  for (const auto& call : port.board.calls) {
    if (call.op == TCanvasOp::MoveTo) moves.emplace_back(call.x1, call.y1);
    if (call.op == TCanvasOp::LineTo) {
      lines.emplace_back(call.x1, call.y1);
      EXPECT_EQ(call.pen.Color, clBlack);
      EXPECT_EQ(call.pen.Width, 1);
    }
  }
  // Five lines each way bound four cells, a vertical and a horizontal one in turn. They run to 161
  // because LineTo leaves out its end point, and the last pixel of the area is 160.
  std::vector<std::pair<int, int>> expectedMoves, expectedLines;
  for (int x : {0, 40, 80, 120, 160}) {
    expectedMoves.insert(expectedMoves.end(), {{x, 0}, {0, x}});
    expectedLines.insert(expectedLines.end(), {{x, 161}, {161, x}});
  }
  EXPECT_EQ(moves, expectedMoves);
  EXPECT_EQ(lines, expectedLines);
  // One fill for the whole area and one for each of the 4 * 4 cells.
  EXPECT_EQ(callsOf(port.board, TCanvasOp::FillRect).size(), 1u + 16u);
  EXPECT_EQ(callsOf(port.board, TCanvasOp::TextOut).size(), 1u);
  EXPECT_TRUE(callsOf(port.board, TCanvasOp::Ellipse).empty());
  EXPECT_EQ(form.ringCell, makePos(2, 1));  // kept for the next move
}

TEST_F(BoardView, FormPaintFramesTheBoardAndNumbersItsLines) {
  paintWindow(form);  // size 10: the board area is 401 x 401 at 32, 80
  const auto& calls = port.window.calls;
  // Two outlines of five calls for the board, then two for the hint picture.
  ASSERT_GE(calls.size(), 20u);
  // The board covers x from 32 to 432 and y from 80 to 480. The inner outline runs one pixel
  // outside that, at 31, 79, 433 and 481, and the outer one a pixel further.
  const struct {
    int x1, y1, x2, y2;
    TColor shadow;
  } outlines[] = {{30, 78, 434, 482, 0x606060},
                  {31, 79, 433, 481, 0x606060},
                  {606, 326, 689, 370, clGray},
                  {607, 327, 688, 369, clGray}};
  for (int i = 0; i < 4; ++i) {
    const auto& o = outlines[i];
    // Each outline is a MoveTo and four LineTo calls, so outline i starts at call 5 * i. It goes
    // from the top right corner to the left, down, right and up again.
    const TCanvasCall* pass = &calls[5 * i];
    const std::vector<std::pair<int, int>> expected = {
        {o.x2, o.y1}, {o.x1, o.y1}, {o.x1, o.y2}, {o.x2, o.y2}, {o.x2, o.y1}};
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(std::make_pair(pass[k].x1, pass[k].y1), expected[k]) << i << "/" << k;
      // Calls 0 to 2 draw the top and left sides in black, calls 3 and 4 the bottom and right
      // sides in the shadow colour.
      EXPECT_EQ(pass[k].pen.Color, k < 3 ? clBlack : o.shadow) << i << "/" << k;
      EXPECT_EQ(pass[k].pen.Width, 1);
    }
  }

  const auto numbers = callsOf(port.window, TCanvasOp::TextOut);
  ASSERT_EQ(numbers.size(), 20u);
  // A second canvas with the same font height measures the texts, so the checks below fix where a
  // number ends without assuming how wide it is.
  RecordingCanvas measure;
  measure.Font.Height = 14;
  for (const TCanvasCall& call : numbers) {
    EXPECT_EQ(call.font.Height, 14);
    EXPECT_EQ(call.font.Style, fsRegular);
    EXPECT_EQ(call.font.Color, clBlack);
  }
  // Row 1 ends 10 pixels left of the board with its top at 95; column 1 ends at 57, top 60.
  EXPECT_EQ(numbers[0].text, "1");
  EXPECT_EQ(numbers[0].x1 + measure.TextWidth("1"), 22);
  EXPECT_EQ(numbers[0].y1, 95);
  EXPECT_EQ(numbers[1].x1 + measure.TextWidth("1"), 57);
  EXPECT_EQ(numbers[1].y1, 60);
  // Row and column numbers alternate, which makes the last of the 20 texts column 10. Column c
  // ends at 32 + 40 * c - 15: 57 for column 1 and 417 for column 10.
  EXPECT_EQ(numbers[19].text, "10");
  EXPECT_EQ(numbers[19].x1 + measure.TextWidth("10"), 32 + 400 - 15);
}

// List row 3 stands for size 10, as the rows begin at 4 and go up by 2. The mask has one bit for
// each cell of a line: 2^10 - 1 = 1023.
TEST_F(BoardView, StartStateAfterFormCreate) {
  EXPECT_EQ(form.caption(), "Kwadrix: ");
  EXPECT_EQ(form.game.gameSize, 10);
  EXPECT_EQ(form.game.fullMask, 1023);
  EXPECT_EQ(form.sizebox.ItemIndex(), 3);
  EXPECT_EQ(form.gamebox.Width, 401);
  EXPECT_EQ(form.gamebox.Height, 401);
  EXPECT_EQ(form.gamebox.Left, 32);
  EXPECT_EQ(form.gamebox.Top, 80);
  EXPECT_TRUE(form.newBtn.Down());
  EXPECT_FALSE(form.playBtn.Down());
  EXPECT_TRUE(form.sizebox.Enabled());
  EXPECT_TRUE(form.hintBtn.Enabled());
  EXPECT_EQ(port.invalidations, 1);
  EXPECT_EQ(port.focusClears, 1);
  EXPECT_EQ(form.sizebox.Items.at(0), " 4 x  4");
  EXPECT_EQ(form.sizebox.Items.at(5), "14 x 14");
}

// For size n the list row is (n - 4) / 2, the side 40 * n + 1 and the mask 2^n - 1; size 6 gives
// 1, 241 and 63. Size 10, the starting size, comes after 6, so it too has to be set anew.
TEST_F(BoardView, ApplySizeSetsListRowAreaAndMask) {
  const struct {
    uint8_t size;
    int row, side;
    uint16_t mask, lines;
  } cases[] = {
      {4, 0, 161, 15, 6}, {6, 1, 241, 63, 14}, {10, 3, 401, 1023, 84}, {14, 5, 561, 16383, 518}};
  for (auto c : cases) {
    setSize(c.size);
    EXPECT_EQ(form.game.gameSize, c.size);
    EXPECT_EQ(form.sizebox.ItemIndex(), c.row);
    EXPECT_EQ(form.gamebox.Width, c.side);
    EXPECT_EQ(form.gamebox.Height, c.side);
    EXPECT_EQ(form.game.fullMask, c.mask);
    EXPECT_EQ(form.game.lineCount, c.lines);
  }
}

}  // namespace

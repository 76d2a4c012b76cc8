// board_view: the grid, the cells, the ring, the frames and the row and column numbers.
#include <string>

#include "ui/Unit1.h"
#include "ui/layout.h"

namespace {

constexpr TColor hintDigitColor = 0xA0A0A0;
constexpr TColor hintMarkColor = 0x00E0FF;
constexpr TColor ringColor = 0x0080FF;
// drawRing insets the ellipse by 3 pixels, so this pen of 2 stays inside the cell's own rectangle.
// That is what lets drawCell wipe the ring away with its fill; a wider pen or a smaller inset
// could leave traces on the grid lines.
constexpr int ringPenWidth = 2;
constexpr int ringInset = 3;
constexpr int digitLeft = 12, digitTop = 8;  // from the cell rectangle's corner
constexpr TColor boardFrameShadow = 0x606060;
constexpr uint8_t frameWidth = 2;
constexpr int numberHeight = 14;
constexpr int rowNumberGap = 10, rowNumberRise = 25;
constexpr int columnNumberGap = 15, columnNumberRise = 20;
constexpr int touchNumberGap = 4;  // between a number and the zoomed board's frame

// An empty cell has no colour of its own and falls to the default, which hands back the font's
// present colour; drawCell writes no digit there.
TColor digitColor(uint8_t kind, TColor unchanged) {
  switch (kind) {
    case ckGiven: return clMaroon;
    case ckPlayed: return clBlack;
    case ckHint: return hintDigitColor;
    default: return unchanged;
  }
}

}  // namespace

// The inside of a cell without its grid lines, counted from 1. With cells of 40 pixels, column 3
// runs from 81 up to 120, which is not included, and the lines at 80 and 120 stay untouched when
// the cell is filled.
TRect TForm1::cellRect(uint8_t column, uint8_t row) {
  const int left = cellPixels * (column - 1) + 1, top = cellPixels * (row - 1) + 1;
  return TRect{left, top, left + cellPixels - 1, top + cellPixels - 1};
}

void TForm1::drawCell(uint8_t column, uint8_t row) {
  // The ring may still name a cell of a larger, earlier board: nothing of it is on show.
  if (column < 1 || row < 1 || column > game.gameSize || row > game.gameSize) return;
  const TCell& cell = game.board[column][row];
  const TRect rect = cellRect(column, row);
  Canvas& canvas = port_.gameboxCanvas();
  // The canvas keeps its font, brush and pen between calls, so each drawing routine sets what it
  // depends on and leaves the rest changed behind it.
  canvas.Font.Color = digitColor(cell.kind, canvas.Font.Color);
  canvas.Brush.Color = cell.hintMark != 0 ? hintMarkColor : clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(rect);
  // Back to a clear brush, or the text would be written on a box of the brush's colour.
  canvas.Brush.Style = bsClear;
  if (cell.kind != ckEmpty)
    canvas.TextOut(rect.Left + digitLeft, rect.Top + digitTop,
                   std::string(1, char('0' + cell.digit)));
}

// Only adds the ring on top of what is there; erasing it is moveRing's work, by drawing the cell
// again.
void TForm1::drawRing() {
  if (ringCell == noCell) return;
  const TRect rect = cellRect(posColumn(ringCell), posRow(ringCell));
  Canvas& canvas = port_.gameboxCanvas();
  canvas.Pen.Color = ringColor;
  canvas.Pen.Width = ringPenWidth;
  // Clear, so that the digit under the ring stays visible.
  canvas.Brush.Style = bsClear;
  canvas.Ellipse(rect.Left + ringInset, rect.Top + ringInset, rect.Right - ringInset,
                 rect.Bottom - ringInset);
}

// Takes the ring off its old cell and puts it on pos; with noCell it is only taken off. ringCell
// is set before drawRing, which reads the place from there.
void TForm1::moveRing(TPos pos) {
  if (ringCell != noCell) {
    drawCell(posColumn(ringCell), posRow(ringCell));
    ringCell = noCell;
  }
  if (pos != noCell) {
    // The cell is drawn afresh first, so that a digit or hint mark changed since the last drawing
    // shows under the ring.
    drawCell(posColumn(pos), posRow(pos));
    ringCell = pos;
    drawRing();
  }
}

// Fills the cells alone; the grid lines must already be on the canvas.
void TForm1::drawAllCells() {
  for (uint8_t r = 1; r <= game.gameSize; ++r)
    for (uint8_t c = 1; c <= game.gameSize; ++c) drawCell(c, r);
}

// Paints from the back to the front: white ground, grid lines, then the cells between them. The
// fill would wipe out anything drawn before it.
void TForm1::gameboxPaint() {
  Canvas& canvas = port_.gameboxCanvas();
  // The paint box hands its own font to the canvas at every paint.
  const TFontSpec& font = controlSpec("gamebox").font;
  canvas.Font = TFont{font.color, font.height, font.style};
  // drawCell and drawRing leave the brush clear, so it is made solid again before the fill.
  canvas.Brush = TBrush{clWhite, bsSolid};
  canvas.FillRect(TRect{0, 0, gamebox.Width, gamebox.Height});
  // drawRing leaves its colour and its width of 2 in the pen, which the grid lines would otherwise
  // take over.
  canvas.Pen = TPen{clBlack, 1};
  // One loop draws both directions, which relies on the area being square. The closing line at 40n
  // appears only if the width is at least 40n + 1.
  for (int x = 0; x < gamebox.Width; x += cellPixels) {
    canvas.MoveTo(x, 0);
    canvas.LineTo(x, gamebox.Height);
    canvas.MoveTo(0, x);
    canvas.LineTo(gamebox.Width, x);
  }
  drawAllCells();
}

// Draws width nested outlines just outside around, from the outermost inwards. For around from 10
// to 50 and a width of 2, the outlines run from 8 to 51 and from 9 to 50, and the pixels 10 to 49
// inside are left alone.
void TForm1::drawBevel(const TRect& around, uint8_t width, TColor topLeft, TColor bottomRight) {
  const int x1 = around.Left - width, y1 = around.Top - width;
  const int x2 = around.Right + width - 1;
  const int y2 = around.Bottom + width - 1;
  Canvas& canvas = port_.formCanvas();
  canvas.Pen.Width = 1;
  for (int i = 0; i < width; ++i) {
    canvas.Pen.Color = topLeft;
    // One closed path from the top right corner: left along the top and down the left side, then,
    // in the second colour, along the bottom and up to the start. The second half goes on from
    // where the first ended.
    canvas.MoveTo(x2 - i, y1 + i);
    canvas.LineTo(x1 + i, y1 + i);
    canvas.LineTo(x1 + i, y2 - i);
    canvas.Pen.Color = bottomRight;
    canvas.LineTo(x2 - i, y2 - i);
    canvas.LineTo(x2 - i, y1 + i);
  }
}

void TForm1::FormPaint() {
  drawBevel(boardArea(), frameWidth, clBlack, boardFrameShadow);
  if (hintBtn.Visible()) drawBevel(hintBtn.bounds(), frameWidth, clBlack, clGray);
  drawNumbers();
}

void TForm1::drawNumbers() {
  Canvas& canvas = port_.formCanvas();
  canvas.Font.Style = fsRegular;
  canvas.Font.Height = numberHeight;
  canvas.Font.Color = clBlack;
  canvas.Brush.Style = bsClear;  // the numbers stand on the window's own background
  const TRect area = boardArea();
  for (int k = 1; k <= game.gameSize; ++k) {
    const std::string number = std::to_string(k);
    // The measured width is subtracted from the place, so numbers of one and of two digits end at
    // the same distance from the board.
    const int w = canvas.TextWidth(number);
    if (!layout_.touch()) {
      // Fixed offsets within unzoomed cells of 40 pixels: row 1 starts 15 pixels below the board's
      // top, and column 1's number ends 25 pixels from its left edge.
      canvas.TextOut(area.Left - w - rowNumberGap, area.Top + cellPixels * k - rowNumberRise,
                     number);
      canvas.TextOut(area.Left + cellPixels * k - w - columnNumberGap, area.Top - columnNumberRise,
                     number);
      continue;
    }
    // Each number in the middle of its row's or column's cells, as they are zoomed.
    const double cell = cellPixels * boardZoom();
    // With a zoom of 1.5 a cell is 60 pixels, so the middle of the second one lies at 60 + 30 =
    // 90.
    const int middle = static_cast<int>(cell * (k - 1) + cell / 2);
    canvas.TextOut(area.Left - w - touchNumberGap, area.Top + middle - numberHeight / 2, number);
    canvas.TextOut(area.Left + middle - w / 2, area.Top - numberHeight - touchNumberGap, number);
  }
}

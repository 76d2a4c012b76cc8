// cell_press: a press on a cell by its column and row is the press at that cell's place, for a
// front end with cells of any size; a place off the board's cells empties the message line and the
// caption, as every press on the board does, and changes nothing else.
#include <gtest/gtest.h>

#include "tests/ui/form_fixture.h"

namespace {

struct Cell {
  int column, row;
};

class CellPress : public testing::TestWithParam<Cell> {};

TEST_P(CellPress, IsThePressAtTheCellsPlace) {
  const auto [column, row] = GetParam();
  for (const bool inPlay : {false, true}) {
    Window byCell, byPixel;
    for (Window* w : {&byCell, &byPixel}) {
      w->setSize(6);
      if (inPlay) clickControl(w->form, "playBtn");
    }
    for (int presses = 0; presses < 3; ++presses) {
      pressCell(byCell.form, column, row);
      // Anywhere in the cell, its grid line on the left and top included.
      pressBoard(byPixel.form, (column - 1) * cellPixels + presses * 19,
                 (row - 1) * cellPixels + 39 - presses * 19);
      EXPECT_EQ(boardLines(byCell.form.game), boardLines(byPixel.form.game));
      EXPECT_EQ(byCell.form.msglabel.Caption(), byPixel.form.msglabel.Caption());
      EXPECT_EQ(byCell.form.ringCell, byPixel.form.ringCell);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, CellPress,
                         testing::Values(Cell{1, 1}, Cell{6, 1}, Cell{1, 6}, Cell{6, 6},
                                         Cell{3, 4}));

TEST(CellPress, OffTheCellsEmptiesTheMessageAndCaptionOnly) {
  for (const Cell off :
       {Cell{0, 1}, Cell{1, 0}, Cell{7, 1}, Cell{1, 7}, Cell{-3, 2}, Cell{15, 15}}) {
    Window w;
    w.setSize(6);
    w.form.msglabel.setCaption("fout");
    w.port.setCaption("Kwadrix: puzzel");
    const std::string before = boardLines(w.form.game);
    pressCell(w.form, off.column, off.row);
    EXPECT_EQ(w.form.msglabel.Caption(), "");
    EXPECT_EQ(w.form.caption(), "Kwadrix: ");
    EXPECT_EQ(boardLines(w.form.game), before);
  }
}

}  // namespace

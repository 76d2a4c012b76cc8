// The touch layout: chosen by the window's shape, every target a finger's size inside the window,
// the board across it; the desktop's layout left as its rows have it; and the offers (a first
// puzzle, the next, a stop to the hints) shown exactly while they stand, their work the door's.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/form_fixture.h"

namespace {

struct Viewport {
  const char* name;
  int width, height;
  TLayoutKind kind;
};

class TouchLayout : public testing::TestWithParam<Viewport> {};

bool overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_P(TouchLayout, PlacesEveryTargetForAFingerInsideTheWindow) {
  const Viewport v = GetParam();
  ASSERT_EQ(layoutKindFor(v.width, v.height), v.kind);
  const TWindowLayout layout = windowLayout(v.kind, v.width, v.height);
  for (std::size_t i = 0; i < controlCount; ++i) {
    const TControlSpec& row = formControls[i];
    if (!layout.placed[i]) continue;
    const TRect& r = layout.places[i];
    SCOPED_TRACE(row.name);
    EXPECT_GE(r.Left, 0);
    EXPECT_GE(r.Top, 0);
    EXPECT_LE(r.Right, v.width);
    EXPECT_LE(r.Bottom, v.height);
    if (row.event != TControlEvent::None && row.kind != TControlKind::PaintBox) {
      EXPECT_GE(r.Right - r.Left, 48);
      EXPECT_GE(r.Bottom - r.Top, 48);
    }
    // Apart from the offers that lie over the board or share a place, nothing covers another.
    for (std::size_t j = i + 1; j < controlCount; ++j) {
      const TControlSpec& other = formControls[j];
      if (!layout.placed[j] || other.role == TControlRole::StartOffer ||
          (row.role == TControlRole::NextOffer && other.role == TControlRole::StopOffer))
        continue;
      EXPECT_FALSE(overlap(r, layout.places[j])) << "covers " << other.name;
    }
  }
  // Only the bar's controls and the offers are on show: the menu's sheet holds the rest.
  for (const char* left : {"saveBtn", "openBtn", "helpBtn", "clearBtn", "orggameBtn", "sizebox",
                           "Image1", "Label1", "Label2", "Label3", "Label6", "Label7"})
    EXPECT_FALSE(layout.placed[controlIndex(left)]) << left;
  const int side = layout.board.Right - layout.board.Left;
  EXPECT_EQ(side, layout.board.Bottom - layout.board.Top);
  if (v.kind == TLayoutKind::Portrait) {
    EXPECT_GE(side * 100, 92 * v.width);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchLayout,
                         testing::Values(Viewport{"Phone360", 360, 640, TLayoutKind::Portrait},
                                         Viewport{"Phone390", 390, 844, TLayoutKind::Portrait},
                                         Viewport{"Phone412", 412, 915, TLayoutKind::Portrait},
                                         Viewport{"Tablet820", 820, 1180, TLayoutKind::Portrait},
                                         Viewport{"Qt360", 360, 720, TLayoutKind::Portrait},
                                         Viewport{"Win400", 400, 800, TLayoutKind::Portrait},
                                         Viewport{"Landscape844", 844, 390, TLayoutKind::Landscape},
                                         Viewport{"Landscape640", 640, 360,
                                                  TLayoutKind::Landscape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutKind, TheDesktopsForEveryOtherShape) {
  for (const auto& [width, height] :
       {std::pair{706, 704}, {1280, 800}, {1920, 1080}, {800, 600}, {640, 480}, {200, 600}})
    EXPECT_EQ(layoutKindFor(width, height), TLayoutKind::Desktop) << width << "x" << height;
}

TEST(DesktopLayout, IsTheRowsAsTheyStandWithNothingBeyondThem) {
  Window w;
  for (const TControlSpec& row : formControls) {
    const TControl& c = *w.form.control(row.name);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(c.Visible(), row.role == TControlRole::Form);
    if (row.kind == TControlKind::PaintBox) continue;  // sized by the game
    EXPECT_EQ(c.bounds(), (TRect{row.left, row.top, row.left + row.width, row.top + row.height}));
  }
  // To the touch layout and back: the same again.
  w.form.applyLayout(windowLayout(TLayoutKind::Portrait, 390, 844));
  EXPECT_FALSE(w.form.openBtn.Visible());
  EXPECT_TRUE(w.form.menuBtn.Visible());
  w.form.applyLayout(windowLayout(TLayoutKind::Desktop, 0, 0));
  EXPECT_EQ(w.form.boardArea(), w.form.gamebox.bounds());
  EXPECT_TRUE(w.form.openBtn.Visible());
  EXPECT_FALSE(w.form.menuBtn.Visible());
  EXPECT_EQ(w.form.hintBtn.bounds(), (TRect{608, 328, 688, 369}));
}

struct TouchWindow : Window {
  TouchWindow() {
    form.applyLayout(windowLayout(TLayoutKind::Portrait, 390, 844));
    form.offerStart();
  }
  bool shown(const char* name) const { return form.control(name)->Visible(); }
};

TEST(StartOffer, ShowsUntilAPuzzleIsChosenOrTypedIn) {
  {
    TouchWindow w;
    for (const char* name : {"easyBtn", "mediumBtn", "hardBtn", "expertBtn", "typeInBtn"})
      EXPECT_TRUE(w.shown(name)) << name;
    clickControl(w.form, "typeInBtn");
    EXPECT_FALSE(w.shown("easyBtn"));
    EXPECT_EQ(w.form.playMode, pmNew);  // New mode as it starts
    EXPECT_EQ(w.form.msglabel.Caption(), "");
  }
  {
    TouchWindow w;
    pressCell(w.form, 1, 1);  // typing in begins: the offer goes
    EXPECT_FALSE(w.shown("easyBtn"));
  }
  {
    TouchWindow w;
    chooseSizeRow(w.form, sizeRow(6));  // so does another size
    EXPECT_FALSE(w.shown("easyBtn"));
  }
  {
    TouchWindow w;
    clickControl(w.form, "easyBtn");
    EXPECT_FALSE(w.shown("easyBtn"));
    EXPECT_EQ(w.form.playMode, pmPlay);
    EXPECT_GT(w.form.game.cellCount(givenKinds), 0);
  }
}

TEST(Offers, StopTheHintsByTouchAndDealTheNextPuzzleOnceSolved) {
  TouchWindow w;
  clickControl(w.form, "easyBtn");
  EXPECT_FALSE(w.shown("stopBtn"));
  EXPECT_FALSE(w.shown("nextBtn"));
  clickControl(w.form, "hintBtn");
  ASSERT_TRUE(w.shown("stopBtn"));
  clickControl(w.form, "stopBtn");  // Escape's work: the marks go, the cells stay
  EXPECT_FALSE(w.shown("stopBtn"));
  EXPECT_GT(w.form.game.cellCount(kindBit(ckHint)), 0);
  // Hints to the end: an easy puzzle needs nothing else.
  for (int i = 0; i < 200 && !w.shown("nextBtn"); ++i) clickControl(w.form, "hintBtn");
  ASSERT_TRUE(w.shown("nextBtn"));
  EXPECT_FALSE(w.shown("stopBtn"));
  clickControl(w.form, "hintBtn");  // the last hint's message gives way to the board's state
  EXPECT_EQ(w.form.msglabel.Caption().rfind("Puzzel opgelost", 0), 0u);
  EXPECT_TRUE(w.shown("nextBtn"));
  const std::string solvedGivens = boardLines(w.form.game);
  clickControl(w.form, "nextBtn");
  EXPECT_FALSE(w.shown("nextBtn"));
  EXPECT_EQ(w.form.playMode, pmPlay);
  EXPECT_NE(boardLines(w.form.game), solvedGivens);
  EXPECT_EQ(w.form.game.cellCount(kindBit(ckHint)), 0);
}

TEST(Offers, TheDesktopLayoutShowsOnlyTheStartOffer) {
  Window w;
  w.form.offerStart();
  EXPECT_TRUE(w.form.easyBtn.Visible());
  clickControl(w.form, "easyBtn");
  clickControl(w.form, "hintBtn");
  EXPECT_FALSE(w.form.stopBtn.Visible());  // Escape is at hand there
  EXPECT_FALSE(w.form.menuBtn.Visible());
}

}  // namespace

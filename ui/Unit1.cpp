// Unit1: the form's controls and the two message routines.
#include "ui/Unit1.h"

#include <utility>

#include "ui/layout.h"
#include "ui/window_texts.h"

bool TGameImage::operator==(const TGameImage& other) const {
  if (size != other.size) return false;
  for (uint8_t r = 1; r <= size && r <= maxGameSize; ++r)
    for (uint8_t c = 1; c <= size && c <= maxGameSize; ++c)
      if (!(cells[c][r] == other.cells[c][r])) return false;
  return true;
}

TForm1::TForm1(WindowPort& port) : port_(port) {
  for (const TControlSpec& row : formControls) {
    TControl& c = *control(row.name);
    c.Left = row.left;
    c.Top = row.top;
    c.Width = row.width;
    c.Height = row.height;
    if (row.kind == TControlKind::SpeedButton) {
      auto& button = static_cast<TSpeedButton&>(c);
      button.Tag = row.tag;
      button.Caption = row.caption;
      button.setDown(row.downAtStart);
    } else if (row.kind == TControlKind::Label) {
      static_cast<TLabel&>(c).setCaption(row.caption);
    }
  }
  TSpeedButton::group(newBtn, playBtn);
  sizebox.Items.assign(texts::sizeRows.begin(), texts::sizeRows.end());
  const TFontSpec& font = controlSpec("gamebox").font;
  port_.gameboxCanvas().Font = TFont{font.color, font.height, font.style};
}

TForm1::~TForm1() {
  if (puzzleRequests.dropped) *puzzleRequests.dropped = true;
}

TControl* TForm1::control(std::string_view name) {
  const std::pair<std::string_view, TControl*> controls[] = {
      {"gamebox", &gamebox},   {"saveBtn", &saveBtn},       {"openBtn", &openBtn},
      {"newBtn", &newBtn},     {"playBtn", &playBtn},       {"Label1", &Label1},
      {"clearBtn", &clearBtn}, {"orggameBtn", &orggameBtn}, {"msglabel", &msglabel},
      {"Image1", &Image1},     {"Label6", &Label6},         {"Label7", &Label7},
      {"helpBtn", &helpBtn},   {"hintBtn", &hintBtn},       {"BackBtn", &BackBtn},
      {"Label2", &Label2},     {"Label3", &Label3},         {"sizebox", &sizebox}};
  for (const auto& [controlName, c] : controls)
    if (controlName == name) return c;
  return nullptr;
}

void TForm1::showError(const TCheckResult& result) { msglabel.setCaption(errorText(result)); }

void TForm1::showSolved() { msglabel.setCaption(solvedText(game.cellCount(kindBit(ckHint)))); }

TBoardState TForm1::showBoardState() {
  TCheckResult result{};
  const TBoardState state = game.boardState(result);
  if (state == TBoardState::RuleBroken) showError(result);
  if (state == TBoardState::Solved) showSolved();
  return state;
}

void TForm1::showPuzzleName() { setCaption(std::string(texts::captionPrefix) + files.puzzleName); }

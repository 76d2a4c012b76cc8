// Unit1: the form's controls and the two message routines.
#include "ui/Unit1.h"

#include <utility>

#include "ui/layout.h"
#include "ui/window_texts.h"

// Compares only the size x size square, counted from 1 and column first, so what lies in cells
// beyond it makes no difference: at size 10, cells[11][1] is not looked at.
bool TGameImage::operator==(const TGameImage& other) const {
  if (size != other.size) return false;
  // The second bound keeps the indexes inside the board even when size holds a larger number.
  for (uint8_t r = 1; r <= size && r <= maxGameSize; ++r)
    for (uint8_t c = 1; c <= size && c <= maxGameSize; ++c)
      if (!(cells[c][r] == other.cells[c][r])) return false;
  return true;
}

TForm1::TForm1(WindowPort& port) : port_(port) {
  for (const TControlSpec& row : formControls) {
    // The result is used unchecked, so every row of formControls needs an entry of the same name
    // in bindings; a new control goes into both.
    TControl& c = *control(row.name);
    c.Left = row.left;
    c.Top = row.top;
    c.Width = row.width;
    c.Height = row.height;
    if (row.kind == TControlKind::SpeedButton) {
      // The cast rests on the row's kind agreeing with the type of the member bound to that name.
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
  // Set before updateOffers, which reads from it which controls are placed.
  layout_ = ::windowLayout(TLayoutKind::Desktop, formClientWidth, formClientHeight);
  updateOffers();
  const TFontSpec& font = controlSpec("gamebox").font;
  port_.gameboxCanvas().Font = TFont{font.color, font.height, font.style};
}

// Background work can outlive the form, so it is told through a flag with shared ownership, not
// through the form itself. The pointer is null while no work has set one up.
TForm1::~TForm1() {
  if (puzzleRequests.dropped) *puzzleRequests.dropped = true;
}

// Every control, once: its layout name, the member that holds it, and the handler its mouse
// event raises (none for a control that takes none, or whose event the door treats itself).
struct TForm1::Binding {
  std::string_view name;
  TControl& (*member)(TForm1&);
  TEventOutcome (*handler)(TForm1&);
};

namespace {

// Turns a pointer to a member into a plain function, so that controls of different types fit the
// one signature in Binding, each returned as its TControl base.
template <auto Member>
TControl& memberOf(TForm1& form) {
  return form.*Member;
}

}  // namespace

// Handlers that return nothing use the comma operator to yield an empty outcome. The hint button's
// lambda spells out its return type because it must give a TEventOutcome, not a bare THintOutcome,
// to fit the handler pointer.
const TForm1::Binding TForm1::bindings[] = {
    {"gamebox", memberOf<&TForm1::gamebox>, nullptr},
    {"saveBtn", memberOf<&TForm1::saveBtn>, [](TForm1& f) { return f.saveBtnMouseUp(); }},
    {"openBtn", memberOf<&TForm1::openBtn>, [](TForm1& f) { return f.openBtnMouseUp(); }},
    {"newBtn", memberOf<&TForm1::newBtn>,
     [](TForm1& f) { return f.playBtnClick(f.newBtn), TEventOutcome{}; }},
    {"playBtn", memberOf<&TForm1::playBtn>,
     [](TForm1& f) { return f.playBtnClick(f.playBtn), TEventOutcome{}; }},
    {"Label1", memberOf<&TForm1::Label1>, nullptr},
    {"clearBtn", memberOf<&TForm1::clearBtn>,
     [](TForm1& f) { return f.clearBtnClick(), TEventOutcome{}; }},
    {"orggameBtn", memberOf<&TForm1::orggameBtn>,
     [](TForm1& f) { return f.orggameBtnClick(), TEventOutcome{}; }},
    {"msglabel", memberOf<&TForm1::msglabel>, nullptr},
    {"Image1", memberOf<&TForm1::Image1>,
     [](TForm1& f) { return f.Image1Click(), TEventOutcome{}; }},
    {"Label6", memberOf<&TForm1::Label6>, nullptr},
    {"Label7", memberOf<&TForm1::Label7>, nullptr},
    {"helpBtn", memberOf<&TForm1::helpBtn>,
     [](TForm1& f) { return f.helpBtnClick(), TEventOutcome{}; }},
    {"hintBtn", memberOf<&TForm1::hintBtn>,
     [](TForm1& f) -> TEventOutcome { return f.hintBtnClick(); }},
    {"BackBtn", memberOf<&TForm1::BackBtn>,
     [](TForm1& f) { return f.BackBtnClick(), TEventOutcome{}; }},
    {"Label2", memberOf<&TForm1::Label2>, nullptr},
    {"Label3", memberOf<&TForm1::Label3>, nullptr},
    {"sizebox", memberOf<&TForm1::sizebox>, nullptr},
    // The door chooses what these do, by their layout rows' roles.
    {"menuBtn", memberOf<&TForm1::menuBtn>, nullptr},
    {"easyBtn", memberOf<&TForm1::easyBtn>, nullptr},
    {"mediumBtn", memberOf<&TForm1::mediumBtn>, nullptr},
    {"hardBtn", memberOf<&TForm1::hardBtn>, nullptr},
    {"expertBtn", memberOf<&TForm1::expertBtn>, nullptr},
    {"typeInBtn", memberOf<&TForm1::typeInBtn>, nullptr},
    {"nextBtn", memberOf<&TForm1::nextBtn>, nullptr},
    {"stopBtn", memberOf<&TForm1::stopBtn>, nullptr},
};

TControl* TForm1::control(std::string_view name) {
  for (const Binding& binding : bindings)
    if (binding.name == name) return &binding.member(*this);
  return nullptr;
}

// An unknown name and a control without a handler both give the empty outcome, so a caller cannot
// tell them apart.
TEventOutcome TForm1::raiseHandlerOf(std::string_view name) {
  for (const Binding& binding : bindings)
    if (binding.name == name && binding.handler != nullptr) return binding.handler(*this);
  return {};
}

// ---- Layout and offers ----

void TForm1::applyLayout(const TWindowLayout& layout) {
  layout_ = layout;
  for (std::size_t i = 0; i < controlCount; ++i) {
    if (!layout.placed[i]) continue;  // hidden; its bounds wait for a layout that places it
    TControl& c = *control(formControls[i].name);
    const TRect& place = layout.places[i];
    c.Left = place.Left;
    c.Top = place.Top;
    // The board keeps its own pixels (applySize); its place is boardArea.
    if (formControls[i].kind == TControlKind::PaintBox) continue;
    c.Width = place.Right - place.Left;
    c.Height = place.Bottom - place.Top;
  }
  updateOffers();
  port_.invalidate();
}

TRect TForm1::boardArea() const { return layout_.touch() ? layout_.board : gamebox.bounds(); }

// Measured on the width alone: a paint box 400 wide shown in an area 360 wide gives 0.9. A paint
// box without width gives 1.0 instead of a division by zero.
double TForm1::boardZoom() const {
  const TRect area = boardArea();
  return gamebox.Width > 0 ? double(area.Right - area.Left) / gamebox.Width : 1.0;
}

// Notes the count of games and the board's size at this moment; startOfferStands compares against
// them later. All three are set before updateOffers, which would otherwise withdraw the offer at
// once.
void TForm1::offerStart() {
  startOffered_ = true;
  startOfferedAt_ = gamesEntered_;
  startOfferedSize_ = game.gameSize;
  updateOffers();
}

void TForm1::closeStartOffer() {
  startOffered_ = false;
  updateOffers();
}

// Nothing has to report that the user moved on: a game entered, Play mode, another size or a
// single filled cell each makes this false by itself.
bool TForm1::startOfferStands() const {
  // A size chosen is the board touched too: the offer lies over the board of its start.
  return startOffered_ && startOfferedAt_ == gamesEntered_ && !inPlayMode() &&
         game.gameSize == startOfferedSize_ && game.cellCount(filledKinds) == 0;
}

void TForm1::updateOffers() {
  // Once fallen, the offer stays down: a cell filled and then emptied again does not bring it
  // back, only offerStart does.
  if (!startOfferStands()) startOffered_ = false;
  TCheckResult result{};
  // The board is examined only in Play mode, so a full and correct board in New mode does not
  // count as solved here.
  const bool solved = inPlayMode() && game.boardState(result) == TBoardState::Solved;
  bool marks = false;
  for (uint8_t r = 1; r <= game.gameSize; ++r)
    for (uint8_t c = 1; c <= game.gameSize; ++c) marks = marks || game.board[c][r].hintMark != 0;
  for (std::size_t i = 0; i < controlCount; ++i) {
    // The layout has the first say: a control it does not place stays hidden whatever its role,
    // and the cases below can only hide more.
    bool shown = layout_.placed[i];
    switch (formControls[i].role) {
      case TControlRole::Form:
      case TControlRole::MenuButton: break;
      case TControlRole::StartOffer: shown = shown && startOffered_; break;
      case TControlRole::NextOffer: shown = shown && solved; break;
      // Escape's work, by touch; once solved the next puzzle stands there instead.
      case TControlRole::StopOffer: shown = shown && marks && !solved; break;
    }
    control(formControls[i].name)->setVisible(shown);
  }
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

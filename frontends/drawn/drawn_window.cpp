// drawn_window: the form, its drawn controls and the paint of the client area.
#include "frontends/drawn/drawn_window.h"

#include <utility>

#include "ui/door.h"
#include "ui/layout.h"

DrawnWindow::DrawnWindow(WindowPort& port, PixelCanvas& board, PixelCanvas& client, Target target,
                         bool listDrawn)
    : board_(board),
      client_(client),
      target_(std::move(target)),
      form_(std::make_unique<TForm1>(port)),
      controls_(*form_, client_, {target_.invalidate, target_.picture}, listDrawn) {
  board_.drawn = target_.invalidate;
  client_.Font = TFont{formFont.color, formFont.height, formFont.style};
  for (const TControlSpec& row : formControls)
    if (TControl* control = form_->control(row.name)) control->changed = target_.invalidate;
}

DrawnWindow::~DrawnWindow() = default;

void DrawnWindow::setScale(double scale) {
  board_.setScale(scale);
  client_.setScale(scale);
  scale_ = scale;
  boardSize_ = {};  // a new image at the new scale, painted whole
}

void DrawnWindow::paint() {
  // The board's image, made anew and painted whole when its size changed, as the desktop's
  // backing image is; otherwise it keeps what was drawn since (the ring, hint marks).
  painting_ = true;
  const TPaintBox& board = form_->gamebox;
  // The board's own pixels zoomed into its place: the desktop's at 1, a touch layout's to fill
  // its square. Its image fits the place's pixels exactly.
  const PixelRect place = client_.pixelsOf(form_->boardArea());
  const double boardScale =
      form_->currentLayout().touch() ? double(place.width) / board.Width : scale_;
  const PixelRect size = PixelMap(boardScale).span(0, 0, board.Width, board.Height);
  if (size.width != boardSize_.width || size.height != boardSize_.height ||
      boardScale != boardScale_) {
    boardSize_ = size;
    boardScale_ = boardScale;
    board_.setScale(boardScale);
    target_.boardImageSized(size.width, size.height);
    paintBoard(*form_);
  }
  const TWindowLayout& layout = form_->currentLayout();
  client_.fill({0, 0, layout.width, layout.height}, formColor);
  paintWindow(*form_);
  controls_.paint(false);
  target_.showBoard(place.x, place.y);
  controls_.paint(true);
  painting_ = false;
}

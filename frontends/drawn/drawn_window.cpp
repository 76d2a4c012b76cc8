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
  const PixelRect size = PixelMap(scale_).span(0, 0, board.Width, board.Height);
  if (size.width != boardSize_.width || size.height != boardSize_.height) {
    boardSize_ = size;
    target_.boardImageSized(size.width, size.height);
    paintBoard(*form_);
  }
  client_.fill({0, 0, formClientWidth, formClientHeight}, formColor);
  paintWindow(*form_);
  controls_.paint();
  const PixelRect place = client_.pixelsOf(board.bounds());
  target_.showBoard(place.x, place.y);
  painting_ = false;
}

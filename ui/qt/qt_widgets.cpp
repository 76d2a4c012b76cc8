// qt_widgets: event forwarding and painting of the board, the speed buttons and the pictures.
#include "qt_widgets.h"

#include <qdrawutil.h>

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

// ---- Board ----

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
  setFocusPolicy(Qt::NoFocus);
}

QImage& BoardWidget::image() {
  // Not filled: the full paint that a new image always gets covers every pixel.
  if (image_.size() != size()) image_ = QImage(size(), QImage::Format_RGB32);
  return image_;
}

// A call with the size already in use returns at once and costs no repaint. Otherwise the image is
// not replaced here: image() finds the size mismatch the next time it is called and allocates a
// new one, whose contents are undefined until the full paint requested below has run.
void BoardWidget::setBoardSize(QSize size) {
  if (size == this->size()) return;
  resize(size);
  requestFullPaint();
}

// update() only schedules a paint, so several requests before the next paint event end in a single
// full paint.
void BoardWidget::requestFullPaint() {
  fullPaintDue_ = true;
  update();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  // While no fullPaint is set the flag stays up, so the repaint is still owed once the callback
  // has been assigned.
  if (fullPaintDue_ && fullPaint) {
    // Cleared before the call, so that a request made from within fullPaint is kept for the next
    // paint event.
    fullPaintDue_ = false;
    fullPaint(image());
  }
  QPainter painter(this);
  // Only the exposed part is copied. The same rectangle serves as target and source because the
  // image has the widget's size, with no offset between them.
  painter.drawImage(event->rect(), image(), event->rect());
}

// The button is not looked at: a press of any mouse button is reported, in widget coordinates.
void BoardWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (pressed) pressed(at.x(), at.y());
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// ---- Speed button ----

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

void SpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A checked button stays sunk after the mouse is released; isDown() covers only the press
  // itself.
  const bool sunk = isDown() || isChecked();
  const QBrush face = palette().brush(QPalette::Button);
  qDrawWinButton(&painter, rect(), palette(), sunk, &face);
  const int shift = sunk ? 1 : 0;  // the text sinks with the face
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    QAbstractButton::mousePressEvent(event);
  else
    event->accept();  // so that the release of this button comes here too
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  // Taken before the base class handles the release, because that emits clicked and its handlers
  // may change the button's geometry.
  const bool over = rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton)
    QAbstractButton::mouseReleaseEvent(event);
  else
    event->accept();
  // Runs after the clicked handlers of a left click. A release outside the button reports nothing,
  // whichever button it was.
  if (over && mouseUp) mouseUp();
}

// ---- List box ----

ListBoxWidget::ListBoxWidget(QWidget* parent, int itemHeight)
    : QFrame(parent), itemHeight_(itemHeight) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

void ListBoxWidget::setItems(const QStringList& items) {
  items_ = items;
  update();
}

void ListBoxWidget::setCurrentRow(int row) {
  // A row outside the list selects nothing: with 6 items, 6 and -2 both become -1. itemClicked is
  // not called, so selecting from code never looks like a user's click.
  current_ = row >= 0 && row < items_.size() ? row : -1;
  update();
}

// Rows are stacked from the top inside the frame: with the inside starting at y 2 and rows 16
// high, row 3 starts at 2 + 3 * 16 = 50. Painting and hit testing both use this, so they agree.
QRect ListBoxWidget::itemRect(int row) const {
  const QRect inside = contentsRect();
  return QRect(inside.left(), inside.top() + row * itemHeight_, inside.width(), itemHeight_);
}

// Gives -1 on the frame, below the last row and for an empty list.
int ListBoxWidget::rowAt(QPoint at) const {
  for (int row = 0; row < items_.size(); ++row)
    if (itemRect(row).contains(at)) return row;
  return -1;
}

void ListBoxWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // Rows that do not fit would otherwise be drawn over the frame painted just before.
  painter.setClipRect(contentsRect());
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  for (int row = 0; row < items_.size(); ++row) {
    const QRect place = itemRect(row);
    const bool selected = row == current_;
    if (selected) painter.fillRect(place, palette().color(group, QPalette::Highlight));
    painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(place.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, items_[row]);
  }
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
  // A press of another button, or one beside the rows, also forgets an earlier press, so the
  // release that follows is no click.
  pressedRow_ = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
  if (pressedRow_ >= 0) setCurrentRow(pressedRow_);
  event->accept();
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint());
  const bool click = event->button() == Qt::LeftButton && row >= 0 && row == pressedRow_;
  // Reset before itemClicked runs, so the handler finds no press pending whatever it does.
  pressedRow_ = -1;
  event->accept();
  if (click && itemClicked) itemClicked(row);
}

// ---- Picture ----

QImage readPicture(const QString& path) {
  // Named as the bitmap it is: a reader left to guess the format loads every image plugin
  // first, a good share of the window's start-up.
  QImageReader reader(path, "bmp");
  // The file's content is then not probed either: one that is not a bitmap gives a null image.
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage transparentByCorner(const QImage& picture) {
  if (picture.isNull()) return picture;
  // This format has an alpha channel and 32 bits a pixel, which the cast of each scan line to QRgb
  // below relies on.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  // The match is exact: a pixel only slightly off the corner's colour stays opaque.
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
  }
  return image;
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureWidget::setPicture(const QImage& picture) {
  pixmap_ = QPixmap::fromImage(transparentByCorner(picture));
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, pixmap_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  pressedInside_ = event->button() == Qt::LeftButton;
  event->accept();
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs both ends: the left button pressed on the picture and released within it.
  // Dragging off before the release cancels it.
  const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressedInside_ = false;
  event->accept();
  if (click && clicked) clicked();
}

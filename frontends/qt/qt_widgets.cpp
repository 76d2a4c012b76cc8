// qt_widgets: event forwarding and painting of the board, the speed buttons and the pictures.
#include "frontends/qt/qt_widgets.h"

#include <qdrawutil.h>

#include <QContextMenuEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <span>

#include "ui/layout.h"

// ---- Client area ----

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (painted) painted(painter);
}

// The position goes out in screen coordinates, which is what a popup menu is placed by. The event
// is accepted even when nobody listens, so it doesn't travel on to the parent widget.
void ClientArea::contextMenuEvent(QContextMenuEvent* event) {
  if (menuAsked) menuAsked(event->globalPos());
  event->accept();
}

// ---- Board ----

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
  setFocusPolicy(Qt::NoFocus);
}

// Size and ratio are compared at each call, so a resize or a move to another screen is noticed at
// the next use, from a drawing call or a paint alike. A 300 by 200 widget at ratio 1.5 gets 450 by
// 300 pixels.
QImage& BoardWidget::image() {
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
    // Not filled: the full paint that a new image always gets covers every pixel.
    image_ = QImage(pixels, QImage::Format_RGB32);
    // The test above compares this ratio too: left at the default 1, an image on a screen of ratio
    // 2 would be thrown away and made anew at every call.
    image_.setDevicePixelRatio(ratio);
    fullPaintDue_ = true;
    update();
  }
  return image_;
}

// An unchanged zoom returns early and so costs no repaint of the whole board.
void BoardWidget::setZoom(double zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  requestFullPaint();
}

// update() alone would only copy the backing image to the screen again; the flag is what makes the
// next paintEvent call fullPaint first.
void BoardWidget::requestFullPaint() {
  fullPaintDue_ = true;
  update();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  // Fetched before the flag is read: image() may make a new image here, whose pixels are still
  // undefined, and set the flag for it.
  QImage& backing = image();
  if (fullPaintDue_ && fullPaint) {
    // Cleared before the call, so that a request made while fullPaint runs stays due for the next
    // paint. Without a fullPaint callback the flag stays set.
    fullPaintDue_ = false;
    fullPaint(backing);
  }
  // The image's own pixels, one for one: never scaled, so never blurred.
  const QRect area = event->rect();
  const qreal ratio = backing.devicePixelRatio();
  // The source is counted in image pixels, the target in widget units: at ratio 2 an area at (10,
  // 20) of 30 by 40 reads from (20, 40), 60 by 80.
  const QRectF source(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
  QPainter painter(this);
  painter.drawImage(QRectF(area), backing, source);
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  // At zoom 1.5 a press at 44 is 29.33 and lands on layout pixel 29. floor rounds down below zero
  // too, where a plain cast would turn -0.5 into pixel 0.
  const QPointF at = event->position() / zoom_;
  if (pressed) pressed(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// ---- Speed button ----

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

void SpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool sunk = isDown() || isChecked();
  const QBrush face = palette().brush(QPalette::Button);
  qDrawWinButton(&painter, rect(), palette(), sunk, &face);
  const int shift = sunk ? 1 : 0;  // the text sinks with the face
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect().translated(shift, shift), Qt::AlignCenter, text());
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
  // QAbstractButton ignores presses of other buttons, and an ignored press passes to the parent,
  // which would then get the release as well.
  if (event->button() == Qt::LeftButton)
    QAbstractButton::mousePressEvent(event);
  else
    event->accept();  // so that the release of this button comes here too
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  // Worked out before the base class runs, since its release handling emits the click, and a click
  // handler may change the button's geometry. For the left button mouseUp therefore follows the
  // click.
  const bool over = rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton)
    QAbstractButton::mouseReleaseEvent(event);
  else
    event->accept();
  if (over && mouseUp) mouseUp();
}

// ---- List box ----

ListBoxWidget::ListBoxWidget(QWidget* parent, int itemHeight)
    : QFrame(parent), itemHeight_(itemHeight) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

// The selected row's number stays as it was. setCurrentRow checks a row against the items held at
// that moment, so call it after this one when both change.
void ListBoxWidget::setItems(const QStringList& items) {
  items_ = items;
  update();
}

void ListBoxWidget::setItemHeight(int height) {
  // At least 1, because nearestRow divides by the height.
  itemHeight_ = std::max(1, height);
  update();
}

void ListBoxWidget::setCurrentRow(int row) {
  // With six items, rows 0 to 5 stand; 6 or any negative number becomes -1, no selection.
  current_ = row >= 0 && row < items_.size() ? row : -1;
  update();
}

// Painting and hit testing both take their geometry from here, so they agree. With the contents
// starting at 2 and rows of 16, row 3 starts at 50. The row is not checked against the list.
QRect ListBoxWidget::itemRect(int row) const {
  const QRect inside = contentsRect();
  return QRect(inside.left(), inside.top() + row * itemHeight_, inside.width(), itemHeight_);
}

int ListBoxWidget::rowAt(QPoint at) const {
  for (int row = 0; row < items_.size(); ++row)
    if (itemRect(row).contains(at)) return row;
  return -1;
}

void ListBoxWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // Rows that reach past the bottom are cut off here instead of painting over the frame.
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

int ListBoxWidget::nearestRow(QPoint at) const {
  // An empty list would give clamp an upper bound of -1 below its lower bound of 0, which is
  // undefined.
  if (items_.isEmpty()) return -1;
  // With the contents starting at 2 and rows of 16, y = 40 gives 38 / 16 = row 2. A pointer above
  // or below the list gives numbers outside it, which the clamp brings to the first or last row.
  const int row = (at.y() - contentsRect().top()) / itemHeight_;
  return std::clamp(row, 0, static_cast<int>(items_.size()) - 1);
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  const int row = rowAt(event->position().toPoint());
  // A press on the empty space below the rows keeps the selection and starts no drag, so its
  // release reports nothing.
  pressed_ = row >= 0;
  if (pressed_) setCurrentRow(row);
}

void ListBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (pressed_) setCurrentRow(nearestRow(event->position().toPoint()));
}

void ListBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !pressed_) return;
  // The drag ends before the callback runs, so whatever the callback does finds the list at rest.
  pressed_ = false;
  if (current_ >= 0 && itemClicked) itemClicked(current_);
}

// ---- Picture ----

QImage readPicture(const QString& path) {
  // Named as the bitmap it is: a reader left to guess the format loads every image plugin
  // first, a good share of the window's start-up.
  QImageReader reader(path, "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QImage transparentByCorner(const QImage& picture) {
  // A null image has no bottom-left pixel to take the colour from.
  if (picture.isNull()) return picture;
  // 32 bits a pixel, 0xAARRGGBB, rows without padding: the layout's pixels as it takes them.
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  clearTransparentColour(std::span(reinterpret_cast<uint32_t*>(image.bits()),
                                   std::size_t(image.width()) * image.height()),
                         image.width(), image.height());
  return image;
}

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureWidget::setPictures(const QList<QImage>& pictures) {
  pixmaps_.clear();
  for (const QImage& picture : pictures)
    pixmaps_ << QPixmap::fromImage(transparentByCorner(picture));
  // The list is never left empty: pixmap(), pixmapFor() and paintEvent() all call front() without
  // asking. A null pixmap stands for no picture.
  if (pixmaps_.isEmpty()) pixmaps_ << QPixmap();
  update();
}

const QPixmap& PictureWidget::pixmapFor(double pixelsPerLayoutPixel) const {
  const int width = pixmaps_.front().width();
  const int drawing = pictureDrawing(width, width * pixelsPerLayoutPixel);
  // The index is held to the drawings there are: with two of them, an index of 2 gives the second.
  return pixmaps_[std::min<qsizetype>(drawing, pixmaps_.size() - 1)];
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPixmap& first = pixmaps_.front();
  // The first drawing sets the size on the widget, whichever one supplies the pixels: 32 pixels
  // wide at zoom 1.5 fills 48 units. On a screen of ratio 2, pixmapFor is then asked for 3 pixels
  // per layout pixel.
  if (first.isNull()) return;
  // The drawing with at least as many pixels as the screen shows, shrunk smoothly to fit.
  const QPixmap& pixmap = pixmapFor(zoom_ * devicePixelRatioF());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRectF(0, 0, first.width() * zoom_, first.height() * zoom_), pixmap,
                     QRectF(pixmap.rect()));
}

void PictureWidget::setZoom(double zoom) {
  zoom_ = zoom;
  update();
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  // A press of another button sets this to false, so it also cancels a left click under way.
  pressedInside_ = event->button() == Qt::LeftButton;
  event->accept();
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Read before the flag is cleared below. A release outside the widget drops the click, and the
  // flag is clear before the callback runs.
  const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressedInside_ = false;
  event->accept();
  if (click && clicked) clicked();
}

// qt_widgets: event forwarding and painting of the board, the speed buttons and the pictures.
#include "qt_widgets.h"

#include <QMouseEvent>
#include <QPainter>

// ---- Board ----

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers every pixel
  setFocusPolicy(Qt::NoFocus);
}

void BoardWidget::setBoardSize(QSize size) {
  if (image_.size() != size) {
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  resize(size);
  requestFullPaint();
}

void BoardWidget::requestFullPaint() {
  fullPaintDue_ = true;
  update();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
  if (fullPaintDue_ && fullPaint) {
    fullPaintDue_ = false;
    fullPaint(image_);
  }
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (pressed) pressed(at.x(), at.y());
}

void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

// ---- Speed button ----

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    QToolButton::mousePressEvent(event);
  else
    event->accept();  // so that the release of this button comes here too
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool over = rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton)
    QToolButton::mouseReleaseEvent(event);
  else
    event->accept();
  if (over && mouseUp) mouseUp();
}

// ---- Picture ----

QImage transparentByCorner(const QImage& picture) {
  if (picture.isNull()) return picture;
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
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
  const bool click = pressedInside_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressedInside_ = false;
  event->accept();
  if (click && clicked) clicked();
}

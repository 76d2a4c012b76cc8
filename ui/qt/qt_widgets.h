// qt_widgets: the Qt widgets behind the port's controls that Qt has no ready match for: the
// board with its backing image, the speed button with a mouse-up of any button, and the
// transparent picture. They forward events only; the form decides what they mean.
#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPainter;

// The window's client area: the parent of every control, painted by the form (frames, numbers).
class ClientArea : public QWidget {
 public:
  explicit ClientArea(QWidget* parent) : QWidget(parent) {}

  std::function<void(QPainter&)> painted;
  std::function<void(const QPoint& global)> menuAsked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// The paint box: immediate drawing goes into the backing image and shows from there; a paint
// of the window system (first show, resize, a repaint asked for) first repaints the image whole.
class BoardWidget : public QWidget {
 public:
  explicit BoardWidget(QWidget* parent);

  // The backing image at the board's size in the screen's own pixels (its device pixel ratio),
  // made when first needed (the design size never is) and anew when the ratio changes.
  QImage& image();
  // The board's new size: a new backing image, repainted whole at the next paint.
  void setBoardSize(QSize size);
  void requestFullPaint();

  std::function<void(QImage&)> fullPaint;  // paints the whole board into the image
  std::function<void(int x, int y)> pressed;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double click is a press like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  bool fullPaintDue_ = true;
};

// A speed button: a flat 3D face with text, sunk while pressed or down; it never takes the focus.
// Besides the click of the left button it reports the release of any mouse button over it.
class SpeedButton : public QAbstractButton {
 public:
  explicit SpeedButton(QWidget* parent);

  std::function<void()> mouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture shown transparent through the colour of its bottom-left pixel; a click of the
// left button on it is reported while it is enabled.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent);

  void setPicture(const QImage& picture);
  const QPixmap& pixmap() const { return pixmap_; }

  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second press of a double click starts no click: a double click is one click.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPixmap pixmap_;
  bool pressedInside_ = false;
};

// A list box of fixed-height rows with one selected row, drawn here: Qt's item views cost more
// memory and start-up time than six rows of text are worth. As a Windows list box: a press selects
// the row under it, dragging moves the selection with the pointer, and the release reports a
// click on the row that is selected then, wherever the pointer is; so what it shows and what it
// reports never differ.
class ListBoxWidget : public QFrame {
 public:
  explicit ListBoxWidget(QWidget* parent, int itemHeight);

  void setItems(const QStringList& items);
  const QStringList& items() const { return items_; }
  int currentRow() const { return current_; }
  void setCurrentRow(int row);  // -1: none
  // The row's place in the widget's own coordinates.
  QRect itemRect(int row) const;

  std::function<void(int row)> itemClicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int rowAt(QPoint at) const;
  // The row nearest to the point's height, while a press drags.
  int nearestRow(QPoint at) const;

  QStringList items_;
  int itemHeight_;
  int current_ = -1;
  bool pressed_ = false;
};

// One of our pictures, a bitmap file; a null image when it cannot be read.
QImage readPicture(const QString& path);

// The picture with its bottom-left colour made transparent.
QImage transparentByCorner(const QImage& picture);

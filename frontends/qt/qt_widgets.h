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
  // Layout pixels to the widget's: a new zoom repaints the whole board at the next paint.
  void setZoom(double zoom);
  void requestFullPaint();

  std::function<void(QImage&)> fullPaint;     // paints the whole board into the image
  std::function<void(int x, int y)> pressed;  // in the layout's pixels, whatever the zoom

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double click is a press like the first.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  bool fullPaintDue_ = true;
  double zoom_ = 1;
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
  // A click does not toggle the button by itself: the window logic decides, and may refuse
  // (a question answered Cancel), and the button shows what it decided.
  void nextCheckState() override {}
};

// A picture shown transparent through the colour of its bottom-left pixel, filling the widget;
// a click of the left button on it is reported while it is enabled. It is drawn from the
// largest of its drawings (at 1x, 2x, 3x) that the screen's pixels need, never enlarged when a
// larger one exists.
class PictureWidget : public QWidget {
 public:
  explicit PictureWidget(QWidget* parent);

  // The drawings by scale: the first at 1x, the next at 2x, ...
  void setPictures(const QList<QImage>& pictures);
  void setPicture(const QImage& picture) { setPictures({picture}); }
  const QPixmap& pixmap() const { return pixmaps_.front(); }
  // The drawing that a paint at this many screen pixels per layout pixel uses.
  const QPixmap& pixmapFor(double pixelsPerLayoutPixel) const;
  void setZoom(double zoom);

  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second press of a double click starts no click: a double click is one click.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QList<QPixmap> pixmaps_{QPixmap()};
  bool pressedInside_ = false;
  double zoom_ = 1;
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
  void setItemHeight(int height);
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

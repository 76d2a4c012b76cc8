// drawn_window: the client area of a window whose front end draws its own pixels (the browser's
// canvas, Windows' GDI): the form on the front end's port and two canvases, the drawn controls,
// the board's image kept between paints, and the one paint of the whole client area. The front
// end says how its board image is made and shown and how a picture is drawn; everything else of
// the paint is here.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "frontends/drawn/drawn_controls.h"
#include "frontends/drawn/pixel_canvas.h"
#include "ui/Unit1.h"

class DrawnWindow {
 public:
  struct Target {
    // The client area must be painted again.
    std::function<void()> invalidate;
    // A board image of this size in pixels, made anew: the whole board is painted on it next.
    std::function<void(int width, int height)> boardImageSized;
    // The board's image shown on the client area's canvas, its top-left corner at (x, y).
    std::function<void(int x, int y)> showBoard;
    // A picture of the layout (its name in formControls) drawn from one of its drawings
    // (pictureDrawing) at the canvas's pixels.
    std::function<void(std::string_view picture, int drawing, const PixelRect& pixels)> picture;
  };

  // The form is made on port, whose canvases are board and client; createWindow is the front
  // end's to raise once it has set up its own parts. listDrawn: the size list is drawn here
  // rather than by the toolkit.
  DrawnWindow(WindowPort& port, PixelCanvas& board, PixelCanvas& client, Target target,
              bool listDrawn);
  ~DrawnWindow();
  DrawnWindow(const DrawnWindow&) = delete;
  DrawnWindow& operator=(const DrawnWindow&) = delete;

  TForm1& form() { return *form_; }
  const TForm1& form() const { return *form_; }
  DrawnControls& controls() { return controls_; }
  const DrawnControls& controls() const { return controls_; }

  // Canvas pixels per layout pixel; a new scale paints the board's image anew at the next paint.
  void setScale(double scale);
  double scale() const { return scale_; }
  // The whole client area drawn on the client canvas, the board's image shown on it.
  void paint();
  // Whether a paint is under way: the changes it makes ask for no other.
  bool painting() const { return painting_; }

 private:
  PixelCanvas& board_;
  PixelCanvas& client_;
  Target target_;
  std::unique_ptr<TForm1> form_;
  DrawnControls controls_;
  double scale_ = 1;
  PixelRect boardSize_{};  // the board image's size in pixels; none yet
  double boardScale_ = 0;  // its pixels per pixel of the board's own
  bool painting_ = false;
};

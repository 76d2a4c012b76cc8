// drawn_controls: the controls' pixels and the mouse on them, as the Qt front end shows them.
#include "frontends/drawn/drawn_controls.h"

#include <algorithm>
#include <vector>

#include "frontends/drawn/font_metrics.h"
#include "ui/door.h"

namespace {

// The desktop's bevels and list colours (Qt's default palette), as 0xRRGGBB.
constexpr uint32_t bevelLight = 0xFFFFFF, bevelMidlight = 0xCACACA, bevelDark = 0x9F9F9F,
                   bevelShadow = 0x767676, disabledText = 0xBEBEBE, listBase = 0xFFFFFF,
                   listFrame = 0xA0A0A0, highlight = 0x308CC6, highlightedText = 0xFFFFFF;

// A page colour (0xRRGGBB) as a port colour.
TColor portColor(uint32_t rgb) {
  // Swaps the red and blue bytes and leaves green in place: 0x308CC6 becomes 0xC68C30.
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace

DrawnControls::DrawnControls(TForm1& form, PixelCanvas& canvas, Hooks hooks, bool listDrawn)
    : form_(form), canvas_(canvas), hooks_(std::move(hooks)), listDrawn_(listDrawn) {}

// DrawnWindow::paint calls this twice, with false before the board's image is shown and with true
// after it. A control over the board drawn in the first pass would vanish under that image. Rows
// are drawn in table order, so a later row covers an earlier one.
void DrawnControls::paint(bool overBoard) {
  for (const TControlSpec& row : formControls)
    if ((row.role == TControlRole::StartOffer) == overBoard) drawControl(row);
  if (overBoard && focus_ != nullptr) drawFocus(*focus_);
}

void DrawnControls::drawControl(const TControlSpec& row) {
  const TControl& control = *form_.control(row.name);
  if (!control.Visible()) return;
  switch (row.kind) {
    case TControlKind::PaintBox: break;  // the form paints the board
    case TControlKind::SpeedButton:
      drawSpeedButton(row, static_cast<const TSpeedButton&>(control));
      break;
    case TControlKind::Label: drawLabel(row, static_cast<const TLabel&>(control)); break;
    case TControlKind::Image: {
      // The drawing that covers the pixels shown, for the picture at its own size.
      const PixelRect pixels = canvas_.pixelsOf(control.bounds());
      hooks_.picture(row.picture, pictureDrawing(row.width, pixels.width), pixels);
      break;
    }
    case TControlKind::ListBox:
      if (listDrawn_) drawListBox(row);
      break;
  }
}

void DrawnControls::drawSpeedButton(const TControlSpec& row, const TSpeedButton& button) {
  const TRect r = button.bounds();
  // A pressed button rises while the pointer is dragged off it and sinks again when it returns, as
  // pressed_ stays set until the release. Rows are told apart by address, so pressed_ must point
  // into formControls.
  const bool sunk = button.Down() || (pressed_ == &row && pressedInside_);
  // Two bevels: the outer light above and left and dark below and right, the inner likewise;
  // sunk, the other way round.
  const uint32_t outerLit = sunk ? bevelShadow : bevelLight,
                 outerShade = sunk ? bevelLight : bevelShadow;
  const uint32_t innerLit = sunk ? bevelDark : bevelMidlight,
                 innerShade = sunk ? bevelMidlight : bevelDark;
  canvas_.fill(r, clBtnFace);
  // Right and Bottom lie just outside the box, hence the - 1. The shaded edges come after the lit
  // ones, so the top-right and bottom-left corner pixels take the shade.
  const auto frame = [this](TRect box, uint32_t lit, uint32_t shade) {
    canvas_.fill({box.Left, box.Top, box.Right, box.Top + 1}, portColor(lit));
    canvas_.fill({box.Left, box.Top, box.Left + 1, box.Bottom}, portColor(lit));
    canvas_.fill({box.Left, box.Bottom - 1, box.Right, box.Bottom}, portColor(shade));
    canvas_.fill({box.Right - 1, box.Top, box.Right, box.Bottom}, portColor(shade));
  };
  frame(r, outerLit, outerShade);
  frame({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, innerLit, innerShade);
  // A copy, so that greying a disabled caption leaves the layout's row as it is. Colour plays no
  // part in metricsOf, so the measures stay the same.
  TFontSpec font = row.font;
  if (!button.Enabled()) font.color = portColor(disabledText);
  const FontMetrics& metrics = metricsOf(font);
  const int shift = sunk ? 1 : 0;
  const int width = textWidth(font, button.Caption);
  // Centres the text's cell: with a height of 25, ascent 12 and descent 3 it starts (25 - 15) / 2
  // = 5 pixels down, or 6 when sunk. A caption wider than the button starts left of its edge.
  canvas_.textAt(r.Left + (button.Width - width) / 2 + shift,
                 r.Top + (button.Height - metrics.ascent - metrics.descent) / 2 + shift, font,
                 button.Caption);
}

void DrawnControls::drawLabel(const TControlSpec& row, const TLabel& label) {
  // Only the message label wraps, and only in a layout that asks for it. Other labels are set as
  // one line, whatever their width.
  if (!(&label == &form_.msglabel && form_.currentLayout().wrapsMessage())) {
    canvas_.textAt(label.Left, label.Top, row.font, label.Caption());
    return;
  }
  // Broken at the blanks into lines as wide as the label, as many as its height holds.
  const FontMetrics& metrics = metricsOf(row.font);
  const int lineHeight = metrics.ascent + metrics.descent;
  int y = label.Top;
  for (const std::string& line : wrappedLines(row.font, label.Caption(), label.Width)) {
    // Only whole lines are shown: with a height of 40 and lines of 15, two fit, and the third
    // would end at 45 and is dropped with the rest.
    if (y + lineHeight > label.Top + label.Height) break;
    canvas_.textAt(label.Left, y, row.font, line);
    y += lineHeight;
  }
}

// Fills each line greedily, measuring the whole candidate line with its blanks. At 6 pixels a
// character and width 30, "aa bb cc" gives "aa bb" (exactly 30) and "cc". An empty text gives no
// lines; a doubled blank inside a line is kept.
std::vector<std::string> wrappedLines(const TFontSpec& font, std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t blank = text.find(' ', at);
    const std::string_view word =
        text.substr(at, blank == std::string_view::npos ? std::string_view::npos : blank - at);
    // Steps over the blank just found; after the last word, the text's size ends the loop.
    at = blank == std::string_view::npos ? text.size() : blank + 1;
    const std::string longer = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    // The test for an empty line lets a word that is too wide stand alone, rather than pushing an
    // empty line before it.
    if (!line.empty() && textWidth(font, longer) > width) {
      lines.push_back(line);
      line = std::string(word);
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void DrawnControls::drawListBox(const TControlSpec& row) {
  const TListBox& list = form_.sizebox;
  const TRect r = list.bounds();
  // The whole area is filled in the frame's colour and then all but its outermost pixel in the
  // base colour, which leaves a frame one pixel wide.
  canvas_.fill(r, portColor(listFrame));
  canvas_.fill({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, portColor(listBase));
  // During a drag the highlight follows the mouse, while the form's ItemIndex stays as it was
  // until mouseUp hands the choice over.
  const int current = listDragging_ ? dragRow_ : list.ItemIndex();
  const FontMetrics& metrics = metricsOf(row.font);
  for (int i = 0; i < static_cast<int>(list.Items.size()); ++i) {
    // listRowAt and listRowArea use this same geometry, one pixel of frame and then rows of
    // sizeItemHeight. All three must change together, or presses land on another row than the one
    // drawn.
    const int top = r.Top + 1 + i * sizeItemHeight;
    if (top + sizeItemHeight > r.Bottom - 1) break;
    TFontSpec font = row.font;
    if (i == current) {
      canvas_.fill({r.Left + 1, top, r.Right - 1, top + sizeItemHeight},
                   portColor(list.Enabled() ? highlight : bevelDark));
      font.color = portColor(highlightedText);
    } else if (!list.Enabled()) {
      font.color = portColor(disabledText);
    }
    canvas_.textAt(r.Left + 3, top + (sizeItemHeight - metrics.ascent - metrics.descent) / 2, font,
                   list.Items[i]);
  }
}

// ---- Mouse ----

bool DrawnControls::inside(const TControl& control, int x, int y) {
  return insideRect(control.bounds(), x, y);
}

// Left and Top belong to the rectangle, Right and Bottom do not, so of two controls that share an
// edge only one takes the point.
bool DrawnControls::insideRect(const TRect& r, int x, int y) {
  return x >= r.Left && y >= r.Top && x < r.Right && y < r.Bottom;
}

const TControlSpec* DrawnControls::controlAt(int x, int y) const {
  // The last made lies on top, as the desktop stacks its widgets; a hidden one is not there.
  for (auto row = std::rbegin(formControls); row != std::rend(formControls); ++row) {
    // A disabled control is still found and so shields what lies beneath it; mouseDown is what
    // turns the press away.
    const TControl& control = *form_.control(row->name);
    if (!control.Visible()) continue;
    // The board may be zoomed into its place, so its area on show is asked for rather than the
    // control's own bounds.
    if (row->kind == TControlKind::PaintBox ? insideRect(form_.boardArea(), x, y)
                                            : inside(control, x, y))
      return &*row;
  }
  return nullptr;
}

int DrawnControls::listRowAt(int y, bool nearest) const {
  const TListBox& list = form_.sizebox;
  // Division rounds towards zero, so a y slightly above the first row also gives 0. That is why
  // both returns compare y with list.Top + 1 themselves.
  const int row = (y - list.Top - 1) / sizeItemHeight;
  const int rows = static_cast<int>(list.Items.size());
  // For a drag that has left the list: above it counts as the first row, below it as the last. The
  // clamp needs at least one item, and a drag starts only on an existing row.
  if (nearest) return std::clamp(y < list.Top + 1 ? 0 : row, 0, rows - 1);
  return y >= list.Top + 1 && row < rows ? row : -1;
}

void DrawnControls::mouseDown(int x, int y, int button, int clickCount) {
  clearFocus();  // the mouse's way, not the keyboard's
  const TControlSpec* row = controlAt(x, y);
  // One press at a time: a second button pressed during a press or a list drag is ignored, so the
  // release still matches the press that began it.
  if (row == nullptr || pressed_ != nullptr || listDragging_) return;
  const TControl& control = *form_.control(row->name);
  if (!control.Enabled()) return;  // a disabled control takes no mouse, as on the desktop
  switch (row->kind) {
    case TControlKind::PaintBox: {
      // At the board's own pixels, however it is zoomed into its place: the board's pixel under
      // the middle of the pixel pressed, so that the last one shown reaches the closing line.
      const TRect area = form_.boardArea();
      const double zoom = form_.boardZoom();
      // At zoom 0.5, a press 3 pixels in gives 3.5 / 0.5 = 7, where 3 / 0.5 would give 6. The
      // board acts on the press itself and leaves pressed_ unset, so the release that follows does
      // nothing.
      pressBoard(form_, static_cast<int>((x - area.Left + 0.5) / zoom),
                 static_cast<int>((y - area.Top + 0.5) / zoom));
      break;
    }
    case TControlKind::SpeedButton:
      // Buttons other than the left one count only on a control that answers to the mouse's
      // release; pressedButton_ keeps which one it was for mouseUp.
      if (button == 0 || row->event == TControlEvent::MouseUp) {
        pressed_ = row;
        pressedButton_ = button;
        pressedInside_ = true;
        hooks_.invalidate();
      }
      break;
    case TControlKind::Image:
      // The second press of a double click starts no click: a double click is one click.
      if (button == 0 && clickCount < 2) {
        // A picture has no sunk look, so unlike a button it needs no repaint here.
        pressed_ = row;
        pressedButton_ = button;
        pressedInside_ = true;
      }
      break;
    case TControlKind::ListBox:
      if (button != 0) break;
      if (const int list = listRowAt(y, false); list >= 0) {
        listDragging_ = true;
        dragRow_ = list;
        hooks_.invalidate();
      }
      break;
    case TControlKind::Label: break;
  }
}

void DrawnControls::mouseMove(int x, int y) {
  if (listDragging_) {
    dragRow_ = listRowAt(y, true);
    hooks_.invalidate();
  } else if (pressed_ != nullptr) {
    const bool over = inside(*form_.control(pressed_->name), x, y);
    // Repaints only when the pointer crosses the control's edge, not on every move.
    if (over != pressedInside_) hooks_.invalidate();
    pressedInside_ = over;
  }
}

void DrawnControls::mouseUp(int x, int y, int button) {
  if (listDragging_) {
    if (button != 0) return;
    // The drag ends before the form is told, so the next paint shows the form's own ItemIndex
    // again.
    listDragging_ = false;
    hooks_.invalidate();
    chooseSizeRow(form_, dragRow_);
    return;
  }
  if (pressed_ == nullptr || button != pressedButton_) return;
  const TControlSpec* row = pressed_;
  // Cleared before the action runs, so that whatever it leads to finds no press pending.
  pressed_ = nullptr;
  hooks_.invalidate();
  // Letting go outside the control cancels the press.
  if (!inside(*form_.control(row->name), x, y)) return;
  if (row->event == TControlEvent::MouseUp)
    mouseUpControl(form_, row->name);
  else if (button == 0)
    clickControl(form_, row->name);
}

void DrawnControls::pressCell(int column, int row) {
  clearFocus();
  // The leading :: picks the free function; the plain name would find this member instead.
  if (form_.gamebox.Enabled()) ::pressCell(form_, column, row);
}

void DrawnControls::click(std::string_view name) {
  clearFocus();
  for (const TControlSpec& row : formControls)
    if (row.name == name) clickRow(row);
}

TRect DrawnControls::listRowArea(int row) const {
  const TRect r = form_.sizebox.bounds();
  const int top = r.Top + 1 + row * sizeItemHeight;
  return {r.Left + 1, top, r.Right - 1, top + sizeItemHeight};
}

bool DrawnControls::menuAt(int x, int y) const {
  const TControlSpec* row = controlAt(x, y);
  return row == nullptr || row->kind == TControlKind::Label;
}

bool DrawnControls::handAt(int x, int y) const {
  const TControlSpec* row = controlAt(x, y);
  return row != nullptr && row->handCursor;
}

// ---- Focus ----

namespace {

// The controls on show that take the focus, in reading order: top to bottom, then left to right.
std::vector<const TControlSpec*> focusOrder(const TForm1& form) {
  std::vector<const TControlSpec*> order;
  // Disabled controls are listed too, so that moveFocus can step on from one that was disabled
  // while it had the focus.
  for (const TControlSpec& row : formControls)
    if (form.control(row.name)->Visible() &&
        (row.event != TControlEvent::None || row.kind == TControlKind::PaintBox ||
         row.kind == TControlKind::ListBox))
      order.push_back(&row);
  std::stable_sort(order.begin(), order.end(),
                   [&form](const TControlSpec* a, const TControlSpec* b) {
                     // Tops are compared exactly: a control one pixel lower comes after its
                     // neighbour even if it lies further left. Equal positions keep the table's
                     // order.
                     const TControl &ca = *form.control(a->name), &cb = *form.control(b->name);
                     return ca.Top != cb.Top ? ca.Top < cb.Top : ca.Left < cb.Left;
                   });
  return order;
}

}  // namespace

void DrawnControls::moveFocus(bool forward) {
  const std::vector<const TControlSpec*> order = focusOrder(form_);
  const int count = static_cast<int>(order.size());
  // Stays -1 when nothing has the focus or when the focused control is no longer on show; the
  // search then starts from an end.
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (order[i] == focus_) at = i;
  for (int step = 1; step <= count; ++step) {
    // Adding count before the second % keeps the index from going negative: of 5 controls, back
    // from 0 gives (-1 + 5) % 5 = 4. The last step returns to the starting control, so a sole
    // enabled one keeps the focus. With no controls the loop never runs.
    const int next = at < 0 ? (forward ? step - 1 : count - step)
                            : ((at + (forward ? step : -step)) % count + count) % count;
    if (form_.control(order[next]->name)->Enabled()) {
      focus_ = order[next];
      hooks_.invalidate();
      return;
    }
  }
}

void DrawnControls::clearFocus() {
  if (focus_ == nullptr) return;
  focus_ = nullptr;
  hooks_.invalidate();
}

std::string_view DrawnControls::focused() const {
  return focus_ != nullptr ? focus_->name : std::string_view();
}

bool DrawnControls::activateFocused() { return focus_ != nullptr && clickRow(*focus_); }

bool DrawnControls::clickRow(const TControlSpec& row) {
  // The board and the list can hold the focus without having a click of their own; false then
  // leaves the key to the window. Enabled is asked anew, as a control may be disabled after it was
  // focused.
  if (row.event == TControlEvent::None || !form_.control(row.name)->Enabled()) return false;
  if (row.event == TControlEvent::MouseUp)
    mouseUpControl(form_, row.name);
  else
    clickControl(form_, row.name);
  return true;
}

void DrawnControls::drawFocus(const TControlSpec& row) {
  // A dotted rectangle: inside a button, around the board, the list and the pictures.
  const TRect r = form_.control(row.name)->bounds();
  // A negative inset widens the box: bounds from 10 to 50 give 7 to 53, while a button's give 13
  // to 47.
  const int inset = row.kind == TControlKind::SpeedButton ? 3 : -3;
  const TRect box{r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
  const TColor dots = clBlack;
  for (int x = box.Left; x < box.Right; x += 2) {
    canvas_.fill({x, box.Top, x + 1, box.Top + 1}, dots);
    canvas_.fill({x, box.Bottom - 1, x + 1, box.Bottom}, dots);
  }
  for (int y = box.Top; y < box.Bottom; y += 2) {
    canvas_.fill({box.Left, y, box.Left + 1, y + 1}, dots);
    canvas_.fill({box.Right - 1, y, box.Right, y + 1}, dots);
  }
}

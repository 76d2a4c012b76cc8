// layout: the main window's controls, in one table: place, size, text, font and settings. The
// logic takes the bounds from here; a toolkit builds its widgets from the same rows.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/binp_unit.h"
#include "ui/menus.h"
#include "ui/port.h"
#include "ui/window_texts.h"

inline constexpr int formLeft = 1145, formTop = 113;
inline constexpr int formClientWidth = 706, formClientHeight = 704;
// The smallest zoom of the client area a front end that scales it shows.
inline constexpr double minimumZoom = 0.25;

// ---- The window on a screen ----
// A window opens at its layout's place and at zoom 1 where the whole of it fits the screen's
// free area, else at the largest zoom that fits; a window made larger or smaller shows its
// client area at the largest zoom its size allows, aspect kept. Sizes here are in the screen's
// own pixels; scale is the screen's pixels per layout pixel.

// The largest scale at which the client area fits width x height pixels, and not below the
// smallest zoom at `zoomOne` (the screen's pixels per layout pixel at zoom 1).
double scaleToFit(int width, int height, double zoomOne);
// Where a frame of that size goes so that it lies within `available`: where it is, or the
// nearest place that fits; the top-left corner of `available` for a frame larger than it.
TRect placeWithin(const TRect& frame, const TRect& available);
inline constexpr TColor formColor = clBtnFace;

enum class TControlKind : uint8_t { PaintBox, SpeedButton, Label, Image, ListBox };

struct TFontSpec {
  std::string_view face;  // empty: the window's font
  int height;             // pixels, as TFont::Height
  TFontStyle style;
  TColor color;
};

inline constexpr TFontSpec formFont{"Arial", -13, fsRegular, clWindowText};

// What a control does with the mouse: a click of the left button, or the release of any button
// over it (the Windows speed buttons "save" and "open" answer to every button).
enum class TControlEvent : uint8_t { None, Click, MouseUp };

// What a control is to the layouts beyond the window's own: one of its controls, the touch
// layout's menu button, or an offer the window makes while it stands (a puzzle to start with,
// the next puzzle, a stop to the hints).
enum class TControlRole : uint8_t { Form, MenuButton, StartOffer, NextOffer, StopOffer };

struct TControlSpec {
  std::string_view name;
  TControlKind kind;
  int left = 0, top = 0, width = 0, height = 0;  // none: placed only by another layout
  Text caption = {};              // from window_texts; empty for the board, pictures and list
  std::string_view picture = {};  // a picture's resource name
  TFontSpec font{};               // no face: the window's font
  TControlEvent event = TControlEvent::None;
  bool handCursor = false;
  int groupIndex = 0;  // speed buttons in group 1 share it; all up is allowed
  int tag = 0;
  bool downAtStart = false;
  bool autoSize = false;  // a label sized to its text, a picture to its image
  TControlRole role = TControlRole::Form;
  std::optional<TMenuItem> item = {};  // the menu item an offer chooses, where it is one
};

namespace layout {
constexpr TFontSpec buttonFont(TColor color) { return {"Arial", -16, fsBold, color}; }
constexpr TFontSpec smallBold{"Arial", -11, fsBold, clWindowText};
constexpr TFontSpec boardFont{"Courier New", -24, fsBold, clMaroon};
constexpr TFontSpec messageFont{"Arial", -16, fsRegular, clWindowText};
constexpr TFontSpec listFont{"Courier New", -13, fsRegular, clWindowText};
constexpr TControlKind paintBox = TControlKind::PaintBox, speedButton = TControlKind::SpeedButton,
                       label = TControlKind::Label, image = TControlKind::Image,
                       listBox = TControlKind::ListBox;
constexpr TControlEvent click = TControlEvent::Click, mouseUp = TControlEvent::MouseUp;
}  // namespace layout

// In the order of their creation.
// clang-format off
inline constexpr TControlSpec formControls[] = {
    {.name = "gamebox", .kind = layout::paintBox, .left = 32, .top = 80, .width = 561, .height = 561,
     .font = layout::boardFont},
    {.name = "saveBtn", .kind = layout::speedButton, .left = 96, .top = 8, .width = 65, .height = 25,
     .caption = texts::saveButton, .font = layout::buttonFont(clBlue), .event = layout::mouseUp,
     .handCursor = true},
    {.name = "openBtn", .kind = layout::speedButton, .left = 16, .top = 8, .width = 65, .height = 25,
     .caption = texts::openButton, .font = layout::buttonFont(clBlue), .event = layout::mouseUp,
     .handCursor = true},
    {.name = "newBtn", .kind = layout::speedButton, .left = 288, .top = 8, .width = 65, .height = 25,
     .caption = texts::newButton, .font = layout::buttonFont(clMaroon), .event = layout::click,
     .groupIndex = 1, .tag = 1, .downAtStart = true},
    {.name = "playBtn", .kind = layout::speedButton, .left = 368, .top = 8, .width = 65, .height = 25,
     .caption = texts::playButton, .font = layout::buttonFont(clWindowText), .event = layout::click,
     .groupIndex = 1, .tag = 2},
    {.name = "Label1", .kind = layout::label, .left = 608, .top = 107, .width = 60, .height = 16,
     .caption = texts::sizeLabel, .font = formFont, .autoSize = true},
    {.name = "clearBtn", .kind = layout::speedButton, .left = 608, .top = 248, .width = 81, .height = 25,
     .caption = texts::clearButton, .font = layout::buttonFont(clRed), .event = layout::click},
    {.name = "orggameBtn", .kind = layout::speedButton, .left = 608, .top = 416, .width = 81, .height = 25,
     .caption = texts::orgButton, .font = layout::buttonFont(clMaroon), .event = layout::click},
    {.name = "msglabel", .kind = layout::label, .left = 32, .top = 656, .width = 665, .height = 25,
     .font = layout::messageFont},
    {.name = "Image1", .kind = layout::image, .left = 456, .top = 8, .width = 79, .height = 19,
     .picture = "logo", .event = layout::click, .handCursor = true, .autoSize = true},
    {.name = "Label6", .kind = layout::label, .left = 552, .top = 8, .width = 115, .height = 14,
     .caption = texts::nameLabel, .font = layout::smallBold, .autoSize = true},
    {.name = "Label7", .kind = layout::label, .left = 552, .top = 25, .width = 60, .height = 14,
     .caption = texts::versionLabel, .font = layout::smallBold, .autoSize = true},
    {.name = "helpBtn", .kind = layout::speedButton, .left = 176, .top = 8, .width = 65, .height = 25,
     .caption = texts::helpButton, .font = layout::buttonFont(clGreen), .event = layout::click,
     .handCursor = true},
    {.name = "hintBtn", .kind = layout::image, .left = 608, .top = 328, .width = 80, .height = 41,
     .picture = "hint", .event = layout::click, .handCursor = true, .autoSize = true},
    {.name = "BackBtn", .kind = layout::speedButton, .left = 608, .top = 384, .width = 81, .height = 25,
     .caption = texts::backButton, .font = layout::buttonFont(clBlack), .event = layout::click},
    {.name = "Label2", .kind = layout::label, .left = 608, .top = 80, .width = 32, .height = 19,
     .caption = texts::newLabel, .font = layout::buttonFont(clMaroon), .autoSize = true},
    {.name = "Label3", .kind = layout::label, .left = 608, .top = 296, .width = 32, .height = 19,
     .caption = texts::playLabel, .font = layout::buttonFont(clBlack), .autoSize = true},
    {.name = "sizebox", .kind = layout::listBox, .left = 608, .top = 128, .width = 81, .height = 105,
     .font = layout::listFont},
    // Beyond the window's own controls: hidden where a layout gives them no place, and the offers
    // while they do not stand. The start offer lies over the board of the starting size.
    {.name = "menuBtn", .kind = layout::speedButton, .caption = texts::menuButton,
     .font = layout::buttonFont(clWindowText), .event = layout::click,
     .role = TControlRole::MenuButton},
    {.name = "easyBtn", .kind = layout::speedButton, .left = 132, .top = 164, .width = 200, .height = 40,
     .caption = texts::menuGrades[0], .font = layout::buttonFont(clGreen), .event = layout::click,
     .role = TControlRole::StartOffer, .item = TMenuItem::NewEasy},
    {.name = "mediumBtn", .kind = layout::speedButton, .left = 132, .top = 212, .width = 200, .height = 40,
     .caption = texts::menuGrades[1], .font = layout::buttonFont(clBlue), .event = layout::click,
     .role = TControlRole::StartOffer, .item = TMenuItem::NewMedium},
    {.name = "hardBtn", .kind = layout::speedButton, .left = 132, .top = 260, .width = 200, .height = 40,
     .caption = texts::menuGrades[2], .font = layout::buttonFont(clMaroon), .event = layout::click,
     .role = TControlRole::StartOffer, .item = TMenuItem::NewHard},
    {.name = "expertBtn", .kind = layout::speedButton, .left = 132, .top = 308, .width = 200, .height = 40,
     .caption = texts::menuGrades[3], .font = layout::buttonFont(clRed), .event = layout::click,
     .role = TControlRole::StartOffer, .item = TMenuItem::NewExpert},
    {.name = "typeInBtn", .kind = layout::speedButton, .left = 132, .top = 356, .width = 200, .height = 40,
     .caption = texts::typeInButton, .font = layout::buttonFont(clWindowText), .event = layout::click,
     .role = TControlRole::StartOffer},
    {.name = "nextBtn", .kind = layout::speedButton, .caption = texts::nextPuzzleButton,
     .font = layout::buttonFont(clGreen), .event = layout::click, .role = TControlRole::NextOffer,
     .item = TMenuItem::NewAgain},
    {.name = "stopBtn", .kind = layout::speedButton, .caption = texts::stopHintsButton,
     .font = layout::buttonFont(clWindowText), .event = layout::click,
     .role = TControlRole::StopOffer},
};
// clang-format on

// ---- Layouts ----
// The window's own layout (the rows above) is the desktop's. Beside it, for fingers, a touch
// layout in two shapes: tall and narrow (a phone upright, a tablet), and short and wide with
// little height (a phone on its side). The touch layouts are measured in the screen's
// device-independent pixels (CSS pixels), at zoom 1, and fill the window; the desktop's is
// zoomed to fit. The board keeps its pixels (cellPixels a cell) and is shown zoomed into its
// place.
enum class TLayoutKind : uint8_t { Desktop, Portrait, Landscape };

// The layout for a client area of width x height device-independent pixels.
TLayoutKind layoutKindFor(int width, int height);

inline constexpr std::size_t controlCount = std::size(formControls);

struct TWindowLayout {
  TLayoutKind kind = TLayoutKind::Desktop;
  int width = formClientWidth, height = formClientHeight;  // the client area
  // Every row's place, by its index in formControls, and whether the layout gives it one.
  std::array<TRect, controlCount> places{};
  std::array<bool, controlCount> placed{};
  // The touch layouts' square that the board fills, whatever its size; the desktop shows the
  // board at its own pixels (the paint box's bounds).
  TRect board{};

  bool touch() const { return kind != TLayoutKind::Desktop; }
  // The message line's text is broken into lines within its place (the touch layouts').
  bool wrapsMessage() const { return touch(); }
};

// The layout of that kind for a client area of width x height device-independent pixels (the
// desktop's takes its own size).
TWindowLayout windowLayout(TLayoutKind kind, int width, int height);
// The row's index in formControls.
std::size_t controlIndex(std::string_view name);

// What a screen reader reads for a control that shows no text of its own (the board, the size
// list, the pictures): its name and what it does. A button or a label is named by its caption as
// shown, so both are empty for it.
struct TAccessibleTexts {
  Text name, description;
};
TAccessibleTexts accessibleTexts(const TControlSpec& row);
// A row of the size list as a screen reader reads it: " 6 x  6" aligns in the list, and reads
// "6 x 6" (a run of blanks as one, none at the ends).
std::string spokenSizeItem(std::string_view item);

inline constexpr int sizeItemHeight = 16;
// The size list's row of a size, and back.
constexpr int sizeRow(uint8_t size) { return (size - minGameSize) / 2; }
constexpr int sizeOfRow(int row) { return minGameSize + 2 * row; }

// The row of the control with that name; every name used by the window is in the table.
const TControlSpec& controlSpec(std::string_view name);

// ---- Pictures ----
// Each picture of the layout (TControlSpec::picture) is drawn at 1, 2 and 3 times the layout's
// pixels, in 24-bit bitmaps named "logo.bmp", "logo@2x.bmp", "logo@3x.bmp". Every pixel of the
// colour of a drawing's bottom-left pixel shows the window through it.
inline constexpr int pictureDrawings = 3;
// The file name of a picture's drawing (0 for 1x).
std::string pictureFile(std::string_view picture, int drawing);
// The drawing that shows a picture `layoutWidth` pixels wide of the layout at `shownWidth` pixels
// of the screen: the smallest whose pixels cover those shown (the largest when none does).
int pictureDrawing(int layoutWidth, double shownWidth);
// The pixel of a drawing whose colour is its transparent colour.
struct TPixelPlace {
  int x, y;
};
constexpr TPixelPlace transparentPixel(int /*width*/, int height) { return {0, height - 1}; }
// A drawing's pixels as 0xAARRGGBB, rows from the top: every pixel of the transparent colour
// made clear (alpha 0), the others left as they are.
void clearTransparentColour(std::span<uint32_t> pixels, int width, int height);

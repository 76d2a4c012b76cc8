// layout: the main window's controls, in one table: place, size, text, font and settings. The
// logic takes the bounds from here; a toolkit builds its widgets from the same rows.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "port.h"

inline constexpr int formLeft = 1145, formTop = 113;
inline constexpr int formClientWidth = 706, formClientHeight = 704;
inline constexpr TColor formColor = clBtnFace;

enum class TControlKind : uint8_t { PaintBox, SpeedButton, Label, Image, ListBox };

struct TFontSpec {
  std::string_view face;  // empty: the window's font
  int height;             // pixels, as TFont::Height
  TFontStyle style;
  TColor color;
};

inline constexpr TFontSpec formFont{"Arial", -13, fsRegular, clWindowText};

struct TControlSpec {
  std::string_view name;
  TControlKind kind;
  int left, top, width, height;
  std::string_view text;  // caption, or the picture's resource name
  TFontSpec font;
  bool handCursor = false;
  int groupIndex = 0;  // speed buttons in group 1 share it; all up is allowed
  int tag = 0;
  bool downAtStart = false;
  bool autoSize = false;  // a label sized to its text, a picture to its image
};

namespace layout {
constexpr TFontSpec buttonFont(TColor color) { return {"Arial", -16, fsBold, color}; }
constexpr TFontSpec smallBold{"Arial", -11, fsBold, clWindowText};
constexpr TControlKind paintBox = TControlKind::PaintBox, speedButton = TControlKind::SpeedButton,
                       label = TControlKind::Label, image = TControlKind::Image,
                       listBox = TControlKind::ListBox;
}  // namespace layout

// In the order of their creation.
// clang-format off
inline constexpr TControlSpec formControls[] = {
    // name       kind                 left  top   w    h   text           font
    {"gamebox",    layout::paintBox,     32,  80, 561, 561, "",            {"Courier New", -24, fsBold, clMaroon}},
    {"saveBtn",    layout::speedButton,  96,   8,  65,  25, "save",        layout::buttonFont(clBlue), true},
    {"openBtn",    layout::speedButton,  16,   8,  65,  25, "open",        layout::buttonFont(clBlue), true},
    {"newBtn",     layout::speedButton, 288,   8,  65,  25, "nieuw",       layout::buttonFont(clMaroon), false, 1, 1, true},
    {"playBtn",    layout::speedButton, 368,   8,  65,  25, "play",        layout::buttonFont(clWindowText), false, 1, 2},
    {"Label1",     layout::label,       608, 107,  60,  16, "game size",   formFont, false, 0, 0, false, true},
    {"clearBtn",   layout::speedButton, 608, 248,  81,  25, "clear",       layout::buttonFont(clRed)},
    {"orggameBtn", layout::speedButton, 608, 416,  81,  25, "org",         layout::buttonFont(clMaroon)},
    {"msglabel",   layout::label,        32, 656, 665,  25, "",            {"Arial", -16, fsRegular, clWindowText}},
    {"Image1",     layout::image,       456,   8,  79,  19, "logo",        {}, true, 0, 0, false, true},
    {"Label6",     layout::label,       552,   8, 115,  14, "Kwadrix ",    layout::smallBold, false, 0, 0, false, true},
    {"Label7",     layout::label,       552,  25,  60,  14, "version 1.0", layout::smallBold, false, 0, 0, false, true},
    {"helpBtn",    layout::speedButton, 176,   8,  65,  25, "help",        layout::buttonFont(clGreen), true},
    {"hintBtn",    layout::image,       608, 328,  80,  41, "hint",        {}, true, 0, 0, false, true},
    {"BackBtn",    layout::speedButton, 608, 384,  81,  25, "terug",       layout::buttonFont(clBlack)},
    {"Label2",     layout::label,       608,  80,  32,  19, "new",         layout::buttonFont(clMaroon), false, 0, 0, false, true},
    {"Label3",     layout::label,       608, 296,  32,  19, "play",        layout::buttonFont(clBlack), false, 0, 0, false, true},
    {"sizebox",    layout::listBox,     608, 128,  81, 105, "",            {"Courier New", -13, fsRegular, clWindowText}},
};
// clang-format on

// The size list: item i stands for size 4 + 2i; Courier New keeps the seven characters aligned.
inline constexpr std::array<std::string_view, 6> sizeItems = {" 4 x  4", " 6 x  6", " 8 x  8",
                                                              "10 x 10", "12 x 12", "14 x 14"};
inline constexpr int sizeItemHeight = 16;

// The row of the control with that name; every name used by the window is in the table.
const TControlSpec& controlSpec(std::string_view name);

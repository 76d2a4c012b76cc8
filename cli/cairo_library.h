// cairo_library: cairo and fontconfig, loaded when the first booklet is drawn rather than when
// kwadrix-cli starts. Linked in, they and the two dozen libraries they bring would be loaded by
// every command, although only print draws; a script that rates one puzzle a call would pay
// for them each time.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>

// Every function the booklet calls, by its own name, once.
// clang-format off
#define KWADRIX_CAIRO_FUNCTIONS(function)    \
  function(cairo_create)                     \
  function(cairo_debug_reset_static_data)    \
  function(cairo_destroy)                    \
  function(cairo_move_to)                    \
  function(cairo_pdf_surface_create_for_stream) \
  function(cairo_pdf_surface_set_metadata)   \
  function(cairo_rectangle)                  \
  function(cairo_rel_line_to)                \
  function(cairo_select_font_face)           \
  function(cairo_set_font_size)              \
  function(cairo_set_line_width)             \
  function(cairo_set_source_rgb)             \
  function(cairo_show_page)                  \
  function(cairo_show_text)                  \
  function(cairo_status_to_string)           \
  function(cairo_stroke)                     \
  function(cairo_surface_destroy)            \
  function(cairo_surface_finish)             \
  function(cairo_surface_status)             \
  function(cairo_text_extents)
#define KWADRIX_FONTCONFIG_FUNCTIONS(function) \
  function(FcFini)
// clang-format on

struct CairoLibrary {
#define KWADRIX_POINTER(name) decltype(&::name) name = nullptr;
  KWADRIX_CAIRO_FUNCTIONS(KWADRIX_POINTER)
  KWADRIX_FONTCONFIG_FUNCTIONS(KWADRIX_POINTER)
#undef KWADRIX_POINTER
};

// The libraries, loaded on the first call and kept for the rest of the run; nothing when one of
// them or one of its functions is missing, with the loader's reason in error.
const CairoLibrary* loadCairo(std::string& error);

// booklet: every page is one pass over its places; puzzle pages and solution pages differ only
// in which digits are drawn. A build without cairo has the layout but draws nothing.
#include "cli/booklet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "i18n/translate.h"
#if KWADRIX_PRINT
#include "cli/cairo_library.h"
#endif

// ---- Layout ----

namespace {

constexpr double margin = 36;         // half an inch
constexpr double captionPoints = 11;  // the name and grade above each grid
constexpr double captionGap = 6;      // between the caption and its grid
constexpr double slotFill = 0.92;     // of a place, the rest is air between grids

struct Slot {
  double x, y, width, height;
};

Slot slotOf(const Paper& paper, int perPage, int slot) {
  const int columns = columnsPerPage(perPage);
  const int rows = (perPage + columns - 1) / columns;
  const double width = (paper.width - 2 * margin) / columns;
  const double height = (paper.height - 2 * margin) / rows;
  return {margin + (slot % columns) * width, margin + (slot / columns) * height, width, height};
}

}  // namespace

int columnsPerPage(int perPage) {
  return std::max(1, static_cast<int>(std::sqrt(static_cast<double>(perPage))));
}

GridPlace gridPlace(const Paper& paper, int perPage, int slot, uint8_t n) {
  const Slot place = slotOf(paper, perPage, slot);
  const double captionHeight = captionPoints + captionGap;
  const double side = std::min(place.width, place.height - captionHeight) * slotFill;
  const double cell = side / n;
  return {place.x + (place.width - side) / 2,
          place.y + captionHeight + (place.height - captionHeight - side) / 2, cell};
}

int pageCount(int puzzles, int perPage, bool withSolutions) {
  const int pages = (puzzles + perPage - 1) / perPage;
  return withSolutions ? 2 * pages : pages;
}

// ---- Drawing ----

#if KWADRIX_PRINT

namespace {

constexpr double digitOfCell = 0.62;       // a digit's height as a share of the cell
constexpr double thinLine = 0.6;           // between cells
constexpr double frameLine = 1.8;          // around the grid
constexpr double solutionGrey = 0.35;      // the digits a solver found, beside the black givens
constexpr double digitHeightPerEm = 0.73;  // a digit's height in DejaVu Sans, of the font size
constexpr std::string_view fontFamily = "DejaVu Sans";

// The library's functions and the context they draw on.
struct Drawing {
  const CairoLibrary& lib;
  cairo_t* cr;
};

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void centredText(const Drawing& d, const std::string& text, double centreX, double baselineY) {
  cairo_text_extents_t extents;
  d.lib.cairo_text_extents(d.cr, text.c_str(), &extents);
  d.lib.cairo_move_to(d.cr, centreX - extents.width / 2 - extents.x_bearing, baselineY);
  d.lib.cairo_show_text(d.cr, text.c_str());
}

void drawLines(const Drawing& d, const GridPlace& place, uint8_t n) {
  const double side = place.cell * n;
  d.lib.cairo_set_source_rgb(d.cr, 0, 0, 0);
  d.lib.cairo_set_line_width(d.cr, thinLine);
  for (int k = 1; k < n; ++k) {
    d.lib.cairo_move_to(d.cr, place.x + k * place.cell, place.y);
    d.lib.cairo_rel_line_to(d.cr, 0, side);
    d.lib.cairo_move_to(d.cr, place.x, place.y + k * place.cell);
    d.lib.cairo_rel_line_to(d.cr, side, 0);
  }
  d.lib.cairo_stroke(d.cr);
  d.lib.cairo_set_line_width(d.cr, frameLine);
  d.lib.cairo_rectangle(d.cr, place.x, place.y, side, side);
  d.lib.cairo_stroke(d.cr);
}

// The givens bold and black; on a solution page the other digits regular and grey.
void drawDigits(const Drawing& d, const GridPlace& place, const BookletPuzzle& puzzle,
                bool solution) {
  const uint8_t n = puzzle.givens.size;
  for (const bool given : {true, false}) {
    if (!given && !solution) break;
    d.lib.cairo_select_font_face(d.cr, fontFamily.data(), CAIRO_FONT_SLANT_NORMAL,
                                 given ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    d.lib.cairo_set_font_size(d.cr, place.cell * digitOfCell / digitHeightPerEm);
    const double grey = given ? 0 : solutionGrey;
    d.lib.cairo_set_source_rgb(d.cr, grey, grey, grey);
    for (uint8_t r = 1; r <= n; ++r)
      for (uint8_t c = 1; c <= n; ++c) {
        if (puzzle.givens.digit(c, r).has_value() != given) continue;
        const auto digit = given ? puzzle.givens.digit(c, r) : puzzle.solution.digit(c, r);
        if (!digit) continue;
        cairo_text_extents_t extents;
        const std::string text(1, static_cast<char>('0' + *digit));
        d.lib.cairo_text_extents(d.cr, text.c_str(), &extents);
        const double centreY = place.y + (r - 0.5) * place.cell;
        centredText(d, text, place.x + (c - 0.5) * place.cell,
                    centreY - extents.height / 2 - extents.y_bearing);
      }
  }
}

void drawPuzzle(const Drawing& d, const Paper& paper, int perPage, int slot,
                const BookletPuzzle& puzzle, bool solution) {
  const GridPlace place = gridPlace(paper, perPage, slot, puzzle.givens.size);
  const double side = place.cell * puzzle.givens.size;
  d.lib.cairo_select_font_face(d.cr, fontFamily.data(), CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
  d.lib.cairo_set_font_size(d.cr, captionPoints);
  d.lib.cairo_set_source_rgb(d.cr, 0, 0, 0);
  // The grade keeps its name, as --difficulty and rate name it.
  const std::string caption =
      fill(solution ? tr("Solution: {name} ({grade})") : tr("{name} ({grade})"),
           {{"name", puzzle.name}, {"grade", gradeName(puzzle.grade)}});
  centredText(d, caption, place.x + side / 2, place.y - captionGap);
  drawLines(d, place, puzzle.givens.size);
  drawDigits(d, place, puzzle, solution);
}

}  // namespace

std::optional<std::string> printMissing() { return std::nullopt; }

BookletPdf drawBooklet(const std::vector<BookletPuzzle>& puzzles, const Paper& paper, int perPage,
                       bool withSolutions) {
  BookletPdf pdf;
  std::string loadError;
  const CairoLibrary* lib = loadCairo(loadError);
  if (lib == nullptr) {
    pdf.error = loadError;
    return pdf;
  }
  cairo_surface_t* surface =
      lib->cairo_pdf_surface_create_for_stream(appendBytes, &pdf.bytes, paper.width, paper.height);
  lib->cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                      std::string(tr("Kwadrix puzzles")).c_str());
  lib->cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "kwadrix-cli");
  const Drawing d{*lib, lib->cairo_create(surface)};
  for (const bool solution : {false, true}) {
    if (solution && !withSolutions) break;
    for (std::size_t first = 0; first < puzzles.size(); first += perPage) {
      for (std::size_t k = first; k < std::min(puzzles.size(), first + perPage); ++k)
        drawPuzzle(d, paper, perPage, static_cast<int>(k - first), puzzles[k], solution);
      lib->cairo_show_page(d.cr);
    }
  }
  lib->cairo_destroy(d.cr);
  lib->cairo_surface_finish(surface);
  const cairo_status_t status = lib->cairo_surface_status(surface);
  lib->cairo_surface_destroy(surface);
  // One booklet a run: the font caches go with it, so that nothing stays allocated at exit.
  lib->cairo_debug_reset_static_data();
  lib->FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    pdf.bytes.clear();
    pdf.error = lib->cairo_status_to_string(status);
  }
  return pdf;
}

#else

std::optional<std::string> printMissing() {
  return std::string(tr("this kwadrix-cli was built without cairo, so print is not available"));
}

// print asks printMissing() before it reads a puzzle, so this only keeps the answer the same.
BookletPdf drawBooklet(const std::vector<BookletPuzzle>&, const Paper&, int, bool) {
  return {{}, printMissing()};
}

#endif

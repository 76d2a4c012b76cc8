// web_main: the calls the page (page.js) makes into the program: a window made and driven, and,
// in the page's worker, a new puzzle made. The page holds the window; nothing here keeps state.
#include <emscripten.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "frontends/web/bitmap.h"
#include "frontends/web/embedded_catalogues.h"
#include "frontends/web/job_text.h"
#include "frontends/web/web_window.h"
#include "i18n/language.h"
#include "storage/io_unit.h"
#include "ui/door.h"
#include "ui/layout.h"
#include "ui/menus.h"

namespace {

// A string handed back to the page, which frees it (kw_free).
char* handOver(const std::string& text) {
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace

extern "C" {

// The window in the language the page chose ("nl", "en"); an unknown one speaks English.
EMSCRIPTEN_KEEPALIVE WebWindow* kw_create(const char* language) {
  const std::string spoken = isKnownLanguage(language) ? language : "en";
  useLanguage(spoken, embeddedCatalogue(spoken));
  return new WebWindow();
}

EMSCRIPTEN_KEEPALIVE void kw_free(void* pointer) { std::free(pointer); }
EMSCRIPTEN_KEEPALIVE void kw_set_scale(WebWindow* w, double scale) { w->setScale(scale); }
EMSCRIPTEN_KEEPALIVE char* kw_lay_out(WebWindow* w, int width, int height) {
  return handOver(w->layOut(width, height));
}
EMSCRIPTEN_KEEPALIVE void kw_offer_start(WebWindow* w) { offerStartChoice(w->form()); }
EMSCRIPTEN_KEEPALIVE void kw_paint(WebWindow* w) { w->paint(); }
EMSCRIPTEN_KEEPALIVE void kw_mouse_down(WebWindow* w, int x, int y, int button, int count) {
  w->mouseDown(x, y, button, count);
}
EMSCRIPTEN_KEEPALIVE void kw_mouse_move(WebWindow* w, int x, int y) { w->mouseMove(x, y); }
EMSCRIPTEN_KEEPALIVE void kw_mouse_up(WebWindow* w, int x, int y, int button) {
  w->mouseUp(x, y, button);
}
EMSCRIPTEN_KEEPALIVE int kw_menu_at(WebWindow* w, int x, int y) { return w->menuAt(x, y); }
EMSCRIPTEN_KEEPALIVE int kw_hand_at(WebWindow* w, int x, int y) { return w->handAt(x, y); }
// Whether the page keeps the key from the browser.
EMSCRIPTEN_KEEPALIVE int kw_key(WebWindow* w, int code, int ctrl, int shift, int alt) {
  if (code <= 0 || code >= 0x10000) return 0;
  return w->key(static_cast<uint16_t>(code), ctrl != 0, shift != 0, alt != 0) ? 1 : 0;
}
// What a screen reader activates on the page's exposed controls: a cell, counted from 1; a
// control by its layout name; a row of the size list, from 0.
EMSCRIPTEN_KEEPALIVE void kw_press_cell(WebWindow* w, int column, int row) {
  w->pressCell(column, row);
}
EMSCRIPTEN_KEEPALIVE void kw_click(WebWindow* w, const char* name) {
  w->click(name == nullptr ? "" : name);
}
EMSCRIPTEN_KEEPALIVE void kw_choose_row(WebWindow* w, int row) { w->chooseRow(row); }
// item: as the menus' rows (kw_menus) name it.
EMSCRIPTEN_KEEPALIVE void kw_menu(WebWindow* w, int item) {
  for (const TMenuEntry& entry : menuEntries)
    if (static_cast<int>(entry.item) == item) return w->menu(entry.item);
}
EMSCRIPTEN_KEEPALIVE void kw_paste(WebWindow* w, const char* text) {
  w->paste(text == nullptr ? "" : text);
}

// ---- Answers ----

// A file chosen and read (its first bytes, as many as an open reads at most: kw_facts); no name:
// cancelled.
EMSCRIPTEN_KEEPALIVE void kw_file_chosen(WebWindow* w, const char* name, const uint8_t* bytes,
                                         int length) {
  if (name == nullptr) return w->fileChosen(std::nullopt);
  TChosenFile file{name, true, {}, fileDone};
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(length), maxChosenBytes);
  file.bytes.assign(bytes, bytes + kept);
  w->fileChosen(std::move(file));
}
// A file chosen that the browser could not read, which says no more than that: an input error.
EMSCRIPTEN_KEEPALIVE void kw_file_unreadable(WebWindow* w, const char* name) {
  w->fileChosen(TChosenFile{name == nullptr ? "" : name, false, {}, EIO});
}
// A file chosen that could not be read, for the reason (FileError) that a test gives.
EMSCRIPTEN_KEEPALIVE void kw_file_failed(WebWindow* w, const char* name, int error) {
  w->fileChosen(TChosenFile{name == nullptr ? "" : name, false, {}, error});
}
EMSCRIPTEN_KEEPALIVE void kw_save_name(WebWindow* w, const char* name) {
  w->saveNameChosen(name == nullptr ? std::nullopt : std::optional<std::string>(name));
}
EMSCRIPTEN_KEEPALIVE void kw_confirmed(WebWindow* w, int ok) { w->confirmed(ok != 0); }
EMSCRIPTEN_KEEPALIVE void kw_save_choice(WebWindow* w, int choice) {
  w->saveChoiceMade(static_cast<TSaveChoice>(choice));
}
EMSCRIPTEN_KEEPALIVE void kw_clipboard(WebWindow* w, const char* text) {
  w->clipboardRead(text == nullptr ? "" : text);
}
EMSCRIPTEN_KEEPALIVE void kw_job_done(WebWindow* w, const char* text) { w->jobDone(text); }

// ---- Kept games, links, state ----

// The game the browser keeps: the puzzle file's bytes of a Play-mode game (none in New mode),
// their length in *length, and in *changed whether it changed since it was last saved or
// opened; the bytes handed over.
EMSCRIPTEN_KEEPALIVE char* kw_kept_game(WebWindow* w, int* length, int* changed) {
  const std::vector<uint8_t> bytes = playedGameFile(w->form());
  *length = static_cast<int>(bytes.size());
  *changed = windowView(w->form()).changedSinceKept ? 1 : 0;
  char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (copy != nullptr) std::memcpy(copy, bytes.data(), bytes.size());
  return copy;
}
// The name the kept game goes under: that of the game as last saved or opened.
EMSCRIPTEN_KEEPALIVE char* kw_kept_name(WebWindow* w) {
  return handOver(windowView(w->form()).keptName);
}
// A game kept at an earlier visit, under the puzzle's name, opened again: 1 when it was, 0 when
// it could not be read (the program has said so; the page keeps the copy aside).
EMSCRIPTEN_KEEPALIVE int kw_restore_game(WebWindow* w, const char* name, const uint8_t* bytes,
                                         int length, int changed) {
  const std::string path = std::string(namePrefix) + (name == nullptr ? "" : name);
  return reopenKeptGame(w->form(), path, {bytes, static_cast<std::size_t>(length)}, changed != 0) ==
                 foDone
             ? 1
             : 0;
}
// A kept game the page could not read at all, and a game it cannot keep.
EMSCRIPTEN_KEEPALIVE void kw_kept_game_unreadable(WebWindow* w) { keptGameUnreadable(w->form()); }
EMSCRIPTEN_KEEPALIVE void kw_game_not_kept(WebWindow* w) { gameNotKept(w->form()); }
EMSCRIPTEN_KEEPALIVE void kw_enter_link(WebWindow* w, const char* text) {
  enterLinkedPuzzle(w->form(), text == nullptr ? "" : text);
}
// A link whose '#' part is longer than any puzzle's (kw_facts), not read at all.
EMSCRIPTEN_KEEPALIVE void kw_refuse_long_link(WebWindow* w) { refuseLongLink(w->form()); }
EMSCRIPTEN_KEEPALIVE char* kw_state(WebWindow* w) { return handOver(w->stateJson()); }
EMSCRIPTEN_KEEPALIVE char* kw_menus(WebWindow* w) { return handOver(w->menusJson()); }

// The values the page and its tests take from the program rather than write again: the layout's
// measures, how much of a chosen file an open reads, how long a link's '#' part it reads, the
// canvases' targets, the modes and the kinds of cell as the state names them.
EMSCRIPTEN_KEEPALIVE char* kw_facts() {
  std::string json = "{\"layoutWidth\":" + std::to_string(formClientWidth);
  json += ",\"layoutHeight\":" + std::to_string(formClientHeight);
  json += ",\"minimumZoom\":" + std::to_string(minimumZoom);
  json += ",\"cellPixels\":" + std::to_string(cellPixels);
  json += ",\"listRowHeight\":" + std::to_string(sizeItemHeight);
  json += ",\"maxChosenBytes\":" + std::to_string(maxChosenBytes);
  json += ",\"maxLinkFragment\":" + std::to_string(maxLinkFragmentChars);
  json += ",\"targets\":{\"client\":" + std::to_string(static_cast<int>(WebTarget::Client)) +
          ",\"board\":" + std::to_string(static_cast<int>(WebTarget::Board)) + "}";
  json +=
      ",\"modes\":{\"new\":" + std::to_string(pmNew) + ",\"play\":" + std::to_string(pmPlay) + "}";
  json += ",\"cellKinds\":{\"empty\":" + std::to_string(ckEmpty) +
          ",\"given\":" + std::to_string(ckGiven) + ",\"played\":" + std::to_string(ckPlayed) +
          ",\"hint\":" + std::to_string(ckHint) + "}";
  json += ",\"languages\":[";
  for (const texts::TLanguageName& language : texts::languageNames) {
    if (language.code != texts::languageNames.front().code) json += ',';
    json += "{\"code\":\"" + std::string(language.code) + "\",\"name\":\"" +
            std::string(language.name) + "\"}";
  }
  json += ']';
  // The roles of the parts of the exposed board and size list.
  json += ",\"ariaParts\":{\"row\":\"row\",\"cell\":\"gridcell\",\"listRow\":\"option\"}}";
  return handOver(json);
}

// A picture's file read into RGBA pixels: *width and *height set, the pixels handed over; none
// for a file that is not one.
EMSCRIPTEN_KEEPALIVE uint8_t* kw_picture(const uint8_t* bytes, int length, int* width,
                                         int* height) {
  const std::optional<RgbaPicture> picture = readBitmap({bytes, static_cast<std::size_t>(length)});
  if (!picture) return nullptr;
  *width = picture->width;
  *height = picture->height;
  auto* copy = static_cast<uint8_t*>(std::malloc(picture->rgba.size()));
  if (copy != nullptr) std::memcpy(copy, picture->rgba.data(), picture->rgba.size());
  return copy;
}

// ---- The worker ----

// The worker's work: a job's text (job_text) to its result's text; a job that is not one is
// answered with nothing (a null pointer).
EMSCRIPTEN_KEEPALIVE char* kw_run_job(const char* text) {
  const std::optional<TBackgroundJob> job = readJobText(text);
  return job ? handOver(resultText(job->kind, runJob(*job))) : nullptr;
}

}  // extern "C"

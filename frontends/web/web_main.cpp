// web_main: the calls the page (page.js) makes into the program: a window made and driven, and,
// in the page's worker, a new puzzle made. The page holds the window; nothing here keeps state.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "frontends/web/embedded_catalogues.h"
#include "frontends/web/job_text.h"
#include "frontends/web/web_window.h"
#include "i18n/language.h"
#include "ui/door.h"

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
EMSCRIPTEN_KEEPALIVE void kw_key(WebWindow* w, int code) {
  if (code > 0 && code < 0x10000) w->key(static_cast<uint16_t>(code));
}
EMSCRIPTEN_KEEPALIVE void kw_menu(WebWindow* w, int item) {
  chooseMenuItem(w->form(), static_cast<TMenuItem>(item));
}

// ---- Answers ----

// A file chosen and read, or one that could not be read (error: why); no name: cancelled.
EMSCRIPTEN_KEEPALIVE void kw_file_chosen(WebWindow* w, const char* name, const uint8_t* bytes,
                                         int length, int error) {
  if (name == nullptr) return w->fileChosen(std::nullopt);
  TChosenFile file{name, error == fileDone, {}, static_cast<FileError>(error)};
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(length), maxChosenBytes);
  file.bytes.assign(bytes, bytes + kept);
  w->fileChosen(std::move(file));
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

// The kept game's bytes: their length in *length, whether it changed since it was last saved or
// opened in *changed, the bytes handed over.
EMSCRIPTEN_KEEPALIVE char* kw_kept_game(WebWindow* w, int* length, int* changed) {
  const std::string bytes = w->keptGameBytes();
  *length = static_cast<int>(bytes.size());
  *changed = w->gameChanged() ? 1 : 0;
  char* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
  if (copy != nullptr) std::memcpy(copy, bytes.data(), bytes.size());
  return copy;
}
EMSCRIPTEN_KEEPALIVE void kw_restore_game(WebWindow* w, const char* name, const uint8_t* bytes,
                                          int length, int changed) {
  w->restoreGame(name, std::string(reinterpret_cast<const char*>(bytes), length), changed != 0);
}
EMSCRIPTEN_KEEPALIVE void kw_enter_link(WebWindow* w, const char* text) {
  w->enterLinkedPuzzle(text);
}
EMSCRIPTEN_KEEPALIVE char* kw_link_text(WebWindow* w) { return handOver(w->linkText()); }
EMSCRIPTEN_KEEPALIVE char* kw_state(WebWindow* w) { return handOver(w->stateJson()); }
EMSCRIPTEN_KEEPALIVE void kw_link_copied(WebWindow* w) { w->linkCopied(); }
EMSCRIPTEN_KEEPALIVE char* kw_menu_json(WebWindow* w) { return handOver(w->menuJson()); }

// ---- The worker ----

// The worker's work: a job's text (job_text) to its result's text; a job that is not one is
// answered with nothing (a null pointer).
EMSCRIPTEN_KEEPALIVE char* kw_run_job(const char* text) {
  const std::optional<TBackgroundJob> job = readJobText(text);
  return job ? handOver(resultText(job->kind, runJob(*job))) : nullptr;
}

}  // extern "C"

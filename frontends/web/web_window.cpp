// web_window: the controls drawn on the page's canvas, the page's input, the port's services.
#include "frontends/web/web_window.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "frontends/drawn/font_metrics.h"
#include "frontends/web/file_filter.h"
#include "frontends/web/job_text.h"
#include "i18n/translate.h"
#include "solver/text_form.h"
#include "ui/door.h"

// ---- The page's services (page.js) ----

EM_JS(void, pageRequestPaint, (), { Module.page.requestPaint(); });
EM_JS(void, pageBoardSize, (int width, int height), { Module.page.draw.boardSize(width, height); });
EM_JS(void, pageShowBoard, (int x, int y), { Module.page.draw.showBoard(x, y); });
EM_JS(void, pagePicture, (const char* name, int x, int y, int width, int height),
      { Module.page.draw.picture(UTF8ToString(name), x, y, width, height); });
EM_JS(void, pageSetCaption, (const char* caption), { document.title = UTF8ToString(caption); });
EM_JS(void, pageOpenFile, (const char* accept), { Module.page.files.open(UTF8ToString(accept)); });
EM_JS(void, pageAskSaveName,
      (const char* title, const char* hint, const char* ok, const char* cancel), {
        Module.page.dialogs.saveName(UTF8ToString(title), UTF8ToString(hint), UTF8ToString(ok),
                                     UTF8ToString(cancel));
      });
// The path as the save routine made it: the name typed, "BIN_" before its last part.
EM_JS(int, pageNameTaken, (const char* path),
      { return Module.page.files.taken(UTF8ToString(path)) ? 1 : 0; });
// Whether the download started.
EM_JS(int, pageDownload, (const char* path, const uint8_t* bytes, int length), {
  return Module.page.files.download(UTF8ToString(path), HEAPU8.slice(bytes, bytes + length)) ? 1
                                                                                             : 0;
});
EM_JS(void, pageConfirm, (const char* question, const char* ok, const char* cancel), {
  Module.page.dialogs.confirm(UTF8ToString(question), UTF8ToString(ok), UTF8ToString(cancel));
});
EM_JS(void, pageAskToSave,
      (const char* question, const char* save, const char* discard, const char* cancel), {
        Module.page.dialogs.askToSave(UTF8ToString(question), UTF8ToString(save),
                                      UTF8ToString(discard), UTF8ToString(cancel));
      });
EM_JS(void, pageShowAbout, (const char* text, const char* ok),
      { Module.page.dialogs.about(UTF8ToString(text), UTF8ToString(ok)); });
EM_JS(void, pageOpenUrl, (const char* url), { Module.page.openUrl(UTF8ToString(url)); });
EM_JS(void, pageReadClipboard, (), { Module.page.clipboard.read(); });
EM_JS(void, pageWriteClipboard, (const char* text),
      { Module.page.clipboard.write(UTF8ToString(text)); });
EM_JS(void, pageRandomSeed, (uint32_t * words), {
  const seed = Module.page.randomSeed();
  HEAPU32[words >> 2] = seed[0];
  HEAPU32[(words >> 2) + 1] = seed[1];
});
EM_JS(void, pageRunJob, (const char* job), { Module.page.runJob(UTF8ToString(job)); });
EM_JS(void, pageSetBusy, (int busy), { Module.page.setBusy(busy != 0); });

namespace {

TRect boundsOf(const TControl& control) {
  return {control.Left, control.Top, control.Left + control.Width, control.Top + control.Height};
}

void jsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

WebWindow::WebWindow()
    : boardCanvas_(controlSpec("gamebox").font.face, WebTarget::Board),
      formCanvas_(formFont.face, WebTarget::Client),
      form_(std::make_unique<TForm1>(*this)),
      controls_(*form_, formCanvas_,
                {[this] { invalidate(); },
                 [](std::string_view picture, const PixelRect& pixels) {
                   pagePicture(std::string(picture).c_str(), pixels.x, pixels.y, pixels.width,
                               pixels.height);
                 }},
                true) {
  boardCanvas_.drawn = [this] { invalidate(); };
  formCanvas_.Font = TFont{formFont.color, formFont.height, formFont.style};
  for (const TControlSpec& row : formControls)
    if (TControl* control = form_->control(row.name)) control->changed = [this] { invalidate(); };
  createWindow(*form_);
}

WebWindow::~WebWindow() { form_.reset(); }

void WebWindow::setScale(double scale) {
  if (scale == scale_ && boardSize_.width > 0) return paint();
  boardCanvas_.setScale(scale);
  formCanvas_.setScale(scale);
  scale_ = scale;
  boardSize_ = {};  // a new image at the new scale, painted whole
  paint();
}

// ---- Drawing ----

void WebWindow::invalidate() {
  if (paintAsked_ || painting_) return;
  paintAsked_ = true;
  pageRequestPaint();
}

void WebWindow::paint() {
  // The board's image, made anew and painted whole when its size changed, as the desktop's
  // backing image is; otherwise it keeps what was drawn since (the ring, hint marks).
  painting_ = true;
  const TPaintBox& board = form_->gamebox;
  const PixelRect size = PixelMap(scale_).span(0, 0, board.Width, board.Height);
  if (size.width != boardSize_.width || size.height != boardSize_.height) {
    boardSize_ = size;
    pageBoardSize(size.width, size.height);
    paintBoard(*form_);
  }
  formCanvas_.fill({0, 0, formClientWidth, formClientHeight}, formColor);
  paintWindow(*form_);
  controls_.paint();
  const PixelRect place = formCanvas_.pixelsOf(boundsOf(board));
  pageShowBoard(place.x, place.y);
  painting_ = false;
  paintAsked_ = false;
}

// ---- Input ----

void WebWindow::mouseDown(int x, int y, int button, int clickCount) {
  controls_.mouseDown(x, y, button, clickCount);
}
void WebWindow::mouseMove(int x, int y) { controls_.mouseMove(x, y); }
void WebWindow::mouseUp(int x, int y, int button) { controls_.mouseUp(x, y, button); }
bool WebWindow::menuAt(int x, int y) const { return controls_.menuAt(x, y); }
bool WebWindow::handAt(int x, int y) const { return controls_.handAt(x, y); }

void WebWindow::key(uint16_t code) { pressKey(*form_, code); }

// ---- Dialogs and services ----

void WebWindow::openDialog(std::string_view filter,
                           std::function<void(std::optional<TChosenFile>)> answer) {
  fileAnswer_ = std::move(answer);
  pageOpenFile(acceptList(filter).c_str());
}

void WebWindow::fileChosen(std::optional<TChosenFile> file) {
  if (auto answer = std::exchange(fileAnswer_, nullptr)) answer(std::move(file));
}

void WebWindow::saveDialog(std::string_view filter,
                           std::function<void(std::optional<std::string>)> answer) {
  nameAnswer_ = std::move(answer);
  const std::string hint(filter.substr(0, filter.find('|')));
  pageAskSaveName(std::string(std::string_view(texts::saveNameLabel)).c_str(), hint.c_str(),
                  std::string(std::string_view(texts::buttonSave)).c_str(),
                  std::string(std::string_view(texts::buttonCancel)).c_str());
}

void WebWindow::saveNameChosen(std::optional<std::string> name) {
  if (auto answer = std::exchange(nameAnswer_, nullptr)) answer(std::move(name));
}

void WebWindow::confirm(std::string_view question, std::function<void(bool)> answer) {
  confirmAnswer_ = std::move(answer);
  pageConfirm(std::string(question).c_str(), std::string(std::string_view(texts::buttonOk)).c_str(),
              std::string(std::string_view(texts::buttonCancel)).c_str());
}

void WebWindow::confirmed(bool ok) {
  if (auto answer = std::exchange(confirmAnswer_, nullptr)) answer(ok);
}

void WebWindow::askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) {
  choiceAnswer_ = std::move(answer);
  pageAskToSave(std::string(question).c_str(),
                std::string(std::string_view(texts::buttonSave)).c_str(),
                std::string(std::string_view(texts::buttonDiscard)).c_str(),
                std::string(std::string_view(texts::buttonCancel)).c_str());
}

void WebWindow::saveChoiceMade(TSaveChoice choice) {
  if (auto answer = std::exchange(choiceAnswer_, nullptr)) answer(choice);
}

void WebWindow::setCaption(std::string_view caption) {
  caption_ = caption;
  pageSetCaption(caption_.c_str());
}

void WebWindow::openUrl(const std::string& url) { pageOpenUrl(url.c_str()); }

void WebWindow::readClipboard(std::function<void(std::string)> answer) {
  clipboardAnswer_ = std::move(answer);
  pageReadClipboard();
}

void WebWindow::clipboardRead(std::string text) {
  if (auto answer = std::exchange(clipboardAnswer_, nullptr)) answer(std::move(text));
}

void WebWindow::setClipboardText(std::string_view text) {
  pageWriteClipboard(std::string(text).c_str());
}

void WebWindow::showAbout(std::string_view text) {
  pageShowAbout(std::string(text).c_str(), std::string(std::string_view(texts::buttonOk)).c_str());
}

uint64_t WebWindow::randomSeed() {
  uint32_t words[2] = {0, 0};
  pageRandomSeed(words);
  return (uint64_t{words[0]} << 32) | words[1];
}

void WebWindow::runInBackground(const TBackgroundJob& job, std::function<bool()>,
                                std::function<void(TJobResult)> done) {
  jobAnswer_ = std::move(done);
  jobKind_ = job.kind;
  pageRunJob(jobText(job).c_str());
}

void WebWindow::jobDone(std::string_view text) {
  if (auto answer = std::exchange(jobAnswer_, nullptr)) answer(readResultText(jobKind_, text));
}

void WebWindow::setBusy(bool busy) { pageSetBusy(busy ? 1 : 0); }

bool WebWindow::pathTaken(const std::string& path) { return pageNameTaken(path.c_str()) != 0; }

TFileOutcome WebWindow::writeBytes(const std::string& path, std::span<const uint8_t> bytes,
                                   const std::function<void(const std::string&)>&) {
  return pageDownload(path.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0
             ? foDone
             : foFileError;
}

// ---- Kept games and links ----

std::string WebWindow::keptGameBytes() const {
  if (form_->playMode != pmPlay) return {};
  TPuzzleFiles files;
  files.packBoard(form_->game);
  const std::vector<uint8_t> bytes = files.fileBytes();
  return std::string(bytes.begin(), bytes.end());
}

bool WebWindow::gameChanged() const { return !(form_->currentGame() == form_->keptGame); }

void WebWindow::restoreGame(const std::string& name, const std::string& bytes, bool changed) {
  const std::vector<uint8_t> data(bytes.begin(), bytes.end());
  if (openFileBytes(*form_, name, data) == foDone && changed) form_->keptGame = TGameImage{};
}

void WebWindow::enterLinkedPuzzle(std::string_view text) {
  // Only a puzzle asks before the game goes: a link that holds none costs nothing.
  if (!playablePuzzleText(*form_, text)) return;
  form_->keepOrDiscardGame([this, text = std::string(text)](bool discard) {
    if (discard) enterPuzzleText(*form_, text, texts::linkedPuzzleName);
  });
}

std::string WebWindow::linkText() const {
  return puzzleText(gridFromBoard(form_->game, givenKinds));
}

void WebWindow::linkCopied() { form_->msglabel.setCaption(texts::linkCopied); }

std::string WebWindow::menuJson() const {
  std::string json = "{\"game\":";
  jsonString(json, texts::menuGame);
  json += ",\"help\":";
  jsonString(json, texts::menuHelpTitle);
  json += ",\"newPuzzle\":";
  jsonString(json, texts::menuNewPuzzle);
  json += ",\"copyLink\":";
  jsonString(json, texts::menuCopyLink);
  json += ",\"items\":[";
  bool first = true;
  for (const TMenuEntry& entry : menuEntries) {
    json += first ? "{" : ",{";
    first = false;
    json += "\"item\":" + std::to_string(static_cast<int>(entry.item)) + ",\"text\":";
    jsonString(json, entry.text);
    json += ",\"name\":";
    jsonString(json, entry.name);
    json += ",\"shortcut\":" + std::to_string(static_cast<int>(entry.shortcut)) +
            ",\"menu\":" + std::to_string(static_cast<int>(entry.menu)) +
            ",\"sub\":" + (entry.inNewPuzzleMenu ? "true" : "false") +
            ",\"separator\":" + (entry.separatorBefore ? "true" : "false") + "}";
  }
  json += "]}";
  return json;
}

std::string WebWindow::stateJson() {
  std::string json = "{\"message\":";
  jsonString(json, form_->msglabel.Caption());
  json += ",\"caption\":";
  jsonString(json, caption_);
  json += ",\"puzzleName\":";
  jsonString(json, form_->files.puzzleName);
  const auto flag = [&json](const char* name, bool value) {
    json += std::string(",\"") + name + "\":" + (value ? "true" : "false");
  };
  const auto number = [&json](const char* name, long value) {
    json += std::string(",\"") + name + "\":" + std::to_string(value);
  };
  flag("newDown", form_->newBtn.Down());
  flag("playDown", form_->playBtn.Down());
  flag("listEnabled", form_->sizebox.Enabled());
  flag("hintEnabled", form_->hintBtn.Enabled());
  number("listRow", form_->sizebox.ItemIndex());
  number("mode", form_->playMode);
  number("last", form_->game.lastMove);
  number("ring", form_->ringCell);
  json += ",\"board\":";
  jsonString(json, boardLines(form_->game));
  json += ",\"controls\":[";
  bool first = true;
  for (const TControlSpec& row : formControls) {
    const TControl& control = *form_->control(row.name);
    json += first ? "{" : ",{";
    first = false;
    json += "\"name\":";
    jsonString(json, row.name);
    json += ",\"kind\":" + std::to_string(static_cast<int>(row.kind));
    number("left", control.Left);
    number("top", control.Top);
    number("width", control.Width);
    number("height", control.Height);
    flag("enabled", control.Enabled());
    if (row.kind == TControlKind::SpeedButton) {
      const auto& button = static_cast<const TSpeedButton&>(control);
      flag("toggle", row.groupIndex != 0);
      flag("down", button.Down());
      json += ",\"text\":";
      jsonString(json, button.Caption);
    } else if (row.kind == TControlKind::Label) {
      json += ",\"text\":";
      jsonString(json, static_cast<const TLabel&>(control).Caption());
    } else if (row.kind == TControlKind::Image) {
      json += ",\"text\":";
      jsonString(json, row.name == "hintBtn" ? std::string_view(texts::hintPictureName)
                                             : std::string_view(texts::logoName));
    }
    json += "}";
  }
  json += "]}";
  return json;
}

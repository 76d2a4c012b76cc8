// web_window: the controls drawn on the page's canvas, the page's input, the port's services.
#include "ui/web/web_window.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "i18n/translate.h"
#include "solver/text_form.h"
#include "ui/font_metrics.h"
#include "ui/web/file_filter.h"
#include "ui/web/job_text.h"
#include "ui/window_events.h"

// ---- The page's services (page.js) ----

EM_JS(void, pageRequestPaint, (), { Module.page.requestPaint(); });
EM_JS(void, pageBoardSize, (int width, int height), { Module.page.draw.boardSize(width, height); });
EM_JS(void, pageShowBoard, (int x, int y), { Module.page.draw.showBoard(x, y); });
// The strings arrive as pointers to UTF-8 text and UTF8ToString makes JavaScript strings of them
// during the call, so the caller's buffers need to live only until it returns.
EM_JS(void, pagePicture, (const char* name, int x, int y, int width, int height),
      { Module.page.draw.picture(UTF8ToString(name), x, y, width, height); });
EM_JS(void, pageSetCaption, (const char* caption), { document.title = UTF8ToString(caption); });
EM_JS(void, pageOpenFile, (const char* accept), { Module.page.files.open(UTF8ToString(accept)); });
// This only puts the question; the typed name, or nothing after a cancel, comes back later through
// WebWindow::saveNameChosen.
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
// HEAPU32 counts in four-byte words, so the byte address is divided by four. The caller supplies
// room for two aligned words.
EM_JS(void, pageRandomSeed, (uint32_t * words), {
  const seed = Module.page.randomSeed();
  HEAPU32[words >> 2] = seed[0];
  HEAPU32[(words >> 2) + 1] = seed[1];
});
EM_JS(void, pageRunJob, (const char* job), { Module.page.runJob(UTF8ToString(job)); });
EM_JS(void, pageSetBusy, (int busy), { Module.page.setBusy(busy != 0); });

namespace {

// The desktop's bevels and list colours (Qt's default palette), as 0xRRGGBB.
constexpr uint32_t bevelLight = 0xFFFFFF, bevelMidlight = 0xCACACA, bevelDark = 0x9F9F9F,
                   bevelShadow = 0x767676, disabledText = 0xBEBEBE, listBase = 0xFFFFFF,
                   listFrame = 0xA0A0A0, highlight = 0x308CC6, highlightedText = 0xFFFFFF;

// A page colour (0xRRGGBB) as a port colour.
TColor portColor(uint32_t rgb) {
  // The two formats hold red and blue at opposite ends, so these swap while green stays: 0x308CC6
  // becomes 0xC68C30.
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// Right and Bottom lie one past the last pixel: a control at Left 10 with Width 20 gives Right 30
// and covers 10 to 29.
TRect boundsOf(const TControl& control) {
  return {control.Left, control.Top, control.Left + control.Width, control.Top + control.Height};
}

// Appends text as a quoted JSON string. Quotes, backslashes and control characters are escaped;
// all other bytes, UTF-8 sequences included, pass unchanged.
void jsonString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      // A quote or backslash keeps its own character after the added backslash, so a"b is written
      // as a\"b.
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
      formCanvas_(formFont.face, WebTarget::Client) {
  // Drawing on the board's image changes nothing on the page by itself, so each such call asks for
  // a paint, which copies the image into place. The form's canvas needs no such hook, as paint()
  // redraws it whole.
  boardCanvas_.drawn = [this] { invalidate(); };
  form_ = std::make_unique<TForm1>(*this);
  formCanvas_.Font = TFont{formFont.color, formFont.height, formFont.style};
  for (const TControlSpec& row : formControls)
    if (TControl* control = form_->control(row.name)) control->changed = [this] { invalidate(); };
  // This comes last, when the canvases, the form and the change hooks are ready, so that whatever
  // creation changes or draws already leads to a paint.
  createWindow(*form_);
}

// The form was built with this window as its port, so it is destroyed first, while the window's
// other members still exist.
WebWindow::~WebWindow() { form_.reset(); }

// Sets the canvas pixels per layout pixel and paints at once. An unchanged scale keeps the board's
// image with its marks; the width test sends the first call down the full path even if the scale
// equals the initial one.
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
  // While painting_ is set, requests are dropped: paintBoard draws through boardCanvas_, whose
  // drawn hook leads here, and without this test a paint would ask for the next one.
  if (paintAsked_ || painting_) return;
  paintAsked_ = true;
  pageRequestPaint();
}

// Draws the whole client area afresh, from back to front: background, the form's own painting, the
// controls, then the board's image. The board's image itself is redrawn only when its pixel size
// changed.
void WebWindow::paint() {
  // The board's image, made anew and painted whole when its size changed, as the desktop's
  // backing image is; otherwise it keeps what was drawn since (the ring, hint marks).
  painting_ = true;
  const TPaintBox& board = form_->gamebox;
  // The size is measured from the origin, not from the board's place in the window, so the image's
  // size does not depend on how that place rounds to pixels.
  const PixelRect size = PixelMap(scale_).span(0, 0, board.Width, board.Height);
  if (size.width != boardSize_.width || size.height != boardSize_.height) {
    boardSize_ = size;
    pageBoardSize(size.width, size.height);
    paintBoard(*form_);
  }
  // The fill wipes the previous frame, so it has to come before everything else drawn on the
  // client canvas.
  formCanvas_.fill({0, 0, formClientWidth, formClientHeight}, formColor);
  paintWindow(*form_);
  for (const TControlSpec& row : formControls) drawControl(row);
  // Only the corner is used here; the image already has its size.
  const PixelRect place = formCanvas_.pixelsOf(boundsOf(board));
  pageShowBoard(place.x, place.y);
  painting_ = false;
  // Cleared at the end, so the next change can ask for a paint again.
  paintAsked_ = false;
}

// The row's kind selects the cast, so a layout row's kind must agree with the real type of the
// control it names.
void WebWindow::drawControl(const TControlSpec& row) {
  const TControl& control = *form_->control(row.name);
  switch (row.kind) {
    case TControlKind::PaintBox: break;  // the form paints the board
    case TControlKind::SpeedButton:
      drawSpeedButton(row, static_cast<const TSpeedButton&>(control));
      break;
    case TControlKind::Label:
      formCanvas_.textAt(control.Left, control.Top, row.font,
                         static_cast<const TLabel&>(control).Caption());
      break;
    case TControlKind::Image: {
      // The copy supplies the terminating zero that the page's string conversion relies on.
      const std::string name(row.picture);
      const TRect r = boundsOf(control);
      const PixelRect pixels = formCanvas_.pixelsOf(r);
      pagePicture(name.c_str(), pixels.x, pixels.y, pixels.width, pixels.height);
      break;
    }
    case TControlKind::ListBox: drawListBox(row); break;
  }
}

void WebWindow::drawSpeedButton(const TControlSpec& row, const TSpeedButton& button) {
  const TRect r = boundsOf(button);
  // A button looks sunk while it is down in its group or while it is held with the pointer over
  // it; sliding off raises it again. Comparing addresses works because pressed_ points into the
  // same formControls table that paint() walks.
  const bool sunk = button.Down() || (pressed_ == &row && pressedInside_);
  // Two bevels: the outer light above and left and dark below and right, the inner likewise;
  // sunk, the other way round.
  const uint32_t outerLit = sunk ? bevelShadow : bevelLight,
                 outerShade = sunk ? bevelLight : bevelShadow;
  const uint32_t innerLit = sunk ? bevelDark : bevelMidlight,
                 innerShade = sunk ? bevelMidlight : bevelDark;
  formCanvas_.fill(r, clBtnFace);
  // Draws a frame one layout pixel wide just inside the box. The shaded edges are filled last and
  // so own the top right and bottom left corners.
  const auto frame = [this](TRect box, uint32_t lit, uint32_t shade) {
    formCanvas_.fill({box.Left, box.Top, box.Right, box.Top + 1}, portColor(lit));
    formCanvas_.fill({box.Left, box.Top, box.Left + 1, box.Bottom}, portColor(lit));
    formCanvas_.fill({box.Left, box.Bottom - 1, box.Right, box.Bottom}, portColor(shade));
    formCanvas_.fill({box.Right - 1, box.Top, box.Right, box.Bottom}, portColor(shade));
  };
  frame(r, outerLit, outerShade);
  // The second bevel lies one layout pixel further in, directly against the first.
  frame({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, innerLit, innerShade);
  TFontSpec font = row.font;
  if (!button.Enabled()) font.color = portColor(disabledText);
  const FontMetrics& metrics = metricsOf(font);
  // A sunk button's caption moves one layout pixel right and down along with the bevels.
  const int shift = sunk ? 1 : 0;
  const int width = textWidth(font, button.Caption);
  // The caption is centred with whole-number division: a text 51 wide on a button 80 wide starts
  // 14 from the left edge, or 15 when sunk. Vertically, ascent plus descent counts as the text's
  // height.
  formCanvas_.textAt(r.Left + (button.Width - width) / 2 + shift,
                     r.Top + (button.Height - metrics.ascent - metrics.descent) / 2 + shift, font,
                     button.Caption);
}

void WebWindow::drawListBox(const TControlSpec& row) {
  const TListBox& list = form_->sizebox;
  const TRect r = boundsOf(list);
  // The frame is what remains visible of this fill after the next one covers all but a border of
  // one layout pixel.
  formCanvas_.fill(r, portColor(listFrame));
  formCanvas_.fill({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, portColor(listBase));
  // During a drag the bar follows dragRow_, while the list's own ItemIndex stays as it was until
  // mouseUp applies the row.
  const int current = listDragging_ ? dragRow_ : list.ItemIndex();
  const FontMetrics& metrics = metricsOf(row.font);
  for (int i = 0; i < static_cast<int>(list.Items.size()); ++i) {
    const int top = r.Top + 1 + i * sizeItemHeight;
    // A row that would not fit whole above the bottom border is left out, with all after it. With
    // rows 16 high in a list from 0 to 82, the fifth ends at 81 and is drawn; a sixth would end at
    // 97.
    if (top + sizeItemHeight > r.Bottom - 1) break;
    TFontSpec font = row.font;
    if (i == current) {
      // The bar spans the width inside the frame. A disabled list still shows its selection, on a
      // grey bar instead of the highlight colour.
      formCanvas_.fill({r.Left + 1, top, r.Right - 1, top + sizeItemHeight},
                       portColor(list.Enabled() ? highlight : bevelDark));
      font.color = portColor(highlightedText);
    } else if (!list.Enabled()) {
      font.color = portColor(disabledText);
    }
    formCanvas_.textAt(r.Left + 3, top + (sizeItemHeight - metrics.ascent - metrics.descent) / 2,
                       font, list.Items[i]);
  }
}

// ---- Input ----

bool WebWindow::inside(const TControl& control, int x, int y) {
  // The right and bottom edges do not belong to the control, so two controls that touch never both
  // claim a point.
  return x >= control.Left && y >= control.Top && x < control.Left + control.Width &&
         y < control.Top + control.Height;
}

// Gives the topmost control at a point, whether enabled or not, or null over the bare form.
const TControlSpec* WebWindow::controlAt(int x, int y) const {
  // The last made lies on top, as the desktop stacks its widgets.
  for (auto row = std::rbegin(formControls); row != std::rend(formControls); ++row)
    if (inside(*form_->control(row->name), x, y)) return &*row;
  return nullptr;
}

// Turns a height in the client area into a row of the size list. With nearest, points beyond the
// rows give the first or last one; without it they give -1.
int WebWindow::listRowAt(int y, bool nearest) const {
  const TListBox& list = form_->sizebox;
  // Division rounds towards zero, so a point just above the rows also yields 0: with Top 100 and
  // rows 16 high, y = 95 gives -6 / 16 = 0. That is why both returns below test y against the
  // first row's top as well.
  const int row = (y - list.Top - 1) / sizeItemHeight;
  const int rows = static_cast<int>(list.Items.size());
  // The clamp needs at least one row. mouseMove asks for the nearest row only during a drag, and a
  // drag starts on an existing row.
  if (nearest) return std::clamp(y < list.Top + 1 ? 0 : row, 0, rows - 1);
  return y >= list.Top + 1 && row < rows ? row : -1;
}

void WebWindow::mouseDown(int x, int y, int button, int clickCount) {
  const TControlSpec* row = controlAt(x, y);
  // One press is followed at a time: until it is released, further buttons are ignored.
  if (row == nullptr || pressed_ != nullptr || listDragging_) return;
  const TControl& control = *form_->control(row->name);
  if (!control.Enabled()) return;  // a disabled control takes no mouse, as on the desktop
  switch (row->kind) {
    // The board reacts to the press itself, with any button, and gets coordinates relative to its
    // own corner. Nothing is kept for mouseUp.
    case TControlKind::PaintBox: pressBoard(*form_, x - control.Left, y - control.Top); break;
    case TControlKind::SpeedButton:
      // Button 0 is the left one. The others press a speed button only if its layout row reacts to
      // mouse-ups.
      if (button == 0 || row->event == TControlEvent::MouseUp) {
        pressed_ = row;
        pressedButton_ = button;
        pressedInside_ = true;
        invalidate();
      }
      break;
    case TControlKind::Image:
      // The second press of a double click starts no click: a double click is one click.
      if (button == 0 && clickCount < 2) {
        // No paint is requested, since a picture looks the same when pressed.
        pressed_ = row;
        pressedButton_ = button;
        pressedInside_ = true;
      }
      break;
    case TControlKind::ListBox:
      if (button != 0) break;
      // The press merely marks the row; the size changes on release. A press below the last row or
      // on the top border starts no drag.
      if (const int list = listRowAt(y, false); list >= 0) {
        listDragging_ = true;
        dragRow_ = list;
        invalidate();
      }
      break;
    case TControlKind::Label: break;
  }
}

// Follows a press that mouseDown began; without one, movement does nothing.
void WebWindow::mouseMove(int x, int y) {
  if (listDragging_) {
    // The nearest row is taken, so a pointer that leaves the list keeps its first or last row
    // marked.
    dragRow_ = listRowAt(y, true);
    invalidate();
  } else if (pressed_ != nullptr) {
    const bool over = inside(*form_->control(pressed_->name), x, y);
    // A paint is needed only when the pointer crosses the control's edge, not for every movement.
    if (over != pressedInside_) invalidate();
    pressedInside_ = over;
  }
}

void WebWindow::mouseUp(int x, int y, int button) {
  if (listDragging_) {
    // Releasing another button leaves the drag going.
    if (button != 0) return;
    listDragging_ = false;
    invalidate();
    // The row last marked is applied, even if the pointer has left the list. The drag flag is
    // already cleared, so the next paint shows the list's own selection.
    chooseSizeRow(*form_, dragRow_);
    return;
  }
  // Only the button that started the press can end it.
  if (pressed_ == nullptr || button != pressedButton_) return;
  const TControlSpec* row = pressed_;
  // The press is forgotten before the handler runs, so the button is drawn raised and a new press
  // is accepted even if the handler leaves a dialog open.
  pressed_ = nullptr;
  invalidate();
  // Releasing outside the control cancels the click.
  if (!inside(*form_->control(row->name), x, y)) return;
  if (row->event == TControlEvent::MouseUp)
    mouseUpControl(*form_, row->name);
  else if (button == 0)
    clickControl(*form_, row->name);
}

// The context menu belongs to the bare form and the labels; elsewhere a press may already mean
// something.
bool WebWindow::menuAt(int x, int y) const {
  const TControlSpec* row = controlAt(x, y);
  return row == nullptr || row->kind == TControlKind::Label;
}

bool WebWindow::handAt(int x, int y) const {
  const TControlSpec* row = controlAt(x, y);
  return row != nullptr && row->handCursor;
}

void WebWindow::key(uint16_t code) { pressKey(*form_, code); }

// ---- Dialogs and services ----

void WebWindow::openDialog(std::string_view filter,
                           std::function<void(std::optional<TChosenFile>)> answer) {
  // The answer is stored before the page is asked, and fileChosen hands the result to it. The
  // save, confirm, clipboard and job routines work in the same pairs, each with its own slot.
  fileAnswer_ = std::move(answer);
  pageOpenFile(acceptList(filter).c_str());
}

void WebWindow::fileChosen(std::optional<TChosenFile> file) {
  // The slot is emptied before the call, so the answer may itself open another dialog and store a
  // new one, and a repeated report from the page does nothing.
  if (auto answer = std::exchange(fileAnswer_, nullptr)) answer(std::move(file));
}

void WebWindow::saveDialog(std::string_view filter,
                           std::function<void(std::optional<std::string>)> answer) {
  nameAnswer_ = std::move(answer);
  // The hint is the filter's first part: "Puzzles|*.x" gives "Puzzles". Without a bar, find
  // returns npos and the whole filter is used.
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
  // The caption is also kept here because stateJson reports it.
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
  // The first word forms the upper half: words 1 and 2 give 0x0000000100000002. It is widened
  // before the shift, as a 32-bit value cannot be shifted by 32.
  return (uint64_t{words[0]} << 32) | words[1];
}

void WebWindow::runInBackground(const TBackgroundJob& job, std::function<bool()>,
                                std::function<void(TJobResult)> done) {
  jobAnswer_ = std::move(done);
  // The result returns as bare text, so jobDone needs the job's kind to know how to read it.
  jobKind_ = job.kind;
  pageRunJob(jobText(job).c_str());
}

void WebWindow::jobDone(std::string_view text) {
  // The text is parsed only if an answer is waiting.
  if (auto answer = std::exchange(jobAnswer_, nullptr)) answer(readResultText(jobKind_, text));
}

void WebWindow::setBusy(bool busy) { pageSetBusy(busy ? 1 : 0); }

bool WebWindow::pathTaken(const std::string& path) { return pageNameTaken(path.c_str()) != 0; }

TFileOutcome WebWindow::writeBytes(const std::string& path, std::span<const uint8_t> bytes,
                                   const std::function<void(const std::string&)>&) {
  // foDone means that the download started, which is all the page reports. The page takes its own
  // copy of the bytes, so the span need not outlive the call.
  return pageDownload(path.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0
             ? foDone
             : foFileError;
}

// ---- Kept games and links ----

std::string WebWindow::keptGameBytes() const {
  // Outside play mode there is no game to keep, and the result is empty.
  if (form_->playMode != pmPlay) return {};
  TPuzzleFiles files;
  files.packBoard(form_->game);
  const std::vector<uint8_t> bytes = files.fileBytes();
  // The string serves as a byte container and may hold zeros, so its length counts, not a
  // terminator.
  return std::string(bytes.begin(), bytes.end());
}

bool WebWindow::gameChanged() const { return !(form_->currentGame() == form_->keptGame); }

void WebWindow::restoreGame(const std::string& name, const std::string& bytes, bool changed) {
  const std::vector<uint8_t> data(bytes.begin(), bytes.end());
  // An opened game becomes the form's kept one, which would make it look saved. For a game with
  // unsaved changes an empty image replaces keptGame, so that gameChanged reports true again. A
  // failed opening leaves keptGame alone.
  if (openFileBytes(*form_, name, data) == foDone && changed) form_->keptGame = TGameImage{};
}

void WebWindow::enterLinkedPuzzle(std::string_view text) {
  // Only a puzzle asks before the game goes: a link that holds none costs nothing.
  if (!playablePuzzleText(*form_, text)) return;
  // The answer may come after this call has returned, so the lambda owns a copy of the text
  // instead of the caller's view.
  form_->keepOrDiscardGame([this, text = std::string(text)](bool discard) {
    if (discard) enterPuzzleText(*form_, text, texts::linkedPuzzleName);
  });
}

std::string WebWindow::linkText() const {
  return puzzleText(gridFromBoard(form_->game, givenKinds));
}

void WebWindow::linkCopied() { form_->msglabel.setCaption(texts::linkCopied); }

// Builds the menu's titles and entries as JSON by hand. Texts go through jsonString; numbers and
// booleans need no escaping.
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
    // The comma goes before every entry but the first, since JSON allows none after the last.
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

// Describes the window as it stands, controls included, as one JSON object read from the form.
std::string WebWindow::stateJson() {
  std::string json = "{\"message\":";
  jsonString(json, form_->msglabel.Caption());
  json += ",\"caption\":";
  jsonString(json, caption_);
  json += ",\"puzzleName\":";
  jsonString(json, form_->files.puzzleName);
  // Both helpers begin with a comma, so they can only follow a member already written. In the
  // controls loop the name is therefore written first, without them.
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
      // A picture has no caption of its own, so a name stands in: the hint's for hintBtn, the
      // logo's for any other picture.
      jsonString(json, row.name == "hintBtn" ? std::string_view(texts::hintPictureName)
                                             : std::string_view(texts::logoName));
    }
    json += "}";
  }
  json += "]}";
  return json;
}

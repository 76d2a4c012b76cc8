// web_window: the controls drawn on the page's canvas, the page's input, the port's services.
#include "frontends/web/web_window.h"

#include <emscripten.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "frontends/drawn/font_metrics.h"
#include "frontends/web/file_filter.h"
#include "frontends/web/job_text.h"
#include "i18n/translate.h"
#include "solver/text_form.h"
#include "ui/door.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/menus.h"

// ---- The page's services (page.js) ----

EM_JS(void, pageRequestPaint, (), { Module.page.requestPaint(); });
EM_JS(void, pageShowSheet, (), { Module.page.showSheet(); });
EM_JS(void, pageBoardSize, (int width, int height), { Module.page.draw.boardSize(width, height); });
EM_JS(void, pageShowBoard, (int x, int y), { Module.page.draw.showBoard(x, y); });
// UTF8ToString copies the text into a JavaScript string while the call runs, so callers may pass
// the c_str() of a temporary string, here and in the calls below.
EM_JS(void, pagePicture,
      (const char* name, int drawing, const char* file, int x, int y, int width, int height), {
        Module.page.draw.picture(UTF8ToString(name), drawing, UTF8ToString(file), x, y, width,
                                 height);
      });
EM_JS(void, pageSetCaption, (const char* caption), { document.title = UTF8ToString(caption); });
// No answer is returned here: the page brings the file later through fileChosen. The save name,
// the confirmation, the save choice and the clipboard's text come back in the same way, each
// through a method of its own.
EM_JS(void, pageOpenFile, (const char* accept), { Module.page.files.open(UTF8ToString(accept)); });
EM_JS(void, pageAskSaveName,
      (const char* title, const char* hint, const char* suggested, const char* ok,
       const char* cancel),
      {
        Module.page.dialogs.saveName(UTF8ToString(title), UTF8ToString(hint),
                                     UTF8ToString(suggested), UTF8ToString(ok),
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
// buttons: [label, value] pairs as JSON, in their order; Escape answers cancel.
EM_JS(void, pageAskToSave, (const char* question, const char* buttons, int cancel), {
  Module.page.dialogs.askToSave(UTF8ToString(question), JSON.parse(UTF8ToString(buttons)), cancel);
});
EM_JS(void, pageShowAbout, (const char* text, const char* ok),
      { Module.page.dialogs.about(UTF8ToString(text), UTF8ToString(ok)); });
EM_JS(void, pageWarn, (const char* text, const char* ok),
      { Module.page.dialogs.warn(UTF8ToString(text), UTF8ToString(ok)); });
EM_JS(void, pageOpenUrl, (const char* url), { Module.page.openUrl(UTF8ToString(url)); });
EM_JS(void, pageReadClipboard, (), { Module.page.clipboard.read(); });
// The page's address for a puzzle's text, handed over in memory the program frees.
EM_JS(char*, pageLinkTo, (const char* text), {
  const link = Module.page.linkTo(UTF8ToString(text));
  const length = lengthBytesUTF8(link) + 1;
  const pointer = _malloc(length);
  if (pointer) stringToUTF8(link, pointer, length);
  return pointer;
});
EM_JS(void, pageWriteClipboard, (const char* text),
      { Module.page.clipboard.write(UTF8ToString(text)); });
// HEAPU32 is indexed in 4-byte words, so the byte address is shifted right by 2: address 4096 is
// index 1024, and the second word is the index after it. The caller must give room for two words.
EM_JS(void, pageRandomSeed, (uint32_t * words), {
  const seed = Module.page.randomSeed();
  HEAPU32[words >> 2] = seed[0];
  HEAPU32[(words >> 2) + 1] = seed[1];
});
EM_JS(void, pageRunJob, (const char* job), { Module.page.runJob(UTF8ToString(job)); });
EM_JS(void, pageSetBusy, (int busy), { Module.page.setBusy(busy != 0); });

namespace {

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

// The canvases are declared before window_ and so exist when it is given them. createWindow waits
// for the body because paintAsked_, the kept answers and the queue are declared after window_ and
// are initialized only once it is built; a service called earlier would use them too soon.
WebWindow::WebWindow()
    : boardCanvas_(controlSpec("gamebox").font.face, WebTarget::Board),
      formCanvas_(formFont.face, WebTarget::Client),
      window_(
          *this, boardCanvas_, formCanvas_,
          {[this] { invalidate(); }, [](int width, int height) { pageBoardSize(width, height); },
           [](int x, int y) { pageShowBoard(x, y); },
           [](std::string_view picture, int drawing, const PixelRect& pixels) {
             // The picture's name is a view, which need not end in a null character, so it is
             // copied into a string first. That string and the file name last until the call has
             // returned.
             pagePicture(std::string(picture).c_str(), drawing,
                         pictureFile(picture, drawing).c_str(), pixels.x, pixels.y, pixels.width,
                         pixels.height);
           }},
          true) {
  createWindow(form());
}

void WebWindow::showMenuSheet() { pageShowSheet(); }

// Gives the page the layout that was chosen, whose size need not be the width and height passed
// in. The text looks like {"touch":true,"width":320,"height":480}.
std::string WebWindow::layOut(int width, int height) {
  const TWindowLayout& layout = layOutWindow(form(), width, height);
  return "{\"touch\":" + std::string(layout.touch() ? "true" : "false") +
         ",\"width\":" + std::to_string(layout.width) +
         ",\"height\":" + std::to_string(layout.height) + "}";
}

// An unchanged scale is not set again, but the window is painted either way, at once and without
// asking the page for a paint first.
void WebWindow::setScale(double scale) {
  if (scale != window_.scale()) window_.setScale(scale);
  paint();
}

// ---- Drawing ----

void WebWindow::invalidate() {
  // Many changes lead to one paint: three calls before the next paint ask the page once. A call
  // made while the window is painting is dropped, so that drawing cannot keep asking for more
  // drawing.
  if (paintAsked_ || window_.painting()) return;
  paintAsked_ = true;
  pageRequestPaint();
}

void WebWindow::paint() {
  window_.paint();
  // Cleared so that the next invalidate asks the page again; left set, it would silence every
  // later request. This holds also for a paint that setScale makes directly.
  paintAsked_ = false;
}

// ---- Input ----

bool WebWindow::awaitingAnswer() const {
  // The file picker is left out: a browser may never say that it was closed.
  return nameAnswer_ || confirmAnswer_ || choiceAnswer_ || clipboardAnswer_;
}

// Runs the event at once only when no question is open and nothing is queued. The second condition
// keeps the order: an event that arrives while earlier ones still wait goes behind them. Work in
// the background (jobAnswer_) does not count as a question, so input goes on while a puzzle is
// made.
void WebWindow::deliver(std::function<void()> event, bool isMove) {
  if (!awaitingAnswer() && waiting_.empty()) return event();
  // Of moves one after the other, only the last counts.
  if (isMove && !waiting_.empty() && waiting_.back().isMove)
    waiting_.back().event = std::move(event);
  else
    waiting_.push_back({std::move(event), isMove});
}

// Both conditions are tested again before each event, because an event may open a new question;
// the rest then stay queued until that one is answered.
void WebWindow::deliverWaiting() {
  while (!waiting_.empty() && !awaitingAnswer()) {
    // The event leaves the queue before it runs. If it led back into this method, it would
    // otherwise still be at the front and run a second time.
    const std::function<void()> event = std::move(waiting_.front().event);
    waiting_.pop_front();
    event();
  }
}

// The arguments are captured by value, since the event may run long after the page's call has
// returned. The other input methods do the same.
void WebWindow::mouseDown(int x, int y, int button, int clickCount) {
  deliver([=, this] { window_.controls().mouseDown(x, y, button, clickCount); });
}
void WebWindow::mouseMove(int x, int y) {
  // The true marks a move, which a later move may replace while it waits.
  deliver([=, this] { window_.controls().mouseMove(x, y); }, true);
}
void WebWindow::mouseUp(int x, int y, int button) {
  deliver([=, this] { window_.controls().mouseUp(x, y, button); });
}
void WebWindow::pressCell(int column, int row) {
  deliver([=, this] { window_.controls().pressCell(column, row); });
}
void WebWindow::click(std::string name) {
  deliver([this, name = std::move(name)] { window_.controls().click(name); });
}
void WebWindow::chooseRow(int row) {
  // Clearing the focus and choosing the row form one event, so both wait together and no other
  // input comes between them.
  deliver([=, this] {
    window_.controls().clearFocus();
    chooseSizeRow(form(), row);
  });
}
// These two are questions about a place, not input: they are answered at once, even while events
// wait, from the controls as they are now.
bool WebWindow::menuAt(int x, int y) const { return window_.controls().menuAt(x, y); }
bool WebWindow::handAt(int x, int y) const { return window_.controls().handAt(x, y); }

// The page needs to know at once whether to keep the key from the browser, so the key is looked up
// now and only its effect is queued. The result true therefore means that the key has a meaning
// here, not that it has already acted.
bool WebWindow::key(uint16_t code, bool ctrl, bool shift, bool alt) {
  const TKeyModifiers held = (ctrl ? modifier::ctrl : modifier::none) |
                             (shift ? modifier::shift : modifier::none) |
                             (alt ? modifier::alt : modifier::none);
  const TKeyRow* row = keyPressed(code, held, edition::browser);
  if (row == nullptr) return false;
  // Queueing the shortcut here as well would paste twice, once for the key and once for the
  // browser's paste event.
  if (row->meaning == TKey::MenuItem && row->item == TMenuItem::Paste) return false;
  // The row is held by pointer, so it must outlive the wait: keyPressed has to return a row that
  // stays in place, not one made for this call.
  deliver([this, row] { pressKey(form(), *row); });
  return true;
}

void WebWindow::menu(TMenuItem item) {
  deliver([this, item] { chooseMenuItem(form(), item); });
}

void WebWindow::paste(std::string text) {
  // The text is put in pasted_ when the event runs, not when it is queued, so two pastes that wait
  // each keep their own text. It must be set before the menu item is chosen, since readClipboard
  // looks for it there.
  deliver([this, text = std::move(text)] {
    pasted_ = text;
    chooseMenuItem(form(), TMenuItem::Paste);
  });
}

// ---- Dialogs and services ----

void WebWindow::openDialog(std::string_view filter,
                           std::function<void(std::optional<TChosenFile>)> answer) {
  // The answer is stored before the page is asked, so that it is in place whenever the reply
  // comes. A picker opened again replaces the answer of one that never replied, and the older
  // function is dropped without being called.
  fileAnswer_ = std::move(answer);
  pageOpenFile(acceptList(filter).c_str());
}

void WebWindow::fileChosen(std::optional<TChosenFile> file) {
  // The member is emptied before the answer is called. The answer may thus ask a new question
  // without having it wiped afterwards, and a second reply to the same question finds nothing and
  // is ignored. The other replies below work alike.
  if (auto answer = std::exchange(fileAnswer_, nullptr)) answer(std::move(file));
  // Comes after the answer, so that what the answer does precedes the input that waited. If the
  // answer asked a question that holds input, nothing is delivered yet.
  deliverWaiting();
}

void WebWindow::saveDialog(std::string_view filter, std::string_view suggestedName,
                           std::function<void(std::optional<std::string>)> answer) {
  nameAnswer_ = std::move(answer);
  // The part of the filter before the first '|' is its description: "Puzzles (*.abc)|*.abc" gives
  // "Puzzles (*.abc)". Without a '|', find returns npos and the whole filter is taken.
  const std::string hint(filter.substr(0, filter.find('|')));
  pageAskSaveName(std::string(std::string_view(texts::saveNameLabel)).c_str(), hint.c_str(),
                  std::string(suggestedName).c_str(),
                  std::string(std::string_view(texts::buttonSave)).c_str(),
                  std::string(std::string_view(texts::buttonCancel)).c_str());
}

void WebWindow::saveNameChosen(std::optional<std::string> name) {
  // No name (nullopt, which kw_save_name makes of a null pointer) is passed on as such and stays
  // distinct from an empty name.
  if (auto answer = std::exchange(nameAnswer_, nullptr)) answer(std::move(name));
  deliverWaiting();
}

void WebWindow::confirm(std::string_view question, std::function<void(bool)> answer) {
  confirmAnswer_ = std::move(answer);
  pageConfirm(std::string(question).c_str(), std::string(std::string_view(texts::buttonOk)).c_str(),
              std::string(std::string_view(texts::buttonCancel)).c_str());
}

void WebWindow::confirmed(bool ok) {
  if (auto answer = std::exchange(confirmAnswer_, nullptr)) answer(ok);
  deliverWaiting();
}

void WebWindow::askToSave(std::string_view question, std::function<void(TSaveChoice)> answer) {
  choiceAnswer_ = std::move(answer);
  std::string buttons = "[";
  // Each button carries the number of its TSaveChoice, which the page sends back and
  // kw_save_choice casts to the same type. The page needs no list of its own, and the order here
  // is the order of the buttons.
  const std::pair<Text, TSaveChoice> choices[] = {{texts::buttonSave, TSaveChoice::Save},
                                                  {texts::buttonDiscard, TSaveChoice::Discard},
                                                  {texts::buttonCancel, TSaveChoice::Cancel}};
  for (const auto& [label, choice] : choices) {
    // Only the opening bracket is there before the first pair, so a length above 1 means that a
    // comma is due.
    if (buttons.size() > 1) buttons += ',';
    buttons += '[';
    jsonString(buttons, label);
    buttons += ',' + std::to_string(static_cast<int>(choice)) + ']';
  }
  buttons += ']';
  pageAskToSave(std::string(question).c_str(), buttons.c_str(),
                static_cast<int>(TSaveChoice::Cancel));
}

void WebWindow::saveChoiceMade(TSaveChoice choice) {
  if (auto answer = std::exchange(choiceAnswer_, nullptr)) answer(choice);
  deliverWaiting();
}

void WebWindow::setCaption(std::string_view caption) {
  // The caption is kept as well as shown: caption() answers from this copy and never asks the
  // page.
  caption_ = caption;
  pageSetCaption(caption_.c_str());
}

// A page opened with no opener tells nothing back: taken as opened.
bool WebWindow::openUrl(const std::string& url) {
  pageOpenUrl(url.c_str());
  return true;
}

// Answers in one of two ways. Text from a paste is passed on before this method returns; otherwise
// the page is asked, and input waits until clipboardRead brings the text. A caller must be ready
// for both. Taking the pasted text empties pasted_, so it serves one read and the next asks the
// browser.
void WebWindow::readClipboard(std::function<void(std::string)> answer) {
  // A paste into the page brought its text; the paste item asks for it.
  if (pasted_) return answer(*std::exchange(pasted_, std::nullopt));
  clipboardAnswer_ = std::move(answer);
  pageReadClipboard();
}

void WebWindow::clipboardRead(std::string text) {
  if (auto answer = std::exchange(clipboardAnswer_, nullptr)) answer(std::move(text));
  deliverWaiting();
}

std::string WebWindow::puzzleLink(std::string_view puzzleText) {
  char* link = pageLinkTo(std::string(puzzleText).c_str());
  // The page returns a null pointer when it could not get the memory; the link is then an empty
  // string, which callers have to expect.
  if (link == nullptr) return {};
  // Copied before the free below, since the memory from the page's _malloc belongs to this method.
  std::string made(link);
  std::free(link);
  return made;
}

void WebWindow::setClipboardText(std::string_view text) {
  pageWriteClipboard(std::string(text).c_str());
}

void WebWindow::showAbout(std::string_view text) {
  pageShowAbout(std::string(text).c_str(), std::string(std::string_view(texts::buttonOk)).c_str());
}

void WebWindow::warn(std::string_view text) {
  pageWarn(std::string(text).c_str(), std::string(std::string_view(texts::buttonOk)).c_str());
}

uint64_t WebWindow::randomSeed() {
  uint32_t words[2] = {0, 0};
  pageRandomSeed(words);
  // The first word is the upper half: words 1 and 2 give 0x0000000100000002, which is 4294967298.
  // It is widened before the shift because shifting a 32-bit value by 32 is undefined.
  return (uint64_t{words[0]} << 32) | words[1];
}

void WebWindow::runInBackground(const TBackgroundJob& job, std::function<bool()>,
                                std::function<void(TJobResult)> done) {
  // Holds one job at a time: newer work replaces the function of the work before, which is then
  // never called. The function that tells whether to stop is left unnamed and is not consulted.
  jobAnswer_ = std::move(done);
  // Kept because jobDone receives only the text, and readResultText needs the kind to read it.
  jobKind_ = job.kind;
  pageRunJob(jobText(job).c_str());
}

// Unlike the replies to questions, this does not deliver waiting events, because a job never holds
// input back. A result that comes when no job is expected is ignored.
void WebWindow::jobDone(std::string_view text) {
  if (auto answer = std::exchange(jobAnswer_, nullptr)) answer(readResultText(jobKind_, text));
}

void WebWindow::setBusy(bool busy) { pageSetBusy(busy ? 1 : 0); }

bool WebWindow::pathTaken(const std::string& path) { return pageNameTaken(path.c_str()) != 0; }

// The page copies the bytes during the call (HEAPU8.slice), so the span need only last until it
// returns. fileDone means that the download started, not that it ended. No temporary file is
// written, so the last function is not called.
FileError WebWindow::writeBytes(const std::string& path, std::span<const uint8_t> bytes,
                                const std::function<void(const std::string&)>&) {
  // A download the browser refuses leaves no reason but that its folder is not to be had.
  return pageDownload(path.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0 ? fileDone
                                                                                       : ENOENT;
}

// ---- What the page shows ----

namespace {

// The rows form a flat list in which a submenu is a run between two markers: a row of kind
// "submenu", its rows, then a row of kind "end". The page has to pair them up itself.
void rowsJson(std::string& json, const std::vector<TMenuRow>& rows) {
  json += '[';
  bool first = true;
  for (const TMenuRow& row : rows) {
    json += first ? "{" : ",{";
    first = false;
    switch (row.kind) {
      case TMenuRowKind::Item:
        // The number is the one kw_menu compares with its entries when the page sends the choice
        // back. Only in this case is row.entry read.
        json += "\"kind\":\"item\",\"item\":" + std::to_string(static_cast<int>(row.entry->item)) +
                ",\"keys\":";
        jsonString(json, row.keys);
        break;
      case TMenuRowKind::Separator: json += "\"kind\":\"separator\""; break;
      case TMenuRowKind::SubmenuBegin: json += "\"kind\":\"submenu\""; break;
      case TMenuRowKind::SubmenuEnd: json += "\"kind\":\"end\""; break;
      case TMenuRowKind::Control: json += "\"kind\":\"control\""; break;
      case TMenuRowKind::SizeRow:
        json += "\"kind\":\"size\",\"row\":" + std::to_string(row.sizeRow);
        break;
      case TMenuRowKind::Language: json += "\"kind\":\"language\""; break;
    }
    // Separators and the ends of submenus carry no text or name, so the page must not look for
    // those keys on them.
    if (row.kind != TMenuRowKind::Separator && row.kind != TMenuRowKind::SubmenuEnd) {
      json += ",\"text\":";
      jsonString(json, withoutAccessKey(row.text));  // the page's menus have none
      json += ",\"name\":";
      jsonString(json, row.name);
    }
    json += '}';
  }
  json += ']';
}

std::string_view roleOf(TControlKind kind) {
  switch (kind) {
    case TControlKind::PaintBox: return "board";
    case TControlKind::SpeedButton: return "button";
    case TControlKind::Label: return "label";
    case TControlKind::Image: return "picture";
    case TControlKind::ListBox: return "list";
  }
  // Each kind listed returns above; this is for a value outside the list, as is the same line in
  // ariaRole.
  return "";
}

// The role a control takes in the page's accessibility tree, as the desktop's window gives it to
// its widget: a picture that takes clicks is a button, and the message line a live status line.
std::string_view ariaRole(const TControlSpec& row) {
  switch (row.kind) {
    case TControlKind::PaintBox: return "grid";
    case TControlKind::SpeedButton: return "button";
    case TControlKind::Label: return row.name == "msglabel" ? "status" : "";
    case TControlKind::Image: return row.event != TControlEvent::None ? "button" : "img";
    case TControlKind::ListBox: return "listbox";
  }
  return "";
}

// Starts with a comma, so the object must already hold a member. The size is the difference of the
// edges: Left 10 and Right 42 give a width of 32.
void placeJson(std::string& json, const TRect& r) {
  json += ",\"left\":" + std::to_string(r.Left) + ",\"top\":" + std::to_string(r.Top) +
          ",\"width\":" + std::to_string(r.Right - r.Left) +
          ",\"height\":" + std::to_string(r.Bottom - r.Top);
}

}  // namespace

// One object with three parts: the bar's titles, each with its rows; the context menu, with a name
// and rows; and the sheet, which is a plain list of rows. All are asked for the browser's edition.
std::string WebWindow::menusJson() const {
  std::string json = "{\"bar\":[";
  bool first = true;
  for (const TMenuTitle& title : menuBar) {
    json += first ? "{" : ",{";
    first = false;
    json += "\"title\":";
    jsonString(json, withoutAccessKey(title.title));
    json += ",\"name\":";
    jsonString(json, title.name);
    json += ",\"rows\":";
    rowsJson(json, menuRows(title.menu, edition::browser));
    json += '}';
  }
  json += "],\"context\":{\"name\":";
  jsonString(json, contextMenuName);
  json += ",\"rows\":";
  rowsJson(json, contextMenuRows(edition::browser));
  json += "},\"sheet\":";
  rowsJson(json, sheetRows(edition::browser));
  json += "}";
  return json;
}

// Builds the whole state anew at each call as one JSON object: the window's texts and flags first,
// then the controls, the board's cells and the size list's rows. The keys are what the page reads,
// so renaming one here means changing its readers too.
std::string WebWindow::stateJson() {
  TForm1& form = this->form();
  const TWindowView view = windowView(form);
  std::string json = "{\"message\":";
  jsonString(json, view.message);
  json += ",\"caption\":";
  jsonString(json, view.caption);
  json += ",\"puzzleName\":";
  jsonString(json, view.puzzleName);
  json += ",\"keptName\":";
  jsonString(json, view.keptName);
  // Both helpers begin with a comma and so may only follow a first member. They write the name
  // without escaping it, so it must be a plain literal.
  const auto flag = [&json](const char* name, bool value) {
    json += std::string(",\"") + name + "\":" + (value ? "true" : "false");
  };
  const auto number = [&json](const char* name, long value) {
    json += std::string(",\"") + name + "\":" + std::to_string(value);
  };
  flag("newDown", view.newDown);
  flag("playDown", view.playDown);
  flag("listEnabled", view.listEnabled);
  flag("hintEnabled", view.hintEnabled);
  number("listRow", view.listRow);
  number("mode", view.mode);
  number("last", view.last);
  number("ring", view.ring);
  number("boardPixels", form.gamebox.Width);  // the board's own side, however it is shown
  flag("changed", view.changedSinceKept);
  json += ",\"board\":";
  jsonString(json, boardLines(form.game));
  json += ",\"controls\":[";
  bool first = true;
  for (const TControlSpec& row : formControls) {
    // The result is used without a test, so every name in formControls must belong to a control of
    // the form.
    const TControl& control = *form.control(row.name);
    json += first ? "{" : ",{";
    first = false;
    json += "\"name\":";
    jsonString(json, row.name);
    json += ",\"role\":";
    jsonString(json, roleOf(row.kind));
    json += ",\"ariaRole\":";
    jsonString(json, ariaRole(row));
    const TAccessibleTexts spoken = accessibleTexts(row);
    // An empty name or description is left out altogether, so the page finds no key instead of an
    // empty text.
    if (!spoken.name.empty()) {
      json += ",\"ariaName\":";
      jsonString(json, spoken.name);
    }
    if (!spoken.description.empty()) {
      json += ",\"ariaDescription\":";
      jsonString(json, spoken.description);
    }
    // The board where it is shown, zoomed or not.
    const TRect place = row.kind == TControlKind::PaintBox ? form.boardArea() : control.bounds();
    number("left", place.Left);
    number("top", place.Top);
    number("width", place.Right - place.Left);
    number("height", place.Bottom - place.Top);
    flag("enabled", control.Enabled());
    flag("visible", control.Visible());
    // The casts in these branches trust row.kind to match the control's real class; a row of the
    // wrong kind would read the object as something it is not. The board and the list get no text
    // here, as their contents follow below.
    if (row.kind == TControlKind::SpeedButton) {
      const auto& button = static_cast<const TSpeedButton&>(control);
      // A button that belongs to a group (an index other than 0) is reported as a toggle.
      flag("toggle", row.groupIndex != 0);
      flag("down", button.Down());
      json += ",\"text\":";
      jsonString(json, button.Caption);
    } else if (row.kind == TControlKind::Label) {
      json += ",\"text\":";
      jsonString(json, static_cast<const TLabel&>(control).Caption());
    } else if (row.kind == TControlKind::Image) {
      json += ",\"text\":";
      // Every picture other than hintBtn gets the logo's name, so a new picture needs a case of
      // its own here.
      jsonString(json, row.name == "hintBtn" ? std::string_view(texts::hintPictureName)
                                             : std::string_view(texts::logoName));
    }
    json += "}";
  }
  // The board's cells, a row at a time, each where a press lands on it and as a screen reader
  // reads it; the size list's rows, where they are pressed.
  json += "],\"cells\":[";
  // Columns and rows count from 1, and the board is indexed column first. A size of 9 gives 81
  // cells, in the order (1, 1), (2, 1) up to (9, 9). The counters are 8 bits wide, so the size
  // must stay below 255 for the loops to end.
  for (uint8_t r = 1; r <= form.game.gameSize; ++r) {
    for (uint8_t c = 1; c <= form.game.gameSize; ++c) {
      json += r == 1 && c == 1 ? "{" : ",{";
      json += "\"column\":" + std::to_string(c) + ",\"row\":" + std::to_string(r);
      placeJson(json, cellPlace(form, c, r));
      json += ",\"text\":";
      jsonString(json, cellText(c, r, form.game.board[c][r]));
      json += '}';
    }
  }
  json += "],\"listRows\":[";
  // These rows count from 0, as chooseRow takes them, unlike the cells above.
  for (std::size_t i = 0; i < form.sizebox.Items.size(); ++i) {
    json += i == 0 ? "{" : ",{";
    json += "\"row\":" + std::to_string(i);
    placeJson(json, window_.controls().listRowArea(static_cast<int>(i)));
    json += ",\"text\":";
    jsonString(json, spokenSizeItem(form.sizebox.Items[i]));
    json += '}';
  }
  json += "]}";
  return json;
}

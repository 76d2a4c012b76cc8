// web_player: a line of JSON each way through two pipes to the page driver.
#include "tests/scenario/web_player.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "config/build_info.h"
#include "ui/door.h"
#include "ui/menus.h"

using nlohmann::json;

namespace {

// The web pages' root of the browser edition ("."), which the desktop's site root stands for in
// what the drivers print: both open the same pages.
constexpr std::string_view webSiteRoot = ".";

// Reads up to the newline and drops it. A last line cut off by the end of the stream is still
// returned; only an end with nothing read throws, which is how a driver that has exited is
// noticed.
std::string readLine(FILE* from) {
  std::string line;
  for (int c; (c = std::fgetc(from)) != EOF && c != '\n';) line += static_cast<char>(c);
  if (line.empty() && std::feof(from)) throw ScriptError{"the page driver stopped"};
  return line;
}

// Packs three bytes at a time into 24 bits and writes them as four letters, the high six bits
// first. Missing bytes at the end count as zero and their letters become '='. The single byte 0x4D
// gives n = 0x4D0000, so the indexes 19 and 16 and the text "TQ==".
std::string base64(const std::vector<uint8_t>& bytes) {
  static constexpr char letters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = (uint32_t{bytes[i]} << 16) |
                       (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                       (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
    text += letters[(n >> 18) & 63];
    text += letters[(n >> 12) & 63];
    text += i + 1 < bytes.size() ? letters[(n >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? letters[n & 63] : '=';
  }
  return text;
}

// Collects six bits a letter and takes a byte out whenever eight or more wait. For "TQ==" the
// letters 19 and 16 make 1232 with count 12; count drops to 4, and 1232 >> 4 is 77, or 0x4D.
// Characters outside the alphabet, '=' included, are skipped, and bits left over at the end are
// dropped.
std::vector<uint8_t> unbase64(const std::string& text) {
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int count = 0;
  for (const char c : text) {
    int value;
    if (c >= 'A' && c <= 'Z')
      value = c - 'A';
    else if (c >= 'a' && c <= 'z')
      value = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      value = c - '0' + 52;
    else if (c == '+')
      value = 62;
    else if (c == '/')
      value = 63;
    else
      continue;
    // Used bits are never masked off: count says how many low bits still matter, at most 12, and
    // the cast to a byte cuts away the rest.
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if ((count += 6) >= 8) {
      count -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return bytes;
}

// Every file below the script's folder, and every folder (the script's own too), named as the
// script names them (folder/name).
std::pair<json, json> filesAndFolders(const std::string& folder) {
  json files = json::array(), folders = json::array();
  const std::string base = folder.empty() ? "." : folder;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  folders.push_back(folder.empty() || folder.back() != '/' ? folder
                                                           : folder.substr(0, folder.size() - 1));
  // With an error code, a folder that is missing or cannot be opened ends the walk with no entries
  // instead of an exception.
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(base, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    // Made relative and prefixed again so that the spelling matches the script's: with an empty
    // folder the walk yields "./a", but the script says "a".
    const std::string name = prefix + std::filesystem::relative(it->path(), base).string();
    (it->is_directory() ? folders : files).push_back(name);
  }
  return {files, folders};
}

}  // namespace

// Starts the driver under node as a child process, with its standard input and output on two
// pipes, and returns only when its first line reports that the page is ready.
WebScriptWindow::WebScriptWindow(const std::string& driver, const std::string& site,
                                 std::string files)
    : files_(std::move(files)) {
  // Named from the child's side: this process writes to in[1] and reads from out[0].
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw ScriptError{"no pipes for the page driver"};
  pid_ = fork();
  if (pid_ < 0) throw ScriptError{"cannot start the page driver"};
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // The child must not keep in[1], or it would hold its own input open and never see it end.
    close(in[0]);
    close(in[1]);
    close(out[0]);
    close(out[1]);
    // The screen's pixel ratio, 1 unless KWADRIX_WEB_PIXEL_RATIO says otherwise; a phone's
    // screen in the touch layout, its events taps, where KWADRIX_WEB_TOUCH is set.
    const char* ratio = std::getenv("KWADRIX_WEB_PIXEL_RATIO");
    const char* touch = std::getenv("KWADRIX_WEB_TOUCH");
    execlp("node", "node", driver.c_str(), "--site", site.c_str(), "--scale",
           ratio != nullptr ? ratio : "1", touch != nullptr ? "--touch" : "--mouse",
           static_cast<char*>(nullptr));
    // Reached only if node could not be started. The parent then reads the end of the stream and
    // throws from readLine.
    _exit(127);
  }
  close(in[0]);
  // While this process held a copy of the write end, the death of the driver would not show as the
  // end of the stream and readLine would wait forever.
  close(out[1]);
  toDriver_ = fdopen(in[1], "w");
  fromDriver_ = fdopen(out[0], "r");
  // Holds for the whole process. A write to a driver that has gone then fails quietly, and the
  // next readLine reports it, instead of the signal ending the test.
  signal(SIGPIPE, SIG_IGN);
  // Parsing without exceptions turns a line that is not JSON into a discarded value, which fails
  // the is_object test.
  const json ready = json::parse(readLine(fromDriver_), nullptr, false);
  if (!ready.is_object() || !ready.contains("done")) throw ScriptError{"the page did not start"};
}

// Closing the pipe sends the quit line and ends the driver's input; this has to come before
// waitpid, which blocks until the child exits.
WebScriptWindow::~WebScriptWindow() {
  if (toDriver_ != nullptr) {
    std::fputs("{\"op\":\"quit\"}\n", toDriver_);
    std::fclose(toDriver_);
  }
  if (fromDriver_ != nullptr) std::fclose(fromDriver_);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

// The new folder is set first because request lists the files of files_ in the message it sends.
void WebScriptWindow::restart(std::string files) {
  files_ = std::move(files);
  request(R"({"op":"restart"})");
}

// Answers one question that the page asks in the middle of an event, from the script's prepared
// answers. The result is JSON text on one line; null stands for no file or path chosen.
std::string WebScriptWindow::answer(const std::string& line) {
  const json question = json::parse(line);
  const std::string kind = question["ask"];
  const json& args = question["args"];
  if (kind == "open") {
    const std::optional<TChosenFile> file = answers_.nextFileToOpen("");
    if (!file) return "null";
    return json{{"path", file->path},
                {"bytes", base64(file->bytes)},
                {"error", file->readable ? 0 : (file->error == fileDone ? EIO : file->error)}}
        .dump();
  }
  if (kind == "path") {
    const std::optional<std::string> path = answers_.nextPath("");
    return path ? json(*path).dump() : "null";
  }
  if (kind == "write") {
    const std::vector<uint8_t> bytes = unbase64(args[1].get<std::string>());
    writeLocalFile(args[0].get<std::string>(), bytes, {});
    return "true";
  }
  if (kind == "confirm") return answers_.nextConfirm(args[0].get<std::string>()) ? "true" : "false";
  // The choice travels as the enum's integer value, so renumbering TSaveChoice changes what the
  // page receives.
  if (kind == "choice")
    return std::to_string(static_cast<int>(answers_.nextSaveChoice(args[0].get<std::string>())));
  throw ScriptError{"the page asked what no script answers: " + kind};
}

// Sends one operation, then serves the page's questions until the line with "done" arrives, and
// returns that value as JSON text, which callers parse again. Questions and answers alternate
// strictly, one line each.
std::string WebScriptWindow::request(std::string message) {
  json object = json::parse(message);
  // Listed anew for each request, since an earlier event may have saved a file. The tie holds
  // references to two members while both are being inserted, which works because json keeps its
  // members in a map whose references stay valid.
  std::tie(object["existing"], object["folders"]) = filesAndFolders(files_);
  std::fputs((object.dump() + "\n").c_str(), toDriver_);
  // Without the flush the line could stay in the buffer while both sides wait for each other.
  std::fflush(toDriver_);
  for (;;) {
    const std::string line = readLine(fromDriver_);
    // Compared as text, so the driver must write "done" as the first key, with no space before it;
    // another line is taken for a question.
    if (line.starts_with("{\"done\"")) return json::parse(line)["done"].dump();
    std::fputs((answer(line) + "\n").c_str(), toDriver_);
    std::fflush(toDriver_);
  }
}

void WebScriptWindow::press(int x, int y) {
  request(json{{"op", "press"}, {"x", x}, {"y", y}}.dump());
}

void WebScriptWindow::doublePress(int x, int y) {
  request(json{{"op", "press"}, {"x", x}, {"y", y}, {"count", 2}}.dump());
}

void WebScriptWindow::key(const TKeyRow& key) {
  if ((key.editions & edition::browser) == 0) return;  // a row of another edition's
  request(json{{"op", "key"}, {"code", key.windowsCode}, {"key", key.domKey}}.dump());
}

// Asks for the view after the click has finished and reports the last address listed there. The
// leading "." is exchanged for the desktop's root: "./x" becomes siteRoot() + "/x".
std::optional<std::string> WebScriptWindow::clickOn(std::string_view control, int count) {
  request(json{{"op", "click"}, {"control", control}, {"count", count}}.dump());
  const json shown = json::parse(request(R"({"op":"view"})"));
  if (shown["urls"].empty()) return std::nullopt;
  std::string url = shown["urls"].back();
  if (url.starts_with(webSiteRoot)) url = siteRoot() + url.substr(webSiteRoot.size());
  return url;
}

std::optional<std::string> WebScriptWindow::click(std::string_view control) {
  return clickOn(control, 1);
}

std::optional<std::string> WebScriptWindow::doubleClick(std::string_view control) {
  return clickOn(control, 2);
}

void WebScriptWindow::chooseSizeRow(int row) { request(json{{"op", "row"}, {"row", row}}.dump()); }

void WebScriptWindow::dragSizeList(int from, int to) {
  request(json{{"op", "drag"}, {"from", from}, {"to", to}}.dump());
}

// The dialogs are answered inside request, so the script's answers must be in answers_ before this
// call.
void WebScriptWindow::fileButton(std::string_view control) {
  request(json{{"op", "click"}, {"control", control}}.dump());
}

void WebScriptWindow::menu(TMenuItem item, const std::optional<std::string>& clipboard) {
  json message{{"op", "menu"}, {"name", menuEntry(item).name}};
  if (clipboard) message["clipboard"] = *clipboard;
  request(message.dump());
}

WindowView WebScriptWindow::view() {
  const json shown = json::parse(request(R"({"op":"view"})"));
  // Filled by position: the order must follow the fields of WindowView, where two swapped flags
  // would still compile.
  return {shown["message"],     shown["caption"],     shown["newDown"], shown["playDown"],
          shown["listEnabled"], shown["hintEnabled"], shown["listRow"], shown["mode"],
          shown["last"],        shown["ring"]};
}

int WebScriptWindow::boardSide() {
  // In the board's own pixels, as the scripts press it, whatever the layout's zoom.
  return json::parse(request(R"({"op":"view"})"))["boardPixels"];
}

std::string WebScriptWindow::boardLines() {
  return json::parse(request(R"({"op":"view"})"))["board"];
}

void WebScriptWindow::captureBoard(const std::string& path) {
  request(json{{"op", "capture"}, {"path", path}}.dump());
}

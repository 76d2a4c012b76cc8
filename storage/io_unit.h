// io_unit: puzzle files. The "BIN_" file format, and saving and opening a game through dialogs
// that the window provides. It shows nothing itself: outcomes come back as codes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "binp_unit.h"

// ---- The file format ----
// n x n + 3 little-endian 32-bit words: mark, header, one word per cell (row-major), end word.

inline constexpr uint32_t fileMark = 0x5F4E4942;  // "BIN_", the 'B' in the low byte
inline constexpr uint32_t endWord = 0xFF000000;
inline constexpr uint8_t headerConstant = 0x0A;  // the header's top byte
inline constexpr std::size_t wordBytes = 4;
inline constexpr std::size_t fileBufWords = 200;
inline constexpr std::size_t maxReadWords = 199;  // a 14 x 14 file; bytes beyond are not read
inline constexpr std::string_view namePrefix = "BIN_";

enum TFileOutcome : uint8_t {
  foDone = 0,
  foCancelled = 1,
  foFileError = 2,  // creating, opening, writing or reading failed
  foBadMark = 10,   // the file does not start with "BIN_"
  foBadData = 11,   // no end word after the last cell, or a field out of range
};

// ---- What the window provides ----

inline constexpr std::string_view openFilter = "Binary puzzles|BIN_*";
inline constexpr std::string_view saveFilter = "Binary puzzle|BIN_*";
inline constexpr std::string_view overwriteQuestion = "Puzzel bestaat al. Overschrijven?";

// The window's two file dialogs and its OK/Cancel box; tests answer from a script.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path, or nothing when the user cancels.
  virtual std::optional<std::string> openDialog(std::string_view filter) = 0;
  virtual std::optional<std::string> saveDialog(std::string_view filter) = 0;
  // True only when the user answers OK.
  virtual bool confirm(std::string_view question) = 0;
};

// ---- Unit state ----

extern std::array<uint32_t, fileBufWords> fileBuf;  // the image of one file
extern uint8_t wordCount;       // words packed so far, or the next word to parse
extern std::string puzzleName;  // shown in the caption after a save or open
extern std::string savePath;    // the file the latest save wrote or tried to write

// ---- Packing and parsing ----

// The game (gameSize, lastMove, the square's cells) into fileBuf; wordCount = words to write.
void packBoard();
// fileBuf into the game. Only foDone changes anything: the file is checked whole first.
uint8_t unpackBoard();
// Clears fileBuf and fills it from the start of a file's bytes (at most 199 words).
void fillFileBuf(std::span<const uint8_t> bytes);
// The first wordCount words of fileBuf as the file's bytes.
std::vector<uint8_t> fileBytes();

// ---- Files ----

// Writes fileBytes() to path, replacing it only once every byte is written: a failure leaves
// any file that was there as it was. foDone or foFileError.
uint8_t writeGameFile(const std::string& path);
// Reads the start of the file into fileBuf. foDone or foFileError.
uint8_t readGameFile(const std::string& path);

struct TPathParts {
  std::string folder;  // up to and with the last separator; empty for a bare name
  std::string name;
};
TPathParts splitPath(std::string_view path);
// "puz" and "BIN_puz" both give "BIN_puz"; the test is case-sensitive.
std::string withNamePrefix(std::string_view name);

// ---- Commands ----

uint8_t saveGame(FileDialogs& dialogs);
uint8_t loadGame(FileDialogs& dialogs);

// The message-line texts of an outcome; empty for an outcome the command does not produce.
std::string_view saveMessage(uint8_t outcome);
std::string_view openMessage(uint8_t outcome);

// io_unit: puzzle files. The "BIN_" file format, and saving and opening a game through dialogs
// that the window provides. It shows nothing itself: outcomes come back as codes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/binp_unit.h"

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

// The window's two file dialogs and its overwrite question; tests answer from a script. The
// window words them: this unit shows no text.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path, or nothing when the user cancels.
  virtual std::optional<std::string> chooseFileToOpen() = 0;
  virtual std::optional<std::string> chooseFileToSave() = 0;
  // True only when the user answers OK to replacing the existing file.
  virtual bool confirmOverwrite() = 0;
};

// ---- The files' state ----

// What the puzzle files keep between commands: the image of the last file packed or read and
// the names of the latest save or open. The window's form owns one beside its game.
struct TPuzzleFiles {
  std::array<uint32_t, fileBufWords> fileBuf{};  // the image of one file
  uint8_t wordCount = 0;                         // words packed so far, or the next word to parse
  std::string puzzleName;                        // shown in the caption after a save or open
  std::string savePath;                          // the file the latest save wrote or tried to write
  // Called with the temporary file's path once the game is written into it, while it is still
  // private and before it replaces anything; tests look at the file there. Empty in the program.
  std::function<void(const std::string& tempPath)> tempFileWritten;

  // ---- Packing and parsing ----

  // The game (gameSize, lastMove, the square's cells) into fileBuf; wordCount = words to write.
  void packBoard(const TGame& game);
  // fileBuf into the game. Only foDone changes anything: the file is checked whole first.
  TFileOutcome unpackBoard(TGame& game);
  // Clears fileBuf and fills it from the start of a file's bytes (at most 199 words).
  void fillFileBuf(std::span<const uint8_t> bytes);
  // The first wordCount words of fileBuf as the file's bytes.
  std::vector<uint8_t> fileBytes() const;

  // ---- Files ----

  // Writes fileBytes() to path as every file is written (writeFile in file_access.h). foDone or
  // foFileError.
  TFileOutcome writeGameFile(const std::string& path) const;
  // Reads the start of the file into fileBuf; only a regular file. foDone or foFileError.
  TFileOutcome readGameFile(const std::string& path);

  // ---- Commands ----

  TFileOutcome saveGame(const TGame& game, FileDialogs& dialogs);
  TFileOutcome loadGame(TGame& game, FileDialogs& dialogs);
  // The open's work on a file already read: its first bytes, and the path it was read from.
  TFileOutcome loadBytes(TGame& game, std::string_view path, std::span<const uint8_t> bytes);

 private:
  void putWord(uint32_t word);
  // fileBuf into the game; the puzzle's name from the path, whatever came of it.
  TFileOutcome unpackNamed(TGame& game, std::string_view path);
};

// True when the bytes start as a puzzle file does, with its mark; anything else that holds a
// puzzle is in the text form.
bool isPuzzleFile(std::string_view bytes);

// ---- Names ----

struct TPathParts {
  std::string folder;  // up to and with the last separator; empty for a bare name
  std::string name;
};
TPathParts splitPath(std::string_view path);
// The name without its first count characters, counted in UTF-8: "abcdefg" less four is "efg".
std::string withoutLeadingCharacters(std::string_view name, std::size_t count);
// "puz" and "BIN_puz" both give "BIN_puz"; the test is case-sensitive.
std::string withNamePrefix(std::string_view name);

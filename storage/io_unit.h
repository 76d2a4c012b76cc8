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
#include "storage/file_access.h"

// ---- The file format ----
// n x n + 3 little-endian 32-bit words: mark, header, one word per cell (row-major), end word.

inline constexpr uint32_t fileMark = 0x5F4E4942;  // "BIN_", the 'B' in the low byte
inline constexpr uint32_t endWord = 0xFF000000;
inline constexpr uint8_t headerConstant = 0x0A;  // the header's top byte
inline constexpr std::size_t wordBytes = 4;
inline constexpr std::size_t fileBufWords = 200;
inline constexpr std::size_t maxReadWords = 199;  // a 14 x 14 file; bytes beyond are not read
inline constexpr std::string_view namePrefix = "BIN_";
// How much of a chosen file an open reads: a puzzle file or the largest puzzle in the text form
// (64 KiB), and a byte more to tell a longer text.
inline constexpr std::size_t maxChosenBytes = 64 * 1024 + 1;

enum TFileOutcome : uint8_t {
  foDone = 0,
  foCancelled = 1,
  foFileError = 2,  // creating, opening, writing or reading failed
  foBadMark = 10,   // the file does not start with "BIN_"
  foBadData = 11,   // no end word after the last cell, or a field out of range
};

// ---- What the window provides ----

// A file chosen to open, as the front end read it.
struct TChosenFile {
  std::string path;            // as the user chose it; its last name names the puzzle
  bool readable = false;       // false: it could not be read
  std::vector<uint8_t> bytes;  // its start, at most maxChosenBytes
  FileError error = fileDone;  // why it could not be read, where the front end reads files
};

// The start of the file at path, as an open reads it: only a regular file, through the guarded
// reader (file_access.h).
TChosenFile readChosenFile(const std::string& path);
// True when a save to path would replace something; a dangling link counts, as the save would
// create the file it points to.
bool localPathTaken(const std::string& path);
// Writes the bytes as the whole file, as every file is written (writeFile in file_access.h);
// tempWritten as WriteRules take it. fileDone, or why it failed.
FileError writeLocalFile(const std::string& path, std::span<const uint8_t> bytes,
                         const std::function<void(const std::string&)>& tempWritten = {});

// The window's two file dialogs, its overwrite question and the file system they lead to. Each
// question is answered later, through the function it is given (a front end may answer before
// it returns); the window words the dialogs: this unit shows no text. A front end without files
// (a browser) replaces the file system's two routines.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The file chosen and read, or nothing when the user cancels.
  virtual void chooseFileToOpen(std::function<void(std::optional<TChosenFile>)> answer) = 0;
  // The path chosen, or nothing when the user cancels. The dialog offers suggestedName (the file
  // the game was last saved to or opened from, without its folder; empty for none).
  virtual void chooseFileToSave(std::string_view suggestedName,
                                std::function<void(std::optional<std::string>)> answer) = 0;
  // True only when the user answers OK to replacing the existing file.
  virtual void confirmOverwrite(std::function<void(bool)> answer) = 0;

  virtual bool pathTaken(const std::string& path) { return localPathTaken(path); }
  // The local file system's by default (writeLocalFile): fileDone, or why it failed.
  virtual FileError writeBytes(const std::string& path, std::span<const uint8_t> bytes,
                               const std::function<void(const std::string&)>& tempWritten);
};

// ---- The files' state ----

// What the puzzle files keep between commands: the image of the last file packed or read and
// the names of the latest save or open. The window's form owns one beside its game.
struct TPuzzleFiles {
  std::array<uint32_t, fileBufWords> fileBuf{};  // the image of one file
  uint8_t wordCount = 0;                         // words packed so far, or the next word to parse
  std::string puzzleName;                        // shown in the caption after a save or open
  std::string savePath;                          // the file the latest save wrote or tried to write
  // Why the latest save or open failed to write or read its file (foFileError), as the system
  // said; fileDone after any other outcome.
  FileError lastError = fileDone;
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
  // The head of the move chain that fileBuf holds, as the file wrote it.
  TPos chainHead() const { return static_cast<TPos>(fileBuf[1] >> 8 & 0xFF); }

  // ---- Files ----

  // Writes fileBytes() to path as every file is written (writeFile in file_access.h). foDone or
  // foFileError.
  TFileOutcome writeGameFile(const std::string& path) const;

  // ---- Commands ----
  // Each ends by calling done with its outcome, once the dialogs have answered. The files' state
  // and the dialogs must outlive the answers.

  // The game as it is now, saved under the name chosen (with the mark in front), after the
  // overwrite question when that name is taken.
  void saveGame(const TGame& game, FileDialogs& dialogs, std::function<void(TFileOutcome)> done);
  // The chosen file into the game; a refused file leaves the game as it was.
  void loadGame(TGame& game, FileDialogs& dialogs, std::function<void(TFileOutcome)> done);
  // The open's work on the answer of its dialog: nothing (cancelled), an unreadable file, or its
  // bytes.
  TFileOutcome openChosen(TGame& game, const std::optional<TChosenFile>& chosen);

 private:
  void putWord(uint32_t word);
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
// The other way: "BIN_puz" and "puz" both give "puz".
std::string withoutNamePrefix(std::string_view name);

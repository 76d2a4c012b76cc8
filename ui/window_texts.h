// window_texts: every fixed text that the window shows, each under one name: messages, the
// caption's prefix, the dialogs' texts and filters, the captions of buttons and labels, the size
// list's rows.
//
// These are the program's own texts and are kept byte for byte, spelling included ("colom",
// "geruik"): saved expectations, scripts and users rely on them. Do not correct them here; a
// translation goes beside them, never in their place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "binp_unit.h"
#include "grader.h"
#include "io_unit.h"

namespace texts {

// ---- Caption ----
inline constexpr std::string_view captionPrefix = "Kwadrix: ";

// ---- Buttons and labels ----
inline constexpr std::string_view saveButton = "save";
inline constexpr std::string_view openButton = "open";
inline constexpr std::string_view newButton = "nieuw";
inline constexpr std::string_view playButton = "play";
inline constexpr std::string_view clearButton = "clear";
inline constexpr std::string_view orgButton = "org";
inline constexpr std::string_view helpButton = "help";
inline constexpr std::string_view backButton = "terug";
inline constexpr std::string_view sizeLabel = "game size";
inline constexpr std::string_view nameLabel = "Kwadrix ";
inline constexpr std::string_view versionLabel = "version 1.0";
inline constexpr std::string_view newLabel = "new";
inline constexpr std::string_view playLabel = "play";

// The size list: row i stands for size 4 + 2i; a fixed-pitch face keeps the columns aligned.
inline constexpr std::array<std::string_view, 6> sizeRows = {" 4 x  4", " 6 x  6", " 8 x  8",
                                                             "10 x 10", "12 x 12", "14 x 14"};

// ---- Dialogs: "description|pattern" pairs, as the file dialogs take them ----
inline constexpr std::string_view openFilter = "Binary puzzles|BIN_*";
inline constexpr std::string_view saveFilter = "Binary puzzle|BIN_*";
inline constexpr std::string_view overwriteQuestion = "Puzzel bestaat al. Overschrijven?";
inline constexpr std::string_view closeUnsavedQuestion =
    "De puzzel is gewijzigd en niet opgeslagen. Toch afsluiten?";

// ---- Messages ----
inline constexpr std::string_view saveNeedsPlay = "selecteer PLAY om puzzel op te slaan";
inline constexpr std::string_view useBackButton = "geruik <TERUG> knop.";
inline constexpr std::string_view hintUnchangeable = "kan geen hint veranderen";
inline constexpr std::string_view noHintsFound = "Geen hints gevonden.";

// Rule check: "fout in rij 3: 000 gevonden", "fout: zelfde kolommen 1 , 4".
inline constexpr std::string_view faultInRow = "fout in rij ";
inline constexpr std::string_view faultInColumn = "fout in colom ";
inline constexpr std::string_view faultSeparator = ": ";
inline constexpr std::array<std::string_view, 4> faultWords = {  // by TErrKind
    "000 gevonden", "111 gevonden", "teveel nullen", "teveel enen"};
inline constexpr std::string_view equalRows = "fout: zelfde rijen ";
inline constexpr std::string_view equalColumns = "fout: zelfde kolommen ";
inline constexpr std::string_view equalSeparator = " , ";
inline constexpr std::string_view solved = "Puzzel opgelost. ";
inline constexpr std::string_view solvedAlone = "Gefeliciteerd!";
inline constexpr std::string_view solvedWithHints = "Hints: ";

// Hints: "Hint gevonden in rij 3 <SPACE> ...", "Hint gevonden vergelijk kolommen 2, 5 <SPACE> ...".
inline constexpr std::string_view hintFound = "Hint gevonden ";
inline constexpr std::string_view hintInLine = "in ";
inline constexpr std::string_view hintRow = "rij ";
inline constexpr std::string_view hintColumn = "kolom ";
inline constexpr std::string_view hintCompare = "vergelijk ";
inline constexpr std::string_view hintRows = "rijen ";
inline constexpr std::string_view hintColumns = "kolommen ";
inline constexpr std::string_view hintPairSeparator = ", ";
inline constexpr std::string_view hintTail = " <SPACE> voor volgende hint, <ESC> stop met hints";

// Save and open, by TFileOutcome.
inline constexpr std::string_view saved = "puzzel opgeslagen";
inline constexpr std::string_view saveCancelled = "Opslag afgebroken.";
inline constexpr std::string_view writeError = "Schrijffout.";
inline constexpr std::string_view opened = "Puzzel geopend";
inline constexpr std::string_view openCancelled = "Openen afgebroken";
inline constexpr std::string_view readError = "Leesfout";
inline constexpr std::string_view badMark = "Onbekende bestandsnaam";
inline constexpr std::string_view badData = "Data fout.";

// ---- The context menu and its messages ----
inline constexpr std::string_view menuNewPuzzle = "Nieuwe puzzel";
inline constexpr std::array<std::string_view, 4> menuGrades = {  // easy to expert
    "makkelijk", "gemiddeld", "moeilijk", "expert"};
inline constexpr std::string_view menuPaste = "Puzzel plakken";
inline constexpr std::string_view menuCopyPuzzle = "Puzzel kopi\u00ebren";
inline constexpr std::string_view menuCopyPosition = "Stand kopi\u00ebren";
inline constexpr std::string_view menuCount = "Oplossingen tellen";
inline constexpr std::string_view menuHelp = "Help";
inline constexpr std::string_view menuAbout = "Over Kwadrix";
inline constexpr std::string_view newPuzzle = "Nieuwe puzzel: ";
inline constexpr std::string_view noPuzzleOfGrade = "Geen puzzel van die moeilijkheid bij ";
inline constexpr std::string_view puzzleEntered = "Puzzel ingevoerd";
inline constexpr std::string_view pastedName = "klembord";
inline constexpr std::string_view notAPuzzle = "Geen puzzel: regel ";
inline constexpr std::string_view notAPuzzleColumn = ", kolom ";
inline constexpr std::string_view puzzleCopied = "Puzzel gekopieerd";
inline constexpr std::string_view positionCopied = "Stand gekopieerd";
inline constexpr std::string_view noSolution = "Geen oplossing";
inline constexpr std::string_view oneSolution = "Precies \u00e9\u00e9n oplossing";
inline constexpr std::string_view manySolutions =
    "Meer dan \u00e9\u00e9n oplossing: de ring staat op een cel waar er twee verschillen";
inline constexpr std::string_view about =
    "Kwadrix: binaire puzzels invoeren en oplossen, met hints die zeggen waarom.\n\n"
    "Vrije software onder de MIT-licentie.\nHelp: ";
inline constexpr std::string_view aboutIndex = "\nKwadrix: ";
inline constexpr std::string_view versionWord = "Versie ";

}  // namespace texts

// "fout in rij 3: 000 gevonden", "fout: zelfde kolommen 1 , 4", ...
std::string errorText(const TCheckResult& result);
// "Puzzel opgelost. Gefeliciteerd!", or "Puzzel opgelost. Hints: 7" with hint cells on the board.
std::string solvedText(int hintCells);
// "Hint gevonden in rij 3 <SPACE> voor ..." for a hint found in one line of direction dir.
std::string lineHintText(char dir, uint8_t line);
// "Hint gevonden vergelijk kolommen 2, 5 <SPACE> ..." for a complete line and its twin.
std::string twinHintText(char dir, uint8_t complete, uint8_t twin);
// The message line after a save or an open; empty for an outcome the command does not produce.
std::string_view saveMessage(uint8_t outcome);
std::string_view openMessage(uint8_t outcome);
// The menu's grade names, and its messages about puzzles.
std::string_view gradeText(Grade grade);
std::string newPuzzleText(Grade grade);
std::string noPuzzleOfGradeText(Grade grade, uint8_t size);
std::string notAPuzzleText(int line, int column);
// The about box: version, licence, the two pages.
std::string aboutText();

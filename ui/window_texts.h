// window_texts: every fixed text that the window shows, each under one name: messages, the
// caption's prefix, the dialogs' texts and filters, the captions of buttons and labels, the size
// list's rows.
//
// These are the program's own texts, written in Dutch, and are kept byte for byte, spelling
// included ("colom", "geruik"): saved expectations, scripts and users rely on them. Do not
// correct them here; they are the catalogue's source texts, and a language's own wording goes in
// its catalogue (po/). Texts with numbers in them are whole sentences with named places.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/binp_unit.h"
#include "i18n/translate.h"
#include "solver/grader.h"
#include "storage/io_unit.h"

namespace texts {

// ---- Caption ----
inline constexpr Text captionPrefix = N_("Kwadrix: ");

// ---- Buttons and labels ----
inline constexpr Text saveButton = N_("save");
inline constexpr Text openButton = N_("open");
inline constexpr Text newButton = N_("nieuw");
inline constexpr Text playButton = N_("play");
inline constexpr Text clearButton = N_("clear");
inline constexpr Text orgButton = N_("org");
inline constexpr Text helpButton = N_("help");
inline constexpr Text backButton = N_("terug");
inline constexpr Text sizeLabel = N_("game size");
inline constexpr Text nameLabel = N_("Kwadrix ");
inline constexpr Text versionLabel = N_("version 1.0");
inline constexpr Text newLabel = N_("new");
inline constexpr Text playLabel = N_("play");
// The touch layout's: the button that opens the menu's sheet, and the offers.
inline constexpr Text menuButton = N_("menu");
inline constexpr Text typeInButton = N_("puzzel intypen");
inline constexpr Text nextPuzzleButton = N_("volgende puzzel");
inline constexpr Text stopHintsButton = N_("stop hints");
inline constexpr Text homePageRow = N_("Startpagina van Kwadrix");  // the logo's, in the sheet

// The size list: row i stands for size 4 + 2i; a fixed-pitch face keeps the columns aligned.
// Numbers only, the same in every language.
inline constexpr std::array<std::string_view, 6> sizeRows = {" 4 x  4", " 6 x  6", " 8 x  8",
                                                             "10 x 10", "12 x 12", "14 x 14"};

// ---- Dialogs: "description|pattern" pairs, as the file dialogs take them ----
inline constexpr Text openFilter = N_("Binary puzzles|BIN_*");
// The open dialog's further pairs, after openFilter (openDialogFilter).
inline constexpr Text textFormFilter = N_("Puzzels in tekstvorm|*.txt");
inline constexpr Text allFilesFilter = N_("Alle bestanden|*");
inline constexpr Text saveFilter = N_("Binary puzzle|BIN_*");
inline constexpr Text overwriteQuestion = N_("Puzzel bestaat al. Overschrijven?");
// Asked before an action (closing included) throws away a game changed since it was kept; the
// box's buttons are Save, Discard and Cancel.
inline constexpr Text unsavedQuestion =
    N_("De puzzel is gewijzigd en niet opgeslagen. Wijzigingen opslaan?");

// ---- Messages ----
inline constexpr Text saveNeedsPlay = N_("selecteer PLAY om puzzel op te slaan");
inline constexpr Text useBackButton = N_("geruik <TERUG> knop.");
inline constexpr Text hintUnchangeable = N_("kan geen hint veranderen");
inline constexpr Text noHintsFound = N_("Geen hints gevonden.");

// Rule check, by TErrKind and direction.
inline constexpr Text faultInRow = N_("fout in rij {line}: {fault}");
inline constexpr Text faultInColumn = N_("fout in colom {line}: {fault}");
inline constexpr std::array<Text, 4> faultWords = {  // by TErrKind
    N_("000 gevonden"), N_("111 gevonden"), N_("teveel nullen"), N_("teveel enen")};
inline constexpr Text equalRows = N_("fout: zelfde rijen {first} , {second}");
inline constexpr Text equalColumns = N_("fout: zelfde kolommen {first} , {second}");
inline constexpr Text solvedAlone = N_("Puzzel opgelost. Gefeliciteerd!");
inline constexpr Text solvedWithHints = N_("Puzzel opgelost. Hints: {hints}");

// Hints: one line, or a complete line and its twin.
inline constexpr Text hintInRow =
    N_("Hint gevonden in rij {line} <SPACE> voor volgende hint, <ESC> stop met hints");
inline constexpr Text hintInColumn =
    N_("Hint gevonden in kolom {line} <SPACE> voor volgende hint, <ESC> stop met hints");
inline constexpr Text hintRows = N_(
    "Hint gevonden vergelijk rijen {complete}, {twin} <SPACE> voor volgende hint, <ESC> stop met "
    "hints");
inline constexpr Text hintColumns =
    N_("Hint gevonden vergelijk kolommen {complete}, {twin} <SPACE> voor volgende hint, <ESC> stop "
       "met hints");

// A hint whose digits would break a rule: no solution is left. The place words are the hint's.
inline constexpr Text noSolutionInRow = N_("Geen oplossing meer in rij {line}");
inline constexpr Text noSolutionInColumn = N_("Geen oplossing meer in kolom {line}");
inline constexpr Text noSolutionRows = N_("Geen oplossing meer vergelijk rijen {complete}, {twin}");
inline constexpr Text noSolutionColumns =
    N_("Geen oplossing meer vergelijk kolommen {complete}, {twin}");

// Save and open, by TFileOutcome.
inline constexpr Text saved = N_("puzzel opgeslagen");
inline constexpr Text saveCancelled = N_("Opslag afgebroken.");
inline constexpr Text writeError = N_("Schrijffout.");
inline constexpr Text opened = N_("Puzzel geopend");
inline constexpr Text openCancelled = N_("Openen afgebroken");
inline constexpr Text readError = N_("Leesfout");
inline constexpr Text badMark = N_("Onbekende bestandsnaam");
inline constexpr Text badData = N_("Data fout.");
// Why, in a box beside the message line: the file's name and the reason.
inline constexpr Text saveFailed = N_("{file} is niet opgeslagen.\n{reason}");
inline constexpr Text openFailed = N_("{file} kan niet worden geopend.\n{reason}");
inline constexpr Text tooLarge = N_(
    "{file} is groter dan een puzzel kan zijn: een puzzel in tekstvorm is ten hoogste {size} KiB, "
    "een puzzelbestand minder dan 1 KiB.");

// ---- The menus and their messages ----
// The menu bar's titles and the items; "&" marks the key that chooses each with Alt, or once its
// menu is open.
inline constexpr Text menuGame = N_("&Spel");
inline constexpr Text menuHelpTitle = N_("&Help");
inline constexpr Text menuNewPuzzle = N_("&Nieuwe puzzel");
inline constexpr Text menuNewAgain = N_("&Nog een puzzel");
inline constexpr Text menuOpen = N_("&Openen...");
inline constexpr Text menuSave = N_("Op&slaan...");
inline constexpr Text menuQuit = N_("&Afsluiten");
inline constexpr std::array<Text, 4> menuGrades = {  // easy to expert, as messages name them
    N_("makkelijk"), N_("gemiddeld"), N_("moeilijk"), N_("expert")};
inline constexpr std::array<Text, 4> menuGradeItems = {  // the same as items of the menu
    N_("&makkelijk"), N_("&gemiddeld"), N_("m&oeilijk"), N_("&expert")};
inline constexpr Text menuPaste = N_("Puzzel &plakken");
inline constexpr Text menuCopyPuzzle = N_("Puzzel &kopiëren");
inline constexpr Text menuCopyPosition = N_("S&tand kopiëren");
inline constexpr Text menuCount = N_("Oplossingen t&ellen");
inline constexpr Text menuHelp = N_("&Help");
inline constexpr Text menuAbout = N_("&Over Kwadrix");
inline constexpr Text newPuzzle = N_("Nieuwe puzzel: {grade}");
inline constexpr Text noPuzzleOfGrade =
    N_("Geen puzzel van die moeilijkheid bij {size} x {size}: {grade}");
inline constexpr Text puzzleEntered = N_("Puzzel ingevoerd");
inline constexpr Text pastedName = N_("klembord");
inline constexpr Text notAPuzzle = N_("Geen puzzel: regel {line}");
inline constexpr Text notAPuzzleAt = N_("Geen puzzel: regel {line}, kolom {column}");
inline constexpr Text puzzleCopied = N_("Puzzel gekopieerd");
inline constexpr Text positionCopied = N_("Stand gekopieerd");
inline constexpr Text noSolution = N_("Geen oplossing");
inline constexpr Text oneSolution = N_("Precies één oplossing");
inline constexpr Text manySolutions =
    N_("Meer dan één oplossing: de ring staat op een cel waar er twee verschillen");
inline constexpr Text about =
    N_("Versie {version}\nKwadrix: binaire puzzels invoeren en oplossen, met hints die zeggen "
       "waarom.\n\nVrije software onder de MIT-licentie.");
// The about box's lines for the two pages, each where this installation has its page.
inline constexpr Text aboutHelpPage = N_("Help: {page}");
inline constexpr Text aboutIndexPage = N_("Kwadrix: {page}");
// A page that no program could open: where it is, or that it is nowhere.
inline constexpr Text pageNotOpened =
    N_("Geen programma kan de pagina openen. De pagina staat hier:\n{page}");
inline constexpr Text pageNowhere =
    N_("Geen programma kan de pagina openen, en de pagina is niet bij Kwadrix meegeleverd.");

// ---- The browser edition's own: its dialogs' buttons, the link item, a linked puzzle's name ----
// The game kept in the browser across visits: one it cannot read back, and one it cannot keep.
inline constexpr Text keptGameUnreadable =
    N_("Het bewaarde spel kon niet worden teruggezet; het is apart gelegd");
inline constexpr Text gameNotKept = N_("De browser bewaart dit spel niet: sla het op met save");
inline constexpr Text buttonOk = N_("OK");
inline constexpr Text buttonCancel = N_("Annuleren");
inline constexpr Text buttonSave = N_("Opslaan");
inline constexpr Text buttonDiscard = N_("Niet opslaan");
inline constexpr Text saveNameLabel = N_("Naam");
inline constexpr Text menuCopyLink = N_("&Link kopiëren");
inline constexpr Text linkCopied = N_("Link gekopieerd");
inline constexpr Text linkedPuzzleName = N_("gedeelde puzzel");
// The browser's worker gave no answer (its files could not be loaded).
inline constexpr Text workFailed = N_("Rekenen lukte niet; probeer het opnieuw");

// ---- What assistive technology (a screen reader) reads for controls that show no text ----
inline constexpr Text logoName = N_("Kwadrix");
inline constexpr Text logoDescription = N_("Opent de startpagina van Kwadrix");
inline constexpr Text hintPictureName = N_("hint");
inline constexpr Text hintPictureDescription = N_("Vraagt een hint");
inline constexpr Text boardName = N_("speelbord");
// A cell of the board; rows and columns are numbered from 1, as beside the board.
inline constexpr Text emptyCell = N_("rij {row}, kolom {column}: leeg");
inline constexpr Text filledCell = N_("rij {row}, kolom {column}: {digit}, {kind}");
inline constexpr std::array<Text, 3> cellKinds = {  // given, the player's move, a hint's
    N_("gegeven"), N_("gespeeld"), N_("hint")};

// The languages a page can be read in, each named in its own words: the same in every language.
struct TLanguageName {
  std::string_view code, name;
};
inline constexpr std::array<TLanguageName, 2> languageNames = {
    {{"nl", "Nederlands"}, {"en", "English"}}};

// ---- The maker's pages, behind the site root (a build setting) ----
// TRANSLATORS: the help page in your language under site/math/; keep the English page's name
// (/math/kwadrix.en.html) until there is one.
inline constexpr Text helpPage = N_("/math/kwadrix.html");
inline constexpr Text indexPage = N_("/math/index.html");

}  // namespace texts

// "fout in rij 3: 000 gevonden", "fout: zelfde kolommen 1 , 4", ... in the chosen language.
std::string errorText(const TCheckResult& result);
// "Puzzel opgelost. Gefeliciteerd!", or "Puzzel opgelost. Hints: 7" with hint cells on the board.
std::string solvedText(int hintCells);
// "Hint gevonden in rij 3 <SPACE> voor ..." for a hint found in one line of direction dir.
std::string lineHintText(char dir, uint8_t line);
// "Hint gevonden vergelijk kolommen 2, 5 <SPACE> ..." for a complete line and its twin.
std::string twinHintText(char dir, uint8_t complete, uint8_t twin);
// "Geen oplossing meer in rij 3", "Geen oplossing meer vergelijk kolommen 1, 4": the hint that
// was found would break a rule.
std::string noSolutionLineText(char dir, uint8_t line);
std::string noSolutionTwinText(char dir, uint8_t complete, uint8_t twin);
// The open dialog's filter: puzzle files first, then puzzles in the text form and all files.
std::string openDialogFilter();
// The message line after a save or an open; empty for an outcome the command does not produce.
std::string_view saveMessage(uint8_t outcome);
std::string_view openMessage(uint8_t outcome);
// The box's text after a save or an open that could not write or read its file.
std::string saveFailureText(std::string_view path, FileError error);
std::string openFailureText(std::string_view path, FileError error);
// The box's text after an open of a file too large to hold any puzzle.
std::string tooLargeText(std::string_view path);
// The menu's grade names, and its messages about puzzles.
std::string_view gradeText(Grade grade);
std::string newPuzzleText(Grade grade);
std::string noPuzzleOfGradeText(Grade grade, uint8_t size);
std::string notAPuzzleText(int line, int column);
// "rij 3, kolom 5: 1, gegeven", "rij 1, kolom 2: leeg": the cell as a screen reader reads it.
std::string cellText(uint8_t column, uint8_t row, const TCell& cell);
// The maker's pages in the chosen language, behind the site root.
std::string helpPageUrl();
// The box after a page that no program could open: where the user finds it.
std::string pageNotOpenedText(const std::string& url);
std::string indexPageUrl();
// The about box: version, licence, the two pages.
std::string aboutText();

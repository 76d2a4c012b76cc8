// window_start: the command line's steps, through the door.
#include "app/window_start.h"

#include "i18n/language.h"
#include "i18n/name_quoting.h"
#include "i18n/translate.h"
#include "storage/file_access.h"
#include "ui/door.h"

// Gathers the command line into one WindowStart that the later steps only read. Its file is set
// only when a run names one, so help, version and errors read no puzzle.
WindowStart readWindowStart(const std::vector<std::string>& args) {
  // The language first, so that the help and the errors are worded in it.
  useLanguage(chooseLanguage(languageOption(args)));
  WindowStart start{readStartOptions(args), std::nullopt};
  if (start.options.action == StartOptions::Action::Run && !start.options.file.empty())
    start.file = readChosenFile(start.options.file);
  return start;
}

std::string tryHelpText() { return std::string(tr("Try 'kwadrix --help'.")); }

std::string unreadableFileText(const WindowStart& start) {
  // Tested in this order because an empty optional must not be dereferenced.
  if (!start.file || start.file->readable) return {};
  return "kwadrix: " + shellQuoted(start.options.file) + ": " + fileErrorText(start.file->error);
}

void openFileOfStart(TForm1& form, const WindowStart& start) {
  // Presence alone decides, so a file that could not be read is passed on too.
  if (start.file) openFileAtStart(form, *start.file);
}

bool startsEmpty(const WindowStart& start) { return !start.file && !start.options.newSize; }

void makePuzzleOfStart(TForm1& form, const WindowStart& start) {
  const StartOptions& options = start.options;
  // The optional is tested, not its value: --seed 0 is kept as 0, and randomSeed() is called only
  // without a seed.
  if (options.newSize)
    newPuzzleAtStart(form, {*options.newSize, options.difficulty,
                            options.seed ? *options.seed : form.port().randomSeed()});
}

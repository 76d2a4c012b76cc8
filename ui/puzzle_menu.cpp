// puzzle_menu: each item's work, through the solver library and the window's own routines.
#include "ui/puzzle_menu.h"

#include <atomic>
#include <memory>
#include <variant>

#include "solver/generator.h"
#include "solver/line_search.h"
#include "solver/text_form.h"
#include "storage/io_unit.h"
#include "ui/Unit1.h"
#include "ui/layout.h"
#include "ui/window_texts.h"

namespace {

constexpr std::pair<TMenuItem, Grade> newItems[] = {{TMenuItem::NewEasy, Grade::easy},
                                                    {TMenuItem::NewMedium, Grade::medium},
                                                    {TMenuItem::NewHard, Grade::hard},
                                                    {TMenuItem::NewExpert, Grade::expert}};

std::optional<TPos> cellWhereTheyDiffer(const PuzzleGrid& a, const PuzzleGrid& b) {
  for (uint8_t r = 1; r <= a.size; ++r)
    for (uint8_t c = 1; c <= a.size; ++c)
      if (a.digit(c, r) != b.digit(c, r)) return makePos(c, r);
  return std::nullopt;
}

void showSolutionCount(TForm1& form, const SolutionCount& found) {
  if (found.count == 0) {
    form.msglabel.setCaption(texts::noSolution);
  } else if (found.count == 1) {
    form.msglabel.setCaption(texts::oneSolution);
  } else {
    form.msglabel.setCaption(texts::manySolutions);
    if (const auto cell = cellWhereTheyDiffer(found.solutions[0], found.solutions[1]))
      form.moveRing(*cell);
  }
}

// Hands the job to the port. A newer job drops the one before (its work stops and its result is
// dropped), and so does the window going; the busy cursor is on while one is pending. finish
// gets the result of a job that was not dropped.
void startJob(TForm1& form, const TBackgroundJob& job,
              std::function<void(TForm1&, const TJobResult&)> finish) {
  TPuzzleRequests& requests = form.puzzleRequests;
  if (requests.dropped) *requests.dropped = true;
  const auto dropped = std::make_shared<std::atomic<bool>>(false);
  requests.dropped = dropped;
  if (!requests.making) {
    requests.making = true;
    form.port().setBusy(true);
  }
  form.port().runInBackground(
      job, [dropped] { return dropped->load(); },
      [&form, dropped, finish = std::move(finish)](const TJobResult& result) {
        if (dropped->load()) return;  // overtaken, or the window went, while on its way
        TPuzzleRequests& requests = form.puzzleRequests;
        requests.dropped.reset();
        requests.making = false;
        form.port().setBusy(false);
        if (result.failed) return form.msglabel.setCaption(texts::workFailed);
        finish(form, result);
      });
}

// Counted in the background; the answer is shown only if the givens are still those counted.
void countSolutionsOfTheGivens(TForm1& form) {
  const PuzzleGrid givens = gridFromBoard(form.game, givenKinds);
  const uint64_t games = form.gamesEntered();
  startJob(form, {TJobKind::CountSolutions, {}, givens},
           [givens, games](TForm1& form, const TJobResult& result) {
             if (form.gamesEntered() != games || !(gridFromBoard(form.game, givenKinds) == givens))
               return;
             showSolutionCount(form, result.count);
           });
}

void copyBoard(TForm1& form, uint16_t kinds, std::string_view message) {
  form.port().setClipboardText(puzzleText(gridFromBoard(form.game, kinds)));
  form.msglabel.setCaption(message);
}

// The address that opens the givens, where the edition has one (a page does).
void copyLink(TForm1& form) {
  const std::string link = form.port().puzzleLink(puzzleText(gridFromBoard(form.game, givenKinds)));
  if (link.empty()) return;
  form.port().setClipboardText(link);
  form.msglabel.setCaption(texts::linkCopied);
}

}  // namespace

std::optional<Grade> newPuzzleGrade(TMenuItem item) {
  for (const auto& [newItem, grade] : newItems)
    if (newItem == item) return grade;
  return std::nullopt;
}

void enterGivens(TForm1& form, const PuzzleGrid& givens, std::string_view name,
                 std::string_view message) {
  loadGridAsGivens(form.game, givens);
  form.files.puzzleName = name;  // before the game counts as kept, under its name
  form.startOpenedGame();
  form.msglabel.setCaption(message);
  form.showPuzzleName();
}

std::string newPuzzleName(const TNewPuzzle& request) {
  return madePuzzleName({request.size, request.grade, request.seed});
}

namespace {

void enterNewPuzzle(TForm1& form, const TNewPuzzle& request,
                    const std::optional<PuzzleGrid>& made) {
  if (!made) {
    form.msglabel.setCaption(noPuzzleOfGradeText(request.grade, request.size));
    return;
  }
  enterGivens(form, *made, newPuzzleName(request), newPuzzleText(request.grade));
}

}  // namespace

void makeNewPuzzle(TForm1& form, const TNewPuzzle& request) {
  const uint64_t games = form.gamesEntered();
  startJob(form, {TJobKind::MakePuzzle, request, {}},
           [request, games](TForm1& form, const TJobResult& result) {
             if (form.gamesEntered() != games) return;  // another game entered meanwhile
             enterNewPuzzle(form, request, result.made);
           });
}

void makeNewPuzzleOfGrade(TForm1& form, Grade grade) {
  form.puzzleRequests.lastGrade = grade;
  const int row = form.sizebox.ItemIndex();
  const auto size = static_cast<uint8_t>(row >= 0 ? sizeOfRow(row) : form.game.gameSize);
  makeNewPuzzle(form, {size, grade, form.port().randomSeed()});
}

std::optional<PuzzleGrid> playablePuzzleText(TForm1& form, std::string_view text) {
  const auto parsed = parsePuzzleText(text);
  if (const auto* error = std::get_if<TextError>(&parsed)) {
    form.msglabel.setCaption(notAPuzzleText(error->line, error->column));
    return std::nullopt;
  }
  const PuzzleGrid& givens = std::get<PuzzleGrid>(parsed);
  // Play mode takes no board that breaks a rule, as the "play" button refuses one.
  TGame trial;
  loadGridAsGivens(trial, givens);
  TCheckResult result{};
  if (!trial.checkBoard(result)) {
    form.msglabel.setCaption(errorText(result));
    return std::nullopt;
  }
  return givens;
}

namespace {

// A new puzzle replaces the game on the board: a changed one only once the user said so.
void askForNewPuzzle(TForm1& form, Grade grade) {
  form.keepOrDiscardGame([&form, grade](bool discard) {
    if (discard) makeNewPuzzleOfGrade(form, grade);
  });
}

}  // namespace

bool enterPuzzleText(TForm1& form, std::string_view text, std::string_view name) {
  const std::optional<PuzzleGrid> givens = playablePuzzleText(form, text);
  if (givens) enterGivens(form, *givens, name, texts::puzzleEntered);
  return givens.has_value();
}

void enterPuzzleTextAsking(TForm1& form, std::string_view text, std::string_view name) {
  // A text that is no puzzle replaces nothing, so only a playable one asks about the game.
  const std::optional<PuzzleGrid> givens = playablePuzzleText(form, text);
  if (!givens) return;
  form.keepOrDiscardGame([&form, givens = *givens, name = std::string(name)](bool discard) {
    if (discard) enterGivens(form, givens, name, texts::puzzleEntered);
  });
}

void doMenuItem(TForm1& form, TMenuItem item) {
  switch (item) {
    case TMenuItem::Paste:
      form.port().readClipboard([&form](const std::string& text) {
        enterPuzzleTextAsking(form, text, texts::pastedName);
      });
      break;
    case TMenuItem::CopyPuzzle: copyBoard(form, givenKinds, texts::puzzleCopied); break;
    case TMenuItem::CopyPosition: copyBoard(form, filledKinds, texts::positionCopied); break;
    case TMenuItem::CopyLink: copyLink(form); break;
    case TMenuItem::CountSolutions: countSolutionsOfTheGivens(form); break;
    case TMenuItem::About: form.port().showAbout(aboutText()); break;
    case TMenuItem::NewAgain: askForNewPuzzle(form, form.puzzleRequests.lastGrade); break;
    default:
      if (const auto grade = newPuzzleGrade(item)) askForNewPuzzle(form, *grade);
      break;
  }
}

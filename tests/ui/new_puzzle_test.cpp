// The new-puzzle rules of the window logic, on a port whose background work waits until the
// test lets it run: the newest request wins, a game entered meanwhile drops the puzzle, the
// busy cursor is on exactly while work is pending, and "again" repeats the last grade.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

#include "tests/ui/form_fixture.h"
#include "ui/puzzle_menu.h"

namespace {

// Holds background work until run() hands it over, one job at a time, as a thread would.
class DeferringPort : public HeadlessPort {
 public:
  std::deque<std::function<void()>> jobs;
  int busyChanges = 0;

  void runInBackground(const TBackgroundJob& job, std::function<bool()> stopped,
                       std::function<void(TJobResult)> done) override {
    jobs.emplace_back([job, stopped, done] { done(runJob(job, stopped)); });
  }
  void setBusy(bool busy) override {
    busyNow = busy;
    ++busyChanges;
  }
  // Runs the oldest job's work, then its end on the window's thread.
  void runOne() {
    auto job = std::move(jobs.front());
    jobs.pop_front();
    job();
  }
};

struct DeferredWindow {
  DeferringPort port;
  TForm1 form{port};
  DeferredWindow() {
    createWindow(form);
    chooseSizeRow(form, sizeRow(6));
  }
};

}  // namespace

TEST(NewPuzzleRequests, TheNewestRequestWinsAndTheBusyCursorCoversThemAll) {
  DeferredWindow w;
  chooseMenuItem(w.form, TMenuItem::NewEasy);    // seed 1
  chooseMenuItem(w.form, TMenuItem::NewMedium);  // seed 2, overtakes the first
  ASSERT_EQ(w.port.jobs.size(), 2u);
  EXPECT_TRUE(w.port.busyNow);
  EXPECT_EQ(w.port.busyChanges, 1);  // on once, not once a request

  w.port.runOne();  // the overtaken one ends: nothing changes
  EXPECT_TRUE(w.port.busyNow);
  EXPECT_EQ(w.form.playMode, pmNew);

  w.port.runOne();
  EXPECT_FALSE(w.port.busyNow);
  EXPECT_EQ(w.form.playMode, pmPlay);
  EXPECT_EQ(w.form.files.puzzleName, newPuzzleName({6, Grade::medium, 2}));
}

TEST(NewPuzzleRequests, AGameEnteredMeanwhileDropsThePuzzle) {
  DeferredWindow w;
  chooseMenuItem(w.form, TMenuItem::NewHard);
  w.port.clipboard = "0.\n..\n";  // not a 6 x 6 puzzle: the paste fails, nothing is entered
  chooseMenuItem(w.form, TMenuItem::Paste);
  w.port.clipboard = "......\n......\n......\n......\n......\n......\n";
  chooseMenuItem(w.form, TMenuItem::Paste);  // entered
  const std::string pasted = w.form.files.puzzleName;
  w.port.runOne();
  EXPECT_FALSE(w.port.busyNow);  // the cursor goes with the work, even when its puzzle is dropped
  EXPECT_EQ(w.form.files.puzzleName, pasted);
}

TEST(NewPuzzleRequests, AgainRepeatsTheLastGradeAtTheListsSize) {
  Window w;  // the headless port: the work runs at once
  w.setSize(8);
  chooseMenuItem(w.form, TMenuItem::NewAgain);  // nothing asked yet: easy
  EXPECT_EQ(w.form.files.puzzleName, newPuzzleName({8, Grade::easy, 1}));
  chooseMenuItem(w.form, TMenuItem::NewExpert);
  chooseMenuItem(w.form, TMenuItem::NewAgain);
  EXPECT_EQ(w.form.files.puzzleName, newPuzzleName({8, Grade::expert, 3}));
}

TEST(NewPuzzleRequests, AWindowThatGoesStopsTheWorkItWaitsFor) {
  DeferringPort port;
  std::function<void()> job;
  {
    TForm1 form{port};
    createWindow(form);
    chooseMenuItem(form, TMenuItem::NewExpert);
    job = std::move(port.jobs.front());
  }
  // The work stops at once (its request was dropped with the window), and its end touches neither
  // the window (AddressSanitizer would see it) nor the port.
  job();
  EXPECT_TRUE(port.busyNow);
}

// The count of solutions is background work too: its answer is shown only for the givens it
// counted, and it overtakes a puzzle being made.
TEST(SolutionCountInTheBackground, AnswersOnlyForTheGivensItCounted) {
  struct Case {
    const char* what;
    bool changeGivens;
    const char* message;  // after the count arrives
  };
  const Case cases[] = {{"givens as counted", false,
                         "Meer dan één oplossing: de ring staat op een "
                         "cel waar er twee verschillen"},
                        {"a given added meanwhile", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DeferredWindow w;  // New mode, an empty 6 x 6 board: many solutions
    chooseMenuItem(w.form, TMenuItem::CountSolutions);
    ASSERT_EQ(w.port.jobs.size(), 1u);
    EXPECT_TRUE(w.port.busyNow);
    if (c.changeGivens) pressBoard(w.form, 20, 20);
    w.port.runOne();
    EXPECT_FALSE(w.port.busyNow);
    EXPECT_EQ(w.form.msglabel.Caption(), c.message);
  }
}

TEST(SolutionCountInTheBackground, OvertakesAPuzzleBeingMade) {
  DeferredWindow w;
  chooseMenuItem(w.form, TMenuItem::NewEasy);
  chooseMenuItem(w.form, TMenuItem::CountSolutions);
  w.port.runOne();  // the puzzle, dropped
  EXPECT_TRUE(w.port.busyNow);
  EXPECT_EQ(w.form.playMode, pmNew);
  w.port.runOne();
  EXPECT_FALSE(w.port.busyNow);
  EXPECT_EQ(w.form.playMode, pmNew);
  EXPECT_NE(w.form.msglabel.Caption(), "");
}

// puzzle_batch: the workers make puzzles from seeds they take in turn and write each to its
// file; this thread takes their results in the order of the seeds, drops repeats and lists the
// files, so a batch comes out the same on any number of threads. Every game here is a thread's
// own.
#include "cli/puzzle_batch.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/interrupt.h"
#include "cli/progress.h"
#include "cli/puzzle_files.h"
#include "cli/window_session.h"
#include "engine/binp_unit.h"
#include "i18n/name_quoting.h"
#include "solver/line_search.h"
#include "solver/text_form.h"
#include "storage/file_access.h"
#include "storage/io_unit.h"

namespace {

// Seeds tried for each puzzle asked for before a batch gives up on finding more that differ
// (a 4 x 4 grid has only so many puzzles), plus a floor for small batches.
constexpr int seedsPerPuzzle = 10;
constexpr int seedFloor = 1000;
// The workers see a signal within milliseconds and hand in what they have; the collector also
// looks for one this often while it waits.
constexpr auto collectorWakeUp = std::chrono::milliseconds(10);

// The window's hint requests on the grid, in a window of this thread's own: each window owns
// its game, so threads never wait for each other.
bool solvedByHints(const PuzzleGrid& grid) {
  thread_local WindowSession session;
  return hintsSolve(grid, session);
}

// The puzzle file of the grid's digits as givens, as the window would save it.
std::string puzzleFileBytes(const PuzzleGrid& puzzle) {
  TGame game;
  loadGridAsGivens(game, puzzle);
  TPuzzleFiles files;
  files.packBoard(game);
  const std::vector<uint8_t> bytes = files.fileBytes();
  return {bytes.begin(), bytes.end()};
}

Grade gradeOfPuzzle(const PuzzleGrid& puzzle) {
  return ratePuzzle(puzzle, countSolutions(puzzle, 1).solutions[0]).grade;
}

// A batch's files need not wait for the disk, nor look through the folder for what killed saves
// left: thousands of files cannot afford either.
WriteRules batchRules(bool mayReplace) {
  WriteRules rules;
  rules.mayReplace = mayReplace;
  rules.durable = false;
  rules.removeStale = false;
  rules.newFileMode = createMode();
  return rules;
}

// Every complete file in the batch's folder, one line each, replaced whole.
void writeIndex(const std::filesystem::path& folder, const std::string& lines) {
  writeWhole(nameOf(folder / batchIndexName), "# file\tsize\tgrade\tseed\tgivens\n" + lines,
             batchRules(true));
}

// The seed in a name that a batch of puzzles of this size writes ("BIN_6x6_hard_42"), whatever
// its grade; nothing for any other name.
std::optional<uint64_t> batchSeedOf(std::string_view name, uint8_t size) {
  if (!name.starts_with(namePrefix)) return std::nullopt;
  const std::optional<MadeName> made = readMadePuzzleName(name.substr(namePrefix.size()));
  if (!made || made->size != size) return std::nullopt;
  return made->seed;
}

// Without --force, a file that the batch could write stops it before it writes anything: found
// halfway, it would leave the files written so far without an index. The one named is the one
// the batch would come to first.
void refuseLeftovers(const BatchPlan& plan, uint64_t slots) {
  std::optional<uint64_t> firstSlot;
  std::filesystem::path first;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(pathOf(plan.folder), error), end;
       !error && entry != end; entry.increment(error)) {
    const auto seed = batchSeedOf(nameOf(entry->path().filename()), plan.recipe.size);
    if (!seed) continue;
    const uint64_t slot = *seed - plan.firstSeed;  // wraps past the largest seed as seeds do
    if (slot < slots && (!firstSlot || slot < *firstSlot)) {
      firstSlot = slot;
      first = entry->path();
    }
  }
  if (firstSlot) throw CliError{exitUsage, existsText(nameOf(first)), std::nullopt};
}

void prepareFolder(const BatchPlan& plan, uint64_t slots) {
  std::error_code error;
  std::filesystem::create_directories(pathOf(plan.folder), error);
  if (error)
    throw CliError{exitUsage, shellQuoted(plan.folder) + ": " + error.message(), std::nullopt};
  if (plan.force) return;
  const auto index = pathOf(plan.folder) / batchIndexName;
  if (std::filesystem::exists(index, error))
    throw CliError{exitUsage, existsText(nameOf(index)), std::nullopt};
  refuseLeftovers(plan, slots);
}

// One seed's puzzle, already in its file: the thread that made it writes it, since writing is
// the most of what one thread could not share out. The collector lists it, or removes it again
// when it is a repeat or comes after the batch ended.
struct SlotResult {
  std::optional<MadePuzzle> made;  // nothing: no puzzle of the grade, or the stop came first
  std::string file;                // its path, once written
  std::optional<CliError> failed;  // why it could not be written
};

// The results of the workers, by the seed's place in the batch.
struct SharedResults {
  std::mutex mutex;
  std::condition_variable ready;
  std::map<uint64_t, SlotResult> bySlot;
  std::atomic<uint64_t> nextSlot{0};
  // The slot the collector waits for: only its result wakes it, so that the workers do not
  // take turns with it for the two cores at every puzzle.
  std::atomic<uint64_t> awaited{0};
};

SlotResult madeAndWritten(const BatchPlan& plan, uint64_t seed, const StopAsked& stop) {
  SlotResult result{makePuzzle(plan.recipe, seed, stop), {}, {}};
  if (!result.made) return result;
  const std::string path = nameOf(pathOf(plan.folder) / batchFileName(*result.made, seed));
  try {
    std::error_code error;
    // Put there since the batch started: refused, and the files so far still listed.
    if (!plan.force && std::filesystem::exists(pathOf(path), error))
      throw CliError{exitUsage, existsText(path), std::nullopt};
    writeWhole(path, puzzleFileBytes(result.made->puzzle), batchRules(plan.force));
    result.file = path;
  } catch (const CliError& failed) {
    result.failed = failed;
  }
  return result;
}

// Makes the puzzle of the next seed that no thread has taken and hands it in; false when there
// is none left.
bool makeNext(const BatchPlan& plan, uint64_t slots, SharedResults& shared, const StopAsked& stop) {
  const uint64_t slot = shared.nextSlot++;
  if (slot >= slots) return false;
  SlotResult result = madeAndWritten(plan, plan.firstSeed + slot, stop);
  {
    const std::lock_guard lock(shared.mutex);
    shared.bySlot[slot] = std::move(result);
  }
  if (slot == shared.awaited.load()) shared.ready.notify_one();
  return true;
}

// The files of results that the batch did not take: written ahead, they go again.
void removeUntaken(const SharedResults& shared) {
  std::error_code error;
  for (const auto& [slot, result] : shared.bySlot)
    if (!result.file.empty()) std::filesystem::remove(pathOf(result.file), error);
}

void work(std::stop_token token, const BatchPlan& plan, uint64_t slots, SharedResults& shared) {
  const StopAsked stop = [&token] {
    return token.stop_requested() || InterruptGuard::interrupted();
  };
  while (!stop() && makeNext(plan, slots, shared, stop)) {
  }
}

// As many workers as the system gives, up to plan.jobs: under a process limit a batch goes on
// with fewer, or with none, and says so once.
std::vector<std::jthread> startWorkers(const BatchPlan& plan, uint64_t slots, SharedResults& shared,
                                       const ThreadStarter& start, Io& io) {
  std::vector<std::jthread> workers;
  try {
    while (workers.size() < plan.jobs)
      workers.push_back(start(
          [&plan, slots, &shared](std::stop_token token) { work(token, plan, slots, shared); }));
  } catch (const std::system_error&) {
    if (workers.empty())
      note(io, tr("could not start a thread; making the puzzles one at a time"));
    else
      note(io, fill(trn("could not start {wanted} thread; working on {got}",
                        "could not start {wanted} threads; working on {got}", plan.jobs),
                    {{"wanted", plan.jobs}, {"got", workers.size()}}));
  }
  return workers;
}

}  // namespace

std::optional<MadePuzzle> makePuzzle(const PuzzleRecipe& recipe, uint64_t seed,
                                     const StopAsked& stop) {
  if (recipe.grade) {
    const auto puzzle = generateGraded(recipe.size, seed, *recipe.grade, stop);
    if (!puzzle) return std::nullopt;
    return MadePuzzle{*puzzle, *recipe.grade};
  }
  const auto puzzle = recipe.hintsOnly ? generateHintsOnly(recipe.size, seed, solvedByHints, stop)
                                       : generateUnique(recipe.size, seed, stop);
  if (!puzzle) return std::nullopt;
  return MadePuzzle{*puzzle, gradeOfPuzzle(*puzzle)};
}

std::string batchFileName(const MadePuzzle& made, uint64_t seed) {
  return std::string(namePrefix) + madePuzzleName({made.puzzle.size, made.grade, seed});
}

std::jthread startThread(std::function<void(std::stop_token)> work) {
  return std::jthread(std::move(work));
}

int runBatch(const BatchPlan& plan, Io& io, const ThreadStarter& start) {
  const uint64_t slots = uint64_t(plan.count) * seedsPerPuzzle + seedFloor;
  prepareFolder(plan, slots);
  const InterruptGuard interrupt;
  SharedResults shared;
  ProgressBar progress(io.err, plan.count, io.errIsTerminal && !io.quiet);
  std::vector<std::jthread> workers = startWorkers(plan, slots, shared, start, io);

  std::set<std::string> seen;
  std::string index;
  int written = 0;
  uint64_t slot = 0;
  std::optional<std::string> gaveUp;  // why the batch ended short, with the status it ends with
  int gaveUpStatus = exitFault;
  progress.update(0);
  while (written < plan.count && !InterruptGuard::interrupted()) {
    if (slot == slots) {
      gaveUp = fill(trn("only {written} different puzzle of this kind in {seeds} seeds",
                        "only {written} different puzzles of this kind in {seeds} seeds",
                        static_cast<unsigned long>(written)),
                    {{"written", written}, {"seeds", slots}});
      break;
    }
    // Without a worker, this thread makes each puzzle when it comes to its seed.
    if (workers.empty()) makeNext(plan, slots, shared, &InterruptGuard::interrupted);
    std::unique_lock lock(shared.mutex);
    shared.awaited = slot;
    shared.ready.wait_for(lock, collectorWakeUp, [&] {
      return shared.bySlot.contains(slot) || InterruptGuard::interrupted();
    });
    const auto found = shared.bySlot.find(slot);
    if (found == shared.bySlot.end()) continue;
    const SlotResult result = std::move(found->second);
    shared.bySlot.erase(found);
    lock.unlock();
    const uint64_t seed = plan.firstSeed + slot++;
    if (!result.made) {
      if (InterruptGuard::interrupted()) break;
      gaveUp = fill(tr("no puzzle of that grade from seed {seed} in {attempts} attempts"),
                    {{"seed", std::to_string(seed)}, {"attempts", gradedAttempts}});
      break;
    }
    if (result.failed) {
      // A full disk, say: the files written so far are still listed.
      gaveUp = result.failed->message;
      gaveUpStatus = result.failed->status;
      break;
    }
    const MadePuzzle& made = *result.made;
    if (!seen.insert(puzzleText(made.puzzle)).second) {  // a repeat of an earlier one
      std::error_code error;
      std::filesystem::remove(pathOf(result.file), error);
      continue;
    }
    const std::string name = nameOf(pathOf(result.file).filename());
    index += name + "\t" + std::to_string(made.puzzle.size) + "\t" +
             std::string(gradeName(made.grade)) + "\t" + std::to_string(seed) + "\t" +
             std::to_string(made.puzzle.filledCount()) + "\n";
    progress.update(++written);
  }
  for (std::jthread& worker : workers) worker.request_stop();
  workers.clear();  // joins them
  removeUntaken(shared);
  progress.finish();
  writeIndex(pathOf(plan.folder), index);

  // The batch's record is its index; these lines are for people, in their language.
  const std::string folder = shellQuoted(plan.folder);
  if (InterruptGuard::interrupted()) {
    note(io, fill(trn("interrupted: {written} of {count} puzzle written to {folder}, listed in "
                      "{index}",
                      "interrupted: {written} of {count} puzzles written to {folder}, listed in "
                      "{index}",
                      static_cast<unsigned long>(plan.count)),
                  {{"written", written},
                   {"count", plan.count},
                   {"folder", folder},
                   {"index", batchIndexName}}));
    return InterruptGuard::exitStatus();
  }
  if (gaveUp) {
    io.err << program << ": "
           << fill(tr("{reason}; {written} written to {folder}, listed in {index}"),
                   {{"reason", *gaveUp},
                    {"written", written},
                    {"folder", folder},
                    {"index", batchIndexName}})
           << "\n";
    return gaveUpStatus;
  }
  note(io, fill(trn("wrote {written} puzzle to {folder}, listed in {index}",
                    "wrote {written} puzzles to {folder}, listed in {index}",
                    static_cast<unsigned long>(written)),
                {{"written", written}, {"folder", folder}, {"index", batchIndexName}}));
  return exitDone;
}

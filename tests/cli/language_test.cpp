// kwadrix-cli in Dutch and English, with the build's catalogues: help, notes and errors speak
// the language, data reads the same in both, and --lang, KWADRIX_LANG and the locale choose it
// in that order.
#include "i18n/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "cli/booklet.h"
#include "cli/commands.h"
#include "tests/cli/cli_fixtures.h"

namespace {

// One solution, which the window's hints find (made by generate --size 6 --seed 1 --hints-only).
constexpr std::string_view uniqueSix = "1...1.\n..0.1.\n11....\n......\n..1...\n1.....\n";

// Each test chooses its languages and leaves the process as it found it: the other tests of this
// program read the source texts.
class InLanguage : public testing::Test {
 protected:
  // Remembers the two things a language switch can disturb: the language in use and the LANGUAGE
  // variable. The variable's text is copied, because the pointer from getenv may not survive a
  // later setenv.
  void SetUp() override {
    before_ = currentLanguage();
    if (const char* variable = std::getenv("LANGUAGE")) languageVariable_ = variable;
  }
  // The variable goes back after the useLanguage call, so that whatever that call does to LANGUAGE
  // does not outlast the test.
  void TearDown() override {
    useLanguage(before_, KWADRIX_TEST_LOCALEDIR);
    if (languageVariable_)
      setenv("LANGUAGE", languageVariable_->c_str(), 1);
    else
      unsetenv("LANGUAGE");
  }

  // Switches the whole process to the language and then runs the command in it. The language stays
  // switched afterwards, until the next runIn or TearDown, so a test that compares languages names
  // one for each run.
  static CliRun runIn(const std::string& language, const std::vector<std::string>& args,
                      std::string_view input = "") {
    useLanguage(language, KWADRIX_TEST_LOCALEDIR);
    return runCommand(args, std::string(input));
  }

 private:
  std::string before_;
  // Empty when LANGUAGE was not set at all, which TearDown restores with unsetenv; a variable set
  // to an empty text is kept as such.
  std::optional<std::string> languageVariable_;
};

// One command line and a piece of what it must print in each language. The name becomes the end of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct SpokenCase {
  const char* name;
  std::vector<std::string> args;
  // Only a view, so it must point at text that outlives the test list, such as a literal or
  // uniqueSix.
  std::string_view input;
  const char* english;  // found in what the run prints, standard output or error
  const char* dutch;
};
// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as the
// struct. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const SpokenCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one InLanguage already has.
class SpokenText : public InLanguage, public testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenText, IsInTheLanguageChosen) {
  const SpokenCase& c = GetParam();
  for (const auto& [language, expected] : {std::pair{"en", c.english}, std::pair{"nl", c.dutch}}) {
    const CliRun run = runIn(language, c.args, c.input);
    // Both streams are searched as one text, output first, so a case need not say where its words
    // appear. The exit status is not compared here.
    EXPECT_NE((run.out + run.err).find(expected), std::string::npos) << language << ":\n"
                                                                     << run.out << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    HelpNotesAndErrors, SpokenText,
    testing::Values(
        SpokenCase{"ProgramHelp",
                   {"--help"},
                   "",
                   "usage: kwadrix-cli [-q] [--lang LANG] COMMAND [ARGUMENTS]\n"
                   "       kwadrix-cli --version\n",
                   "gebruik: kwadrix-cli [-q] [--lang LANG] COMMAND [ARGUMENTS]\n"
                   "         kwadrix-cli --version\n"},
        SpokenCase{"CommandListInTheProgramHelp",
                   {"--help"},
                   "",
                   "commands:\n  show PUZZLE...\n      print each puzzle's board\n",
                   "opdrachten:\n  show PUZZLE...\n      het bord van elke puzzel afdrukken\n"},
        // The window's own message, as the window shows it in that language.
        SpokenCase{"SolveHelpQuotesTheWindow",
                   {"solve", "--help"},
                   "",
                   "a rule broken or \"No hints found.\", printing",
                   "overtreden of \"Geen hints gevonden.\", en drukt"},
        SpokenCase{"UnknownCommand",
                   {"solv"},
                   "",
                   "kwadrix-cli: unknown command solv\nTry 'kwadrix-cli --help'.\n",
                   "kwadrix-cli: onbekende opdracht solv\nProbeer 'kwadrix-cli --help'.\n"},
        SpokenCase{"OptionOutOfRange",
                   {"print", "-", "-o", "x.pdf", "--per-page", "21"},
                   "",
                   "kwadrix-cli: --per-page is 1 to 20, not 21\n",
                   "kwadrix-cli: --per-page is 1 tot en met 20, niet 21\n"},
        SpokenCase{"TextFormError",
                   {"export", "-"},
                   "01\n",
                   "<stdin>:1: the first row has 2 cells; a puzzle is 4, 6, 8, 10, 12 or 14 "
                   "cells wide\n",
                   "<stdin>:1: de eerste rij heeft 2 vakjes; een puzzel is 4, 6, 8, 10, 12 of 14 "
                   "vakjes breed\n"},
        SpokenCase{"TextFormErrorWithPlacesReordered",
                   {"export", "-"},
                   "0101\n0101\n",
                   "<stdin>:3: 2 rows from line 1 where a 4 x 4 puzzle has 4\n",
                   "<stdin>:3: 2 rijen vanaf regel 1 waar een puzzel van 4 x 4 er 4 heeft\n"},
        SpokenCase{"NoPuzzleOfTheGradeFromTheSeed",
                   {"generate", "--size", "6", "--difficulty", "extreme", "--seed", "11"},
                   "",
                   "no extreme puzzle of size 6 from seed 11 in 2000 attempts",
                   "geen puzzel van graad extreme en grootte 6 uit seed 11 in 2000 pogingen"},
        SpokenCase{"NoPuzzleOfTheGradeAtTheSize",
                   {"generate", "--size", "4", "--difficulty", "medium", "--seed", "11"},
                   "",
                   "size 4 has no medium puzzles; no seed makes one",
                   "grootte 4 heeft geen puzzels van graad medium; geen seed maakt er een"},
        SpokenCase{"RateExplainsInWords",
                   {"rate", "--explain", "-"},
                   uniqueSix,
                   "\n  row 3 column 3: 0, pairs in row 3\n",
                   "\n  rij 3 kolom 3: 0, paren in rij 3\n"},
        SpokenCase{"SolveTellsHowFarTheHintsGot",
                   {"solve", "-"},
                   uniqueSix,
                   "\nhints: 20 requests placed 28 cells; 36 of 36 cells filled, solved\n",
                   "\nhints: 20 verzoeken plaatsten 28 vakjes; 36 van 36 vakjes gevuld, "
                   "opgelost\n"},
        SpokenCase{"ShowCountsTheCells",
                   {"show", "-"},
                   uniqueSix,
                   "\ncells: 8 given, 0 played, 0 hint, 0 marked, 28 empty\nlegend: ",
                   "\nvakjes: 8 gegeven, 0 gespeeld, 0 hint, 0 gemarkeerd, 28 leeg\nlegenda: "}),
    [](const testing::TestParamInfo<SpokenCase>& info) { return info.param.name; });

// A count in a note takes the form its language has for it, for one and for two.
TEST_F(InLanguage, CountsTakeTheirPluralForms) {
  ScratchFolder folder;
  folder.write("fine.txt", uniqueSix);
  // The three zeros in the first row are the only digits here, so the broken rule that check
  // counts comes from them.
  folder.write("broken.txt", "000.\n....\n....\n....\n");
  const std::string fine = folder.path("fine.txt"), broken = folder.path("broken.txt");
  const std::string one = folder.path("one"), two = folder.path("two");
  // The expected texts are strings, not literals as in SpokenCase, because some contain the
  // scratch folder's path, known only when the test runs.
  struct Counted {
    std::vector<std::string> args;
    std::string english, dutch;
  };
  // The cases come in pairs, one counted thing and then two. Both check runs read two puzzles, so
  // only the number that break a rule changes, from 1 to 2; naming the same file twice counts it
  // twice.
  std::vector<Counted> cases = {
      {{"check", broken, fine},
       "checked 2 of 2: 1 breaks a rule, 0 solved",
       "2 van 2 gecontroleerd: 1 overtreedt een regel, 0 opgelost"},
      {{"check", broken, broken},
       "checked 2 of 2: 2 break a rule, 0 solved",
       "2 van 2 gecontroleerd: 2 overtreden een regel, 0 opgelost"},
      {{"generate", "--size", "4", "--seed", "1", "--count", "1", "--out-dir", one},
       "wrote 1 puzzle to " + one + ", listed in index.txt",
       "1 puzzel geschreven naar " + one + ", opgesomd in index.txt"},
      {{"generate", "--size", "4", "--seed", "1", "--count", "2", "--out-dir", two},
       "wrote 2 puzzles to " + two + ", listed in index.txt",
       "2 puzzels geschreven naar " + two + ", opgesomd in index.txt"},
  };
  if (!printMissing()) {  // a build without cairo has no booklet to count
    const std::string pdf = folder.path("booklet.pdf");
    // The booklet stays in place between runs, unlike the batch folders, which the loop below
    // removes. From the second run on the file already exists, hence --force.
    cases.push_back({{"print", fine, "-o", pdf, "--force"},
                     "kwadrix-cli: 1 puzzle on 1 page\n",
                     "kwadrix-cli: 1 puzzel op 1 pagina\n"});
    // One puzzle per page makes the page count 2 as well, so both nouns are tried in the plural.
    cases.push_back({{"print", fine, fine, "-o", pdf, "--force", "--per-page", "1"},
                     "kwadrix-cli: 2 puzzles on 2 pages\n",
                     "kwadrix-cli: 2 puzzels op 2 pagina's\n"});
  }
  for (const Counted& c : cases) {
    for (const auto& [language, expected] :
         {std::pair{"en", c.english}, std::pair{"nl", c.dutch}}) {
      // The inner brackets are needed: language is a plain character pointer, and adding the
      // literal " " to it directly would not compile. Inside them a std::string is built first.
      SCOPED_TRACE(language + (" " + c.args[0] + " " + c.args[1]));
      // Each run starts without the batch folders, so the Dutch run does not meet the files that
      // the English one wrote. Removing a folder that is not there is no error.
      std::filesystem::remove_all(one);
      std::filesystem::remove_all(two);
      const CliRun run = runIn(language, c.args);
      EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    }
  }
}

// What a script reads: the text form, grade names and rating lines, solutions, the lines of
// several puzzles, the wrote notes and a batch's files and index.
TEST_F(InLanguage, DataReadsTheSameInEveryLanguage) {
  ScratchFolder folder;
  folder.write("one.txt", uniqueSix);
  folder.write("none.txt", "1..1\n1..1\n....\n....\n");
  const std::string one = folder.path("one.txt"), none = folder.path("none.txt");
  // Each generate has a fixed seed, since a drawn one would give the two languages different
  // puzzles. solve gets two puzzles because for a single one it also prints the hints' lines,
  // which are prose; that case is compared on its own further down.
  const std::vector<std::vector<std::string>> commands = {
      {"export", one},
      {"generate", "--size", "8", "--seed", "4"},
      {"generate", "--size", "6", "--seed", "2", "--difficulty", "medium"},
      {"rate", one, none, one},
      {"solve", one, none},
  };
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    const CliRun english = runIn("en", args);
    const CliRun dutch = runIn("nl", args);
    // Two empty outputs would also be equal, so the English one must hold something before the
    // comparison means anything.
    EXPECT_FALSE(english.out.empty());
    EXPECT_EQ(dutch.out, english.out);
    EXPECT_EQ(dutch.status, english.status);
  }

  // Solve's verdict and solution below the hints' lines, which are prose.
  const CliRun english = runIn("en", {"solve", one});
  const CliRun dutch = runIn("nl", {"solve", one});
  EXPECT_NE(dutch.out, english.out) << "the hints' lines speak the language";
  // Everything from the verdict to the end must be the same in both languages; the prose above it
  // may differ in length, so each output is cut at its own position. The assertion comes first
  // because substr throws when given npos.
  const std::size_t verdict = english.out.find("solutions: 1\n");
  ASSERT_NE(verdict, std::string::npos) << english.out;
  EXPECT_EQ(dutch.out.substr(dutch.out.find("solutions: ")), english.out.substr(verdict));

  for (const std::string language : {"en", "nl"}) {
    SCOPED_TRACE(language);
    const std::string file = folder.path("BIN_" + language);
    EXPECT_EQ(runIn(language, {"import", one, "-o", file}).err, "wrote " + file + "\n");
    // No seed is given, so one is drawn and told on standard error. Its number changes from run to
    // run, which leaves only the words before it to compare.
    const CliRun drawn = runIn(language, {"generate", "--size", "4"});
    EXPECT_TRUE(drawn.err.starts_with("kwadrix-cli: seed ")) << drawn.err;
    if (!printMissing()) {  // a build without cairo has no booklet to write
      // Only the start is compared: the count of puzzles and pages comes after it, and that line
      // is in the chosen language.
      const CliRun printed = runIn(language, {"print", one, "-o", folder.path(language + ".pdf")});
      EXPECT_TRUE(printed.err.starts_with("wrote " + folder.path(language + ".pdf") + "\n"))
          << printed.err;
    }
    // The same seed and count go into a folder for each language. The indexes are compared below,
    // so an index that mentioned its own folder would fail.
    const CliRun batch = runIn(language, {"generate", "--size", "6", "--seed", "9", "--count", "3",
                                          "--out-dir", folder.path("batch-" + language)});
    EXPECT_EQ(batch.status, exitDone) << batch.err;
  }
  EXPECT_EQ(folder.read("BIN_nl"), folder.read("BIN_en"));
  EXPECT_EQ(folder.read("batch-nl/index.txt"), folder.read("batch-en/index.txt"));
  // The tabs on both sides make this a whole field of the index, so the grade name is shown to be
  // there, and in English, in the files just found equal.
  EXPECT_NE(folder.read("batch-en/index.txt").find("\tmedium\t"), std::string::npos)
      << folder.read("batch-en/index.txt");
}

// ---- Which language ----

struct Precedence {
  const char* name;
  // The complete environment of the case: a variable that is not listed counts as unset, whatever
  // the shell running the tests has.
  std::map<std::string, std::string> environment;
  std::vector<std::string> args;
  const char* starts;  // what the run prints first, on standard output or error
};
void PrintTo(const Precedence& c, std::ostream* out) { *out << c.name; }

// Built on InLanguage because runCli chooses a language for the process, and TearDown has to undo
// that choice.
class ChosenLanguage : public InLanguage, public testing::WithParamInterface<Precedence> {};

// runCli as the program runs it, but with a made-up environment.
TEST_P(ChosenLanguage, ComesFromTheOptionThenKwadrixLangThenTheLocale) {
  const Precedence& c = GetParam();
  // Starting from English, a case that expects Dutch can pass only if runCli itself makes the
  // switch.
  useLanguage("en", KWADRIX_TEST_LOCALEDIR);
  const Environment environment = [&c](const char* name) -> std::optional<std::string> {
    const auto found = c.environment.find(name);
    if (found == c.environment.end()) return std::nullopt;
    return found->second;
  };
  std::istringstream in;
  std::ostringstream out, err;
  runCli(c.args, in, out, err, false, {environment, KWADRIX_TEST_LOCALEDIR});
  // Output comes before errors here, so a case that expects an error message first also requires
  // that nothing was printed on standard output.
  const std::string printed = out.str() + err.str();
  EXPECT_TRUE(printed.starts_with(c.starts)) << printed;
}

// Where two sources are set they disagree, so the expected word shows which one won: KWADRIX_LANG
// en over LANG nl_NL gives "usage:". In AnOptionsValueIsNoOption, --seed takes "--lang" as its
// value, so nl is left over as an argument and the error stays in English. An unknown --lang value
// chooses nothing: fr is refused in Dutch, the language that LANG gives.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenLanguage,
    testing::Values(
        Precedence{"TheLocale", {{"LANG", "nl_BE.UTF-8"}}, {"--help"}, "gebruik:"},
        Precedence{"TheCLocale", {{"LANG", "C.UTF-8"}}, {"--help"}, "usage:"},
        Precedence{"KwadrixLangBeatsTheLocale",
                   {{"KWADRIX_LANG", "en"}, {"LANG", "nl_NL.UTF-8"}},
                   {"--help"},
                   "usage:"},
        Precedence{"OptionBeatsKwadrixLang",
                   {{"KWADRIX_LANG", "nl"}, {"LANG", "nl_NL.UTF-8"}},
                   {"--lang", "en", "--help"},
                   "usage:"},
        Precedence{"OptionWithItsValueAfterEquals", {}, {"--lang=nl", "--help"}, "gebruik:"},
        Precedence{"OptionAfterTheCommand",
                   {{"KWADRIX_LANG", "en"}},
                   {"solve", "--lang", "nl", "--help"},
                   "gebruik: kwadrix-cli solve"},
        // Chosen before anything else is read, so a mistake before it is told in it too.
        Precedence{"OptionAfterAMistake",
                   {},
                   {"show", "--bogus", "--lang", "nl"},
                   "kwadrix-cli: onbekende optie --bogus\n"},
        Precedence{"AnOptionsValueIsNoOption",
                   {},
                   {"generate", "--seed", "--lang", "nl"},
                   "kwadrix-cli: generate: unexpected argument nl\n"},
        Precedence{"UnknownLanguageToldInTheLocalesLanguage",
                   {{"LANG", "nl_NL.UTF-8"}},
                   {"--lang", "fr", "--help"},
                   "kwadrix-cli: --lang is een van en, nl, niet fr\n"}),
    [](const testing::TestParamInfo<Precedence>& info) { return info.param.name; });

}  // namespace

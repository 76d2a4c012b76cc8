// file_texts: the message line after every outcome of a save and an open, and the dialogs and
// the question that the puzzle files ask for, worded by the window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frontends/headless/headless_port.h"
#include "storage/io_unit.h"
#include "ui/window_texts.h"

namespace {

TEST(FileMessages, EveryOutcomeHasItsText) {
  const struct {
    uint8_t outcome;
    const char* save;
    const char* open;
  } cases[] = {{foDone, "puzzel opgeslagen", "Puzzel geopend"},
               {foCancelled, "Opslag afgebroken.", "Openen afgebroken"},
               {foFileError, "Schrijffout.", "Leesfout"},
               {foBadMark, "", "Onbekende bestandsnaam"},
               {foBadData, "", "Data fout."}};
  for (auto c : cases) {
    EXPECT_EQ(saveMessage(c.outcome), c.save);
    EXPECT_EQ(openMessage(c.outcome), c.open);
  }
}

// The dialogs and the question that the puzzle files ask for are worded by the window.
TEST(FileDialogTexts, ComeFromTheWindow) {
  HeadlessPort port;
  port.confirmAnswers = {true};
  port.chooseFileToOpen([](const std::optional<TChosenFile>& chosen) { EXPECT_FALSE(chosen); });
  port.chooseFileToSave("", [](const std::optional<std::string>& path) { EXPECT_FALSE(path); });
  bool ok = false;
  port.confirmOverwrite([&ok](bool answer) { ok = answer; });
  EXPECT_TRUE(ok);
  // The open dialog's fixed first pair, then puzzles in the text form and all files.
  EXPECT_EQ(port.asked, (std::vector<std::string>{
                            "Binary puzzles|BIN_*|Puzzels in tekstvorm|*.txt|Alle bestanden|*",
                            "Binary puzzle|BIN_*", "Puzzel bestaat al. Overschrijven?"}));
}

}  // namespace

// The browser's file picker filters by extension only: a filter with a pattern it cannot say
// (a BIN_ file has no extension) must let every file through, or game files could not be chosen.
#include <gtest/gtest.h>

#include "frontends/web/file_filter.h"
#include "ui/window_texts.h"

TEST(AcceptList, NamesExtensionsOrLetsEveryFileThrough) {
  const std::pair<const char*, const char*> cases[] = {
      {"Puzzels in tekstvorm|*.txt", ".txt"},
      {"Text|*.txt|Lists|*.lst", ".txt,.lst"},
      {"Binary puzzle|BIN_*", ""},
      {"Binary puzzle|BIN_*|Puzzels in tekstvorm|*.txt", ""},
      {"Any|*", ""},
      {"Odd|*.t*t", ""},
      {"", ""},
  };
  for (const auto& [filter, accept] : cases) EXPECT_EQ(acceptList(filter), accept) << filter;
  // The open dialog's own filter takes game files, so every file.
  EXPECT_EQ(acceptList(openDialogFilter()), "");
}

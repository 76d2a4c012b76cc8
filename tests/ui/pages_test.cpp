// pages: the help page and the maker's page are opened where this installation has them; the
// about box names them there, and a page that no program can open is shown as where it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "storage/file_access.h"
#include "tests/ui/form_fixture.h"
#include "ui/installed_pages.h"
#include "ui/window_texts.h"

namespace {

// The page an about line names is there to read: an address of the web, or a file that exists.
bool pageIsThere(std::string_view shown) {
  constexpr std::string_view fileScheme = "file://";
  if (shown.starts_with("https://")) return true;
  if (shown.starts_with(fileScheme)) shown.remove_prefix(fileScheme.size());
  return std::filesystem::is_regular_file(pathOf(shown));
}

TEST(Pages, TheAboutBoxNamesOnlyPagesThatAreThere) {
  const std::string about = aboutText();
  for (const std::string& url : {helpPageUrl(), indexPageUrl()}) {
    SCOPED_TRACE(url);
    const std::optional<std::string> page = pageAddress(url);
    // The build keeps a copy of the site beside its programs, so each page is somewhere.
    ASSERT_TRUE(page);
    EXPECT_TRUE(pageIsThere(*page)) << *page;
    EXPECT_NE(about.find(*page), std::string::npos) << about;
  }
}

TEST(Pages, AnAddressIsShownAsItIsOrNotAtAll) {
  EXPECT_EQ(pageAddress("https://example.org/math/kwadrix.html"),
            "https://example.org/math/kwadrix.html");
  EXPECT_EQ(pageAddress("file:///no/such/folder/kwadrix.html"), std::nullopt);
}

TEST(Pages, APageNoProgramOpensIsShownWhereItIs) {
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "a browser opens it" : "no program opens it");
    Window w;
    w.port.browserOpens = opens;
    clickControl(w.form, "helpBtn");
    clickControl(w.form, "Image1");
    ASSERT_EQ(w.port.openedUrls, (std::vector<std::string>{helpPageUrl(), indexPageUrl()}));
    if (opens) {
      EXPECT_TRUE(w.port.warnings.empty());
      continue;
    }
    ASSERT_EQ(w.port.warnings.size(), 2u);
    EXPECT_NE(w.port.warnings[0].find(*pageAddress(helpPageUrl())), std::string::npos)
        << w.port.warnings[0];
    EXPECT_NE(w.port.warnings[1].find(*pageAddress(indexPageUrl())), std::string::npos)
        << w.port.warnings[1];
  }
}

}  // namespace

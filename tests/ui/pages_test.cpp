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

// A build with the window keeps a copy of the site beside its programs, so there each page is
// somewhere; a build without it has none, and the box names no page.
TEST(Pages, TheAboutBoxNamesOnlyPagesThatAreThere) {
  const std::string about = aboutText();
  for (const std::string& url : {helpPageUrl(), indexPageUrl()}) {
    SCOPED_TRACE(url);
    if (const std::optional<std::string> page = pageAddress(url)) {
      EXPECT_TRUE(pageIsThere(*page)) << *page;
      EXPECT_NE(about.find(*page), std::string::npos) << about;
    } else {
      EXPECT_EQ(about.find(url), std::string::npos) << about;
    }
  }
#ifdef KWADRIX_BUILD_HAS_SITE
  EXPECT_TRUE(pageAddress(helpPageUrl()) && pageAddress(indexPageUrl()));
#endif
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
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string url = i == 0 ? helpPageUrl() : indexPageUrl();
      const std::optional<std::string> page = pageAddress(url);
      const std::string& box = w.port.warnings[i];
      EXPECT_NE(box.find(page ? *page : std::string(std::string_view(texts::pageNowhere))),
                std::string::npos)
          << box;
    }
  }
}

TEST(Pages, APageThatIsNowhereIsSaidToBeSo) {
  EXPECT_EQ(pageNotOpenedText("file:///no/such/folder/kwadrix.html"),
            std::string_view(texts::pageNowhere));
}

}  // namespace

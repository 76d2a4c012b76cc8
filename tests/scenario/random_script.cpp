// random_script: one event a line, drawn from a seeded generator, so that a seed is a script.
#include "tests/scenario/random_script.h"

#include <random>
#include <string_view>
#include <vector>

#include "ui/Unit1.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace {

class Draw {
 public:
  explicit Draw(uint32_t seed) : rng_(seed) {}
  int operator()(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }
  template <class T, std::size_t N>
  const T& from(const T (&items)[N]) {
    return items[(*this)(static_cast<int>(N))];
  }

 private:
  std::mt19937 rng_;
};

std::string point(Draw& draw) {
  const int side = cellPixels * maxGameSize + 1;  // the largest board; smaller ones miss some
  return std::to_string(draw(side)) + " " + std::to_string(draw(side));
}

// Now and then the answer to the question that a changed game asks before it is thrown away;
// a save only in scripts that work with files.
std::string saveChoice(Draw& draw, bool withFiles) {
  static const char* const answers[] = {"", "", " cancel", " discard", " save", " save b"};
  const std::string answer = draw.from(answers);
  return withFiles || !answer.starts_with(" save") ? answer : "";
}

// A key of the window's key table by its word: most often one that does something.
std::string keyWord(Draw& draw) {
  std::vector<std::string_view> acting, all;
  for (const TKeyRow& key : keyTable) {
    if (key.name.empty()) continue;
    all.push_back(key.name);
    if (key.meaning != TKey::None && key.meaning != TKey::MenuItem) acting.push_back(key.name);
  }
  const std::vector<std::string_view>& words = draw(3) != 0 ? acting : all;
  return std::string(words[static_cast<std::size_t>(draw(static_cast<int>(words.size())))]);
}

}  // namespace

std::vector<std::string> randomScript(uint32_t seed, int events, bool withFiles) {
  static const char* const clicks[] = {"nieuw", "play", "org", "terug", "clear", "hint", "logo"};
  // A double click reaches every control that takes clicks, "help" too.
  static const char* const doubleClicks[] = {"nieuw", "play", "org",  "terug",
                                             "clear", "hint", "logo", "help"};
  static const char* const files[] = {"a", "b"};
  Draw draw(seed);
  std::vector<std::string> script;
  while (static_cast<int>(script.size()) < events) {
    const int kind = draw(26);
    if (kind < 11)
      script.push_back("press " + point(draw));
    else if (kind == 11)
      script.push_back("dblpress " + point(draw));
    else if (kind < 15)
      script.push_back("key " + keyWord(draw));
    else if (kind < 19) {
      const std::string control = draw.from(clicks);
      script.push_back("click " + control +
                       (control == "nieuw" ? saveChoice(draw, withFiles) : ""));
    } else if (kind < 21) {
      // On "nieuw" over a changed game each click asks: answers for one, both or neither.
      const std::string control = draw.from(doubleClicks);
      std::string answers;
      if (control == "nieuw") {
        answers = saveChoice(draw, withFiles);
        if (!answers.empty()) answers += saveChoice(draw, withFiles);
      }
      script.push_back("dblclick " + control + answers);
    } else if (kind == 21)
      script.push_back("size " + std::to_string(sizeOfRow(draw(6))));
    else if (kind == 22)
      script.push_back("listdrag " + std::to_string(draw(6)) + " " + std::to_string(draw(6)));
    else if (kind == 23)
      script.push_back("cell " + std::to_string(draw(15)) + " " + std::to_string(draw(15)));
    else if (withFiles)
      script.push_back(draw(2)
                           ? std::string("save ") + draw.from(files) + (draw(2) ? " ok" : "")
                           : std::string("open ") + draw.from(files) + saveChoice(draw, withFiles));
  }
  return script;
}

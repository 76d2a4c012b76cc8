// The shell completion and the manual page name every command and option that the command table
// (and so --help) has; a new option must reach them too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/command.h"

namespace {

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The completion's case line of the command: "    generate) options+=..." .
std::string completionLine(const std::string& completion, std::string_view command) {
  const std::string head = std::string(4, ' ').append(command).append(")");
  const std::size_t at = completion.find(head);
  if (at == std::string::npos) return "";
  return completion.substr(at, completion.find('\n', at) - at);
}

// The words of the line, split at blanks and quotes.
bool namesOption(const std::string& line, std::string_view option) {
  std::string word;
  for (const char ch : line + " ") {
    if (ch != ' ' && ch != '"') {
      word += ch;
      continue;
    }
    if (word == option) return true;
    word.clear();
  }
  return false;
}

TEST(HelpInStep, TheBashCompletionNamesEveryCommandAndOption) {
  const std::string completion = fileText(KWADRIX_COMPLETION_FILE);
  ASSERT_FALSE(completion.empty()) << KWADRIX_COMPLETION_FILE;
  // The options of the program itself, before any command.
  const std::size_t commandList = completion.find("\"$commands ");
  ASSERT_NE(commandList, std::string::npos);
  const std::string programLine =
      completion.substr(commandList, completion.find('\n', commandList) - commandList);
  for (const Option& option : {quietOption, languageOption})
    EXPECT_TRUE(namesOption(programLine, option.name)) << option.name;
  for (const Command* command : commandTable()) {
    EXPECT_TRUE(namesOption(completion.substr(completion.find("commands=")), command->name))
        << command->name << " is missing from the list of commands";
    const std::string line = completionLine(completion, command->name);
    ASSERT_FALSE(line.empty()) << command->name << " has no case of its own";
    for (const Option& option : command->options) {
      if (option.name == helpOption.name) continue;  // every command's, completed for all
      EXPECT_TRUE(namesOption(line, option.name)) << command->name << " " << option.name;
    }
  }
  // Every command's, completed for all.
  const std::size_t all = completion.find("local options=");
  ASSERT_NE(all, std::string::npos);
  for (const Option& option : {helpOption, quietOption, languageOption})
    EXPECT_TRUE(namesOption(completion.substr(all, completion.find('\n', all) - all), option.name))
        << option.name;
}

// roff writes a hyphen as "\-".
std::string withPlainHyphens(std::string text) {
  for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
    text.erase(at, 1);
  return text;
}

TEST(HelpInStep, TheManualPageNamesEveryCommandAndOption) {
  if (!std::filesystem::exists(KWADRIX_MAN_PAGE)) GTEST_SKIP() << "no " << KWADRIX_MAN_PAGE;
  const std::string page = withPlainHyphens(fileText(KWADRIX_MAN_PAGE));
  for (const std::string_view word : {"--version", "--quiet", "--lang", "KWADRIX_LANG"})
    EXPECT_NE(page.find(word), std::string::npos) << word;
  for (const Command* command : commandTable()) {
    EXPECT_NE(page.find(command->name), std::string::npos) << command->name;
    for (const Option& option : command->options)
      EXPECT_NE(page.find(option.name), std::string::npos) << command->name << " " << option.name;
  }
}

}  // namespace

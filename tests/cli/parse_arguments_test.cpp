// The conventions over CLI11: --help and --version as information, every refusal one
// line ending by pointing to --help, an option of one value given twice refused.
#include "cli/parse_arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kerbonix::cli {
namespace {

// The app writes into value and files through references, so a Tool must stay in place while its
// app is in use. A parse leaves its results in them, so each command line gets a new Tool.
struct Tool {
  CLI::App app{"A tool for the tests.", "tool"};
  std::optional<std::string> value;
  std::vector<std::string> files;

  Tool() {
    app.set_version_flag("--version", "tool 2.0", "Show the version");
    app.add_option("--value", value, "A value")->type_name("V");
    app.add_option("FILE", files, "Files");
  }
};

TEST(ParseArguments, StoresTheOptionsInAnyOrder) {
  Tool tool;
  // After "--" nothing is an option, so "-c" is stored as a file.
  const ParseOutcome outcome = parse_arguments(tool.app, {"a", "--value", "1", "b", "--", "-c"});
  ASSERT_TRUE(std::holds_alternative<Parsed>(outcome));
  EXPECT_EQ(tool.value, "1");
  EXPECT_EQ(tool.files, (std::vector<std::string>{"a", "b", "-c"}));
}

TEST(ParseArguments, AnswersHelpAndVersionBeforeAnythingElse) {
  Tool help;
  // A bare "--value" and the unknown "--bogus" are each refused on their own in the test below;
  // here "--help", though last, is answered first.
  const ParseOutcome asked = parse_arguments(help.app, {"--value", "--bogus", "--help"});
  ASSERT_TRUE(std::holds_alternative<InformationRequest>(asked));
  EXPECT_NE(std::get<InformationRequest>(asked).text.find("--value V"), std::string::npos);
  Tool version;
  const ParseOutcome shown = parse_arguments(version.app, {"--version"});
  ASSERT_TRUE(std::holds_alternative<InformationRequest>(shown));
  EXPECT_EQ(std::get<InformationRequest>(shown).text, "tool 2.0\n");
}

TEST(ParseArguments, RefusesInOneLineThatPointsToTheHelp) {
  // An option of one value given twice, one without its value, and one that does not exist.
  const std::vector<std::string> command_lines[] = {{"--value", "1", "--value", "2"}, {"--value"}, {"--bogus"}};
  for (const auto& arguments : command_lines) {
    Tool tool;
    const ParseOutcome outcome = parse_arguments(tool.app, arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(outcome)) << arguments.back();
    const std::string& message = std::get<UsageError>(outcome).message;
    EXPECT_TRUE(message.ends_with("; see tool --help")) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace kerbonix::cli

// The converter's command line: the series file and the directory, --help and --version
// answered on standard output, and every refusal one line that ends by pointing to --help
// with the usage status 2, as the other tools do.
#include "coefficients/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/support/scratch_directory.h"
#include "tests/support/unwritten_answers.h"
#include "tests/tools/coefficients/converter_run.h"

namespace kerbonix::coefficients {
namespace {

using Arguments = std::vector<std::string>;
using testing::run_converter;

TEST(ConverterCommandLine, TakesTheSeriesFileAndTheDirectory) {
  const struct {
    Arguments arguments;
    const char* source;
    const char* directory;
  } cases[] = {
      {{"BER90.IN", "out"}, "BER90.IN", "out"},
      {{"--", "-series.in", "-out"}, "-series.in", "-out"},  // names that begin with "-"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    const ParsedCommandLine parsed = parse_command_line(c.arguments);
    const auto* options = std::get_if<ConversionOptions>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->source, c.source);
    EXPECT_EQ(options->output_directory, c.directory);
  }
}

TEST(ConverterCommandLine, RefusalsAreOneLineEndingInTheHelp) {
  const testing::ScratchDirectory output;
  const Arguments command_lines[] = {
      {},
      {"BER90.IN"},
      {"BER90.IN", output.path().string(), "more"},
      {"--bogus", "BER90.IN", output.path().string()},
      {"", output.path().string()},
      {"BER90.IN", ""},
  };
  for (const Arguments& arguments : command_lines) {
    SCOPED_TRACE(arguments.empty() ? "no argument" : arguments.front() + " ...");
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse_command_line(arguments)));
    const testing::ChildOutcome run = run_converter(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.error_output.starts_with("Kerbonix-coefficients: ")) << run.error_output;
    EXPECT_TRUE(run.error_output.ends_with("; see Kerbonix-coefficients --help\n")) << run.error_output;
    EXPECT_EQ(run.error_output.find('\n'), run.error_output.size() - 1) << run.error_output;
    EXPECT_EQ(run.output, "");
  }
  EXPECT_EQ(output.entries(), std::vector<std::string>{});
}

TEST(ConverterCommandLine, HelpAndVersionNeedNoOtherArgument) {
  EXPECT_TRUE(std::holds_alternative<InformationRequest>(parse_command_line({"--help"})));
  EXPECT_TRUE(std::holds_alternative<InformationRequest>(parse_command_line({"BER90.IN", "--version"})));
  const testing::ChildOutcome help = run_converter({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.output.starts_with("Kerbonix-coefficients: converts the Berger and Loutre (1991) series"))
      << help.output;
  EXPECT_NE(help.output.find("  Kerbonix-coefficients BER90.IN DIRECTORY\n"), std::string::npos) << help.output;
  EXPECT_EQ(help.error_output, "");
  const testing::ChildOutcome version = run_converter({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output, "Kerbonix-coefficients " KERBONIX_VERSION "\n");
  EXPECT_EQ(version.error_output, "");
}

TEST(ConverterCommandLine, HelpAndVersionThatCannotBeWrittenFail) {
  testing::expect_unwritten_answers_fail(KERBONIX_COEFFICIENTS_EXECUTABLE, "Kerbonix-coefficients");
}

// A message holds the names as given, with control bytes and bytes that are no UTF-8
// escaped, so that it is one line, and the system's reason (strerror of ENOENT).
TEST(ConverterCommandLine, MessagesQuoteWhatWasGivenOnOneLine) {
  const testing::ScratchDirectory output;
  const testing::ChildOutcome run = run_converter({"new\nline\xff.in", output.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.error_output, "Kerbonix-coefficients: new\\nline\\xFF.in: cannot be read: No such file or directory\n");
}

}  // namespace
}  // namespace kerbonix::coefficients

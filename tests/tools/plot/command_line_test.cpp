// The command line of the plotting program: files, -o, help and the usage
// errors, and the default chart path.
#include "tools/plot/command_line.h"

#include <gtest/gtest.h>

namespace kerbonix::plot {
namespace {

TEST(PlotCommandLine, TakesFilesAndTheChartPathInAnyOrder) {
  const ParsedCommandLine parsed = parse_command_line({"a.txt", "-o", "chart.svg", "b.txt", "--", "-c.txt"});
  const auto* options = std::get_if<PlotOptions>(&parsed);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->input_files, (std::vector<std::filesystem::path>{"a.txt", "b.txt", "-c.txt"}));
  EXPECT_EQ(options->output_file, "chart.svg");
}

TEST(PlotCommandLine, PutsTheChartBesideTheFirstFileByDefault) {
  const ParsedCommandLine parsed = parse_command_line({"runs/lat65.txt", "other.txt"});
  ASSERT_TRUE(std::holds_alternative<PlotOptions>(parsed));
  EXPECT_EQ(std::get<PlotOptions>(parsed).output_file, "runs/lat65.svg");
}

struct PathCase {
  const char* input;
  const char* chart;
};

TEST(DefaultChartPath, ReplacesOrAppendsTheExtension) {
  const PathCase cases[] = {{"lat65.txt", "lat65.svg"},         {"lat65", "lat65.svg"},
                            {"a.b/run.out", "a.b/run.svg"},     {"a.b/run", "a.b/run.svg"},
                            {".insolation", ".insolation.svg"}, {"run.1.dat", "run.1.svg"}};
  for (const PathCase& c : cases) EXPECT_EQ(default_chart_path(c.input), c.chart) << c.input;
}

TEST(PlotCommandLine, AnswersHelp) {
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(parse_command_line({"-h"})));
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(parse_command_line({"a.txt", "--help"})));
}

struct UsageCase {
  std::vector<std::string> arguments;
  const char* message;
};

TEST(PlotCommandLine, RejectsBadOptions) {
  const UsageCase cases[] = {
      {{}, "no file to plot"},
      {{"-o", "chart.svg"}, "no file to plot"},
      {{"a.txt", "-o"}, "-o needs the path of the chart"},
      {{"a.txt", "-o", ""}, "-o needs the path of the chart"},
      {{"a.txt", "-o", "x.svg", "-o", "y.svg"}, "-o given more than once"},
      {{"a.txt", "--width", "800"}, "unknown option --width"},
      {{"a.txt", ""}, "an empty file name"},
  };
  for (const UsageCase& c : cases) {
    const ParsedCommandLine parsed = parse_command_line(c.arguments);
    const auto* error = std::get_if<UsageError>(&parsed);
    ASSERT_TRUE(error) << c.message;
    EXPECT_EQ(error->message, c.message);
  }
}

}  // namespace
}  // namespace kerbonix::plot

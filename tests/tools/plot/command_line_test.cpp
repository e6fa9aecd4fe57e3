// The command line of the plotting program: files, -o, help and the usage
// errors, and the default chart path.
#include "plot/command_line.h"

#include <gtest/gtest.h>

namespace kerbonix::plot {
namespace {

// Gives parse_command_line the arguments without the program name and looks at which alternative
// of the returned variant it holds: PlotOptions to draw a chart, InformationRequest for help or
// the version, UsageError for a refusal. Bad input thus comes back as a value, not as an
// exception. Tests that use std::get_if assert the pointer first, since it is null when another
// alternative is held.
TEST(PlotCommandLine, TakesFilesAndTheChartPathInAnyOrder) {
  // After "--" nothing is read as an option, which is how a file whose name starts with a dash can
  // be given.
  const ParsedCommandLine parsed = parse_command_line({"a.txt", "-o", "chart.svg", "b.txt", "--", "-c.txt"});
  const auto* options = std::get_if<PlotOptions>(&parsed);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->input_files, (std::vector<std::filesystem::path>{"a.txt", "b.txt", "-c.txt"}));
  EXPECT_EQ(options->output_file, "chart.svg");
}

TEST(PlotCommandLine, PutsTheChartBesideTheFirstFileByDefault) {
  const ParsedCommandLine parsed = parse_command_line({"runs/lat65.txt", "other.txt"});
  ASSERT_TRUE(std::holds_alternative<PlotOptions>(parsed));
  // The directory and stem come from the first file alone; other.txt has no influence.
  EXPECT_EQ(std::get<PlotOptions>(parsed).output_file, "runs/lat65.svg");
}

struct PathCase {
  const char* input;
  const char* chart;
};

TEST(DefaultChartPath, ReplacesOrAppendsTheExtension) {
  // Only the last extension is replaced (run.1.dat gives run.1.svg). The dot in the directory a.b
  // is not taken for one, nor is the leading dot of .insolation, where .svg is appended.
  const PathCase cases[] = {{"lat65.txt", "lat65.svg"},         {"lat65", "lat65.svg"},
                            {"a.b/run.out", "a.b/run.svg"},     {"a.b/run", "a.b/run.svg"},
                            {".insolation", ".insolation.svg"}, {"run.1.dat", "run.1.svg"}};
  for (const PathCase& c : cases) EXPECT_EQ(default_chart_path(c.input), c.chart) << c.input;
}

TEST(PlotCommandLine, TakesSlicesATitleAndTheVersion) {
  // An axis may be named as on the command line (date) or by its CSV column (latitude_deg), and a
  // number may carry a plus sign. The slices keep the order in which they were given.
  const ParsedCommandLine parsed = parse_command_line(
      {"grid.csv", "--at", "date=-21", "--title", "Last glacial maximum", "--at", "latitude_deg=+65"});
  const auto* options = std::get_if<PlotOptions>(&parsed);
  ASSERT_TRUE(options);
  ASSERT_EQ(options->slice.size(), 2u);
  EXPECT_EQ(options->slice[0].kind, GridAxis::time);
  EXPECT_EQ(options->slice[0].value, -21.0);
  EXPECT_EQ(options->slice[1].kind, GridAxis::latitude);
  EXPECT_EQ(options->slice[1].value, 65.0);
  EXPECT_EQ(options->title, "Last glacial maximum");
  EXPECT_EQ(options->output_file, "grid.svg");
  // A request for the version wins over the file named beside it, so nothing is plotted.
  const ParsedCommandLine version = parse_command_line({"grid.csv", "--version"});
  ASSERT_TRUE(std::holds_alternative<InformationRequest>(version));
  // KERBONIX_VERSION has to be defined as a string literal, since it is joined to its neighbours
  // at compile time. The request's text ends in a newline, version_text() does not.
  EXPECT_EQ(std::get<InformationRequest>(version).text, "Kerbonix-plot " KERBONIX_VERSION "\n");
  EXPECT_EQ(version_text(), "Kerbonix-plot " KERBONIX_VERSION);
}

TEST(PlotCommandLine, AnswersHelp) {
  // Help is given with or without a file; "-h" alone must not end in "no file to plot". The first
  // element spells out its type because the type of the list is deduced from it.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{"-h"}, {"a.txt", "--help"}}) {
    const ParsedCommandLine parsed = parse_command_line(arguments);
    ASSERT_TRUE(std::holds_alternative<InformationRequest>(parsed));
    const std::string& help = std::get<InformationRequest>(parsed).text;
    for (const char* form : {"FILE...", "-o,--output CHART.svg", "--at AXIS=VALUE", "--title TEXT", "--version"}) {
      EXPECT_NE(help.find(form), std::string::npos) << form;
    }
  }
}

// The message is stored without the pointer to --help, which the comparison below adds.
struct UsageCase {
  std::vector<std::string> arguments;
  std::string message;
};

// Each refusal is one line that ends by pointing to --help; an option given twice is
// refused (but --at, given once per axis).
TEST(PlotCommandLine, RejectsBadOptions) {
  // A missing value and an empty one are told apart: "-o" at the end lacks its argument, while
  // "-o" with an empty string has one that is useless. For --at the whole text after the equals
  // sign must be a finite number: -21k has a rest, nan is not finite, and 400 nines exceed the
  // largest double, about 1.8e308. An empty number leaves two spaces in the message, where its
  // text would stand.
  const UsageCase cases[] = {
      {{}, "no file to plot"},
      {{"-o", "chart.svg"}, "no file to plot"},
      {{"a.txt", "-o"}, "--output: 1 required CHART.svg missing"},
      {{"a.txt", "-o", ""}, "-o needs the path of the chart"},
      {{"a.txt", "-o", "x.svg", "-o", "y.svg"}, "--output: At Most 1 required but received 2"},
      {{"a.txt", "--width", "800"}, "The following argument was not expected: --width"},
      {{"a.txt", ""}, "an empty file name"},
      {{"g.csv", "--at"}, "--at: 1 required AXIS=VALUE missing"},
      {{"g.csv", "--at", "date"}, "--at needs AXIS=VALUE, such as --at date=-21"},
      {{"g.csv", "--at", "year=3"},
       "--at year=3: no axis year (the axes: date, latitude, true_longitude, "
       "mean_longitude, month, day, calendar_month, angular_month, local_solar_time, time_utc, east_longitude, level, "
       "from_true_longitude, to_true_longitude)"},
      {{"g.csv", "--at", "date=-21k"}, "--at date=-21k: -21k is not a number"},
      {{"g.csv", "--at", "date="}, "--at date=:  is not a number"},
      {{"g.csv", "--at", "date=nan"}, "--at date=nan: nan is not a number"},
      {{"g.csv", "--at", "date=" + std::string(400, '9')},
       "--at date=" + std::string(400, '9') + ": " + std::string(400, '9') + " is not a number"},
      {{"g.csv", "--title"}, "--title: 1 required TEXT missing"},
      {{"g.csv", "--title", "a", "--title", "b"}, "--title: At Most 1 required but received 2"},
  };
  for (const UsageCase& c : cases) {
    const ParsedCommandLine parsed = parse_command_line(c.arguments);
    const auto* error = std::get_if<UsageError>(&parsed);
    ASSERT_TRUE(error) << c.message;
    // Exact equality, so a changed word, or a second line in the message, fails the case.
    EXPECT_EQ(error->message, c.message + "; see Kerbonix-plot --help");
  }
}

}  // namespace
}  // namespace kerbonix::plot

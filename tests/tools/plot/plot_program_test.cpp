// Kerbonix-plot as a program: well-formed charts from generated output files,
// the default chart path, and the failures that write nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/plot/plot_test_support.h"

namespace kerbonix::plot {
namespace {

using testing::crlf_lines;
using kerbonix::testing::read_file;
using kerbonix::testing::ScratchDirectory;

std::string month_run(int month, double offset) {
  std::vector<std::string> lines = {testing::month_heading, testing::number_line(65, month), testing::column_heading};
  for (int kyr = -100; kyr <= 0; ++kyr) lines.push_back(testing::data_line(kyr, offset + 0.5 * kyr));
  return crlf_lines(lines);
}

TEST(PlotProgram, DrawsSeveralFilesOnOneWellFormedChart) {
  const ScratchDirectory directory;
  const auto july = directory.write("july.txt", month_run(7, 500));
  const auto january = directory.write("january.txt", month_run(1, 200));
  const auto chart = directory / "chart.svg";
  const auto run = testing::run_plot_program({july.string(), january.string(), "-o", chart.string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_TRUE(run.error_output.empty()) << run.error_output;
  EXPECT_TRUE(testing::is_well_formed_xml(chart));
  const std::string svg = read_file(chart);
  EXPECT_NE(svg.find("<title>Insolation</title>"), std::string::npos);
  EXPECT_NE(svg.find(">Latitude 65°, month 7</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Latitude 65°, month 1</text>"), std::string::npos);
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"chart.svg", "january.txt", "july.txt"}));
}

TEST(PlotProgram, WritesBesideTheFileAndShowsGapsLineNumbersAndSkippedValues) {
  const ScratchDirectory directory;
  const auto bare = directory.write(
      "bare.out", crlf_lines({testing::bare_line(479.38), testing::bare_line(480.5), "                 NaN",
                              testing::bare_line(478.25), testing::bare_line(477), "********************"}));
  const auto run = testing::run_plot_program({bare.string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  const auto chart = directory / "bare.svg";
  ASSERT_TRUE(testing::is_well_formed_xml(chart));
  const std::string svg = read_file(chart);
  EXPECT_NE(svg.find(">Line number"), std::string::npos);
  EXPECT_NE(svg.find(">1 value too wide for its field was skipped</text>"), std::string::npos);
  std::size_t polylines = 0;
  for (std::size_t at = svg.find("<polyline "); at != std::string::npos; at = svg.find("<polyline ", at + 1))
    ++polylines;
  EXPECT_EQ(polylines, 2u);
}

// A run at steps under a thousand years writes each date of the F10.0 column several
// times: the chart is drawn, with one warning for the file.
TEST(PlotProgram, WarnsOnceWhenTheDatesOfAFileRepeat) {
  const ScratchDirectory directory;
  std::vector<std::string> lines = {testing::column_heading};
  for (int i = 0; i < 40; ++i) lines.push_back(testing::data_line(-20 + i / 4, 340.0 + i));
  const auto repeated = directory.write("quarter.txt", crlf_lines(lines));
  const auto plain = directory.write("plain.txt", month_run(7, 500));
  const auto run = testing::run_plot_program({plain.string(), repeated.string(), "-o", (directory / "c.svg").string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(run.error_output, "Kerbonix-plot: warning: " + repeated.string() +
                                  ": dates repeat (the date column holds whole thousands of years), so the curve "
                                  "shows steps\n");
  EXPECT_TRUE(testing::is_well_formed_xml(directory / "c.svg"));
}

TEST(PlotProgram, PlotsAQuarterMillionLinesQuicklyIntoASmallChart) {
  const ScratchDirectory directory;
  std::vector<std::string> lines = {testing::column_heading};
  for (int i = 0; i < 250'000; ++i)
    lines.push_back(testing::data_line(i - 125'000, i == 77'777 ? 999.0 : 340.0 + std::sin(i * 0.001)));
  const auto input = directory.write("annual.txt", crlf_lines(lines));
  const auto start = std::chrono::steady_clock::now();
  const auto run = testing::run_plot_program({input.string()});
  const auto elapsed = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_LT(elapsed, std::chrono::seconds(2));  // generous, for loaded machines
  const std::string svg = read_file(directory / "annual.svg");
  EXPECT_LT(svg.size(), 40'000u);
  EXPECT_NE(svg.find("<title>Global annual mean</title>"), std::string::npos);
  EXPECT_NE(svg.find(">1000</text>"), std::string::npos) << "the spike sets the top of the scale";
}

struct FailureCase {
  const char* what;
  std::vector<std::string> arguments;  // "@" stands for the scratch directory
  int status;
  const char* message;
};

TEST(PlotProgram, FailsWithoutWritingAnything) {
  const FailureCase cases[] = {
      {"a missing file", {"@/good.txt", "@/missing.txt", "-o", "@/chart.svg"}, 1, "@/missing.txt: cannot open"},
      {"a directory", {"@/sub"}, 1, "@/sub: cannot read"},
      {"not an output file", {"@/good.txt", "@/notes.txt", "-o", "@/chart.svg"}, 1, "@/notes.txt: not an output file"},
      {"an empty series", {"@/nan.txt"}, 1, "@/nan.txt: no value to plot"},
      {"mixed layouts", {"@/good.txt", "@/bare.txt", "-o", "@/chart.svg"}, 1, "bare and headed"},
      {"an unknown option", {"@/good.txt", "-x"}, 2, "unknown option -x"},
      {"no file", {"-o", "@/chart.svg"}, 2, "no file to plot"},
      {"an unwritable chart", {"@/good.txt", "-o", "@/no/such/dir/chart.svg"}, 1, "cannot create"},
  };
  for (const FailureCase& c : cases) {
    const ScratchDirectory directory;
    const std::string root = directory.path().string();
    directory.write("good.txt", month_run(7, 500));
    directory.write("notes.txt", "Insolation notes\r\n");
    directory.write("nan.txt", crlf_lines({testing::column_heading, "     -1000.                 NaN"}));
    directory.write("bare.txt", crlf_lines({testing::bare_line(1)}));
    std::filesystem::create_directory(directory / "sub");
    const std::vector<std::string> before = directory.entries();

    std::vector<std::string> arguments;
    for (std::string argument : c.arguments) {
      if (argument.front() == '@') argument.replace(0, 1, root);
      arguments.push_back(argument);
    }
    std::string message = c.message;
    if (message.front() == '@') message.replace(0, 1, root);

    const auto run = testing::run_plot_program(arguments);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_NE(run.error_output.find("Kerbonix-plot: "), std::string::npos) << c.what;
    EXPECT_NE(run.error_output.find(message), std::string::npos) << c.what << ": " << run.error_output;
    EXPECT_EQ(directory.entries(), before) << c.what;
  }
}

}  // namespace
}  // namespace kerbonix::plot

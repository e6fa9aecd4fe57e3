// The chart file of Kerbonix-plot: never one of the files it draws, under any name; a
// pipe or a device written directly; a replaced chart keeps its mode and its links.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/special_files.h"
#include "tests/tools/plot/plot_test_support.h"

namespace kerbonix::plot {
namespace {

using kerbonix::testing::read_file;
using kerbonix::testing::ScratchDirectory;

// The bytes of a valid run with eleven dates, -10 to 0, and values from 330 to 340. Its only
// header line is the column heading, which gives the title "Global annual mean" looked for below.
std::string annual_run() {
  std::vector<std::string> lines = {testing::column_heading};
  for (int kyr = -10; kyr <= 0; ++kyr) lines.push_back(testing::data_line(kyr, 340 + kyr));
  return testing::crlf_lines(lines);
}

TEST(PlotFiles, TheChartNeverReplacesAFileItDraws) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;  // "@" stands for the scratch directory
    const char* chart;                   // the chart named in the message
  };
  // The chart is compared with every input as a file, not by name, so a link to an input counts
  // too. The last case has no -o: the default name for run.svg is run.svg itself.
  const Case cases[] = {
      {"-o the grid", {"@/grid.csv", "-o", "@/grid.csv"}, "@/grid.csv"},
      {"-o a link to the grid", {"@/grid.csv", "-o", "@/link.csv"}, "@/link.csv"},
      {"-o the second file", {"@/run.txt", "@/run.svg", "-o", "@/run.svg"}, "@/run.svg"},
      {"the default name, the file's own", {"@/run.svg"}, "@/run.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory dir;
    dir.write("grid.csv", "date_kyr,insolation_W_m2\n0,1\n1,2\n");
    dir.write("run.txt", annual_run());
    // Holds run data despite its ending, so it can serve as an input whose name is also a chart's.
    dir.write("run.svg", annual_run());
    // The relative target is resolved from the link's own directory, so it points to the grid
    // beside it.
    std::filesystem::create_symlink("grid.csv", dir / "link.csv");
    // Replaces only a leading "@". The text must not be empty, because front() is called on it.
    const auto substitute = [&](std::string text) {
      if (text.front() == '@') text.replace(0, 1, dir.path().string());
      return text;
    };
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments) arguments.push_back(substitute(argument));
    const auto run = testing::run_plot_program(arguments);
    EXPECT_EQ(run.status, 2);
    // The message repeats the name as it was given: for the link, the link's name and not its
    // target's.
    EXPECT_EQ(run.error_output,
              "Kerbonix-plot: " + substitute(c.chart) + ": is a file to plot; -o names another file for the chart\n");
    EXPECT_EQ(read_file(dir / "grid.csv"), "date_kyr,insolation_W_m2\n0,1\n1,2\n");
    EXPECT_EQ(read_file(dir / "run.svg"), annual_run());
    // The refusal must leave no new file behind, not even a temporary one.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"grid.csv", "link.csv", "run.svg", "run.txt"}));
  }
}

TEST(PlotFiles, APipeOrADeviceIsWrittenDirectly) {
  const ScratchDirectory dir;
  const auto input = dir.write("run.txt", annual_run());
  // The reader is set up before the program starts, since opening a pipe for writing normally
  // waits for a reader.
  kerbonix::testing::PipeReader reader(dir / "pipe.svg");
  const auto piped = testing::run_plot_program({input.string(), "-o", (dir / "pipe.svg").string()});
  ASSERT_EQ(piped.status, 0) << piped.error_output;
  EXPECT_NE(reader.finish().find("<title>Global annual mean</title>"), std::string::npos);
  // Writing a new file and renaming it over the name would have left a regular file here.
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.svg"));

  // The device may not be available where the test runs; this part is then skipped.
  if (const auto null_device = kerbonix::testing::make_device(dir.path(), "null")) {
    const auto nulled = testing::run_plot_program({input.string(), "-o", null_device->string()});
    EXPECT_EQ(nulled.status, 0) << nulled.error_output;
    EXPECT_TRUE(kerbonix::testing::is_character_device(*null_device));
  }
  // Without the device there are two entries, so the count is only bounded from above.
  EXPECT_LE(dir.entries().size(), 3u) << "nothing beside the input, the pipe and the device";
}

TEST(PlotFiles, AReplacedChartKeepsItsModeAndItsLink) {
  const ScratchDirectory dir;
  const auto input = dir.write("run.txt", annual_run());
  const auto chart = dir.write("chart.svg", "an old chart\n");
  // Read and write for the owner, read for the group, nothing for others: a mode that a newly
  // created file would not usually get.
  const auto mode =
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
  std::filesystem::permissions(chart, mode);
  std::filesystem::create_symlink("chart.svg", dir / "latest.svg");
  const auto run = testing::run_plot_program({input.string(), "-o", (dir / "latest.svg").string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  // The chart goes through the link to its target. The old text was not XML, so a well-formed file
  // shows that it was replaced.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "latest.svg"));
  EXPECT_TRUE(testing::is_well_formed_xml(chart));
  EXPECT_EQ(std::filesystem::status(chart).permissions(), mode);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"chart.svg", "latest.svg", "run.txt"}));
}

}  // namespace
}  // namespace kerbonix::plot

// Kerbonix-plot as a program: well-formed charts from generated output files,
// the default chart path, and the failures that write nothing.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "quantities/quantity.h"
#include "tests/support/file_bytes.h"
#include "tests/support/occurrences.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/special_files.h"
#include "tests/tools/plot/plot_test_support.h"

namespace kerbonix::plot {
namespace {

using kerbonix::testing::occurrences;
using kerbonix::testing::read_file;
using kerbonix::testing::ScratchDirectory;
using testing::crlf_lines;

// Runs the built plotting program as a child process on small files in a scratch directory, then
// checks its exit status, its messages and the SVG it leaves there. The input texts come from
// month_run, a headed file of 101 dates, from grid_csv, a table of latitudes and longitudes, or
// from lines built inside a test. Charts are checked by searching for text, mostly with the
// closing tag included so that a label must end where expected. No test relies on files of
// another, since each makes its own directory; the table of failures makes a new one for each
// case.
std::string month_run(int month, double offset) {
  std::vector<std::string> lines = {testing::month_heading, testing::number_line(65, month), testing::column_heading};
  for (int kyr = -100; kyr <= 0; ++kyr) lines.push_back(testing::data_line(kyr, offset + 0.5 * kyr));
  return crlf_lines(lines);
}

TEST(PlotProgram, DrawsSeveralFilesOnOneWellFormedChart) {
  const ScratchDirectory directory;
  // July runs from 450 to 500 and January from 150 to 200, so the two curves share a scale without
  // crossing.
  const auto july = directory.write("july.txt", month_run(7, 500));
  const auto january = directory.write("january.txt", month_run(1, 200));
  const auto chart = directory / "chart.svg";
  const auto run = testing::run_plot_program({july.string(), january.string(), "-o", chart.string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  // The line that reports success goes to the error output. Comparing the whole text also proves
  // that no warning came with it.
  EXPECT_EQ(run.error_output, "Kerbonix-plot: wrote " + chart.string() + "\n");
  EXPECT_TRUE(testing::is_well_formed_xml(chart));
  const std::string svg = read_file(chart);
  EXPECT_NE(svg.find("<title>Insolation</title>"), std::string::npos);
  // The number line holds a plain 65; the hemisphere letter is worked out from its sign. With two
  // files these labels tell the curves apart, while the title stays general.
  EXPECT_NE(svg.find(">65° N, month 7</text>"), std::string::npos);
  EXPECT_NE(svg.find(">65° N, month 1</text>"), std::string::npos);
  // The whole listing is compared, so a temporary file left behind would fail the test as well as
  // a missing chart.
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"chart.svg", "january.txt", "july.txt"}));
}

TEST(PlotProgram, WritesBesideTheFileAndShowsGapsLineNumbersAndSkippedValues) {
  const ScratchDirectory directory;
  // Six bare lines: two values, a NaN, two values, and a field filled with asterisks as Fortran
  // fills one that is too narrow. Each side of the NaN has two points, enough for a line.
  const auto bare = directory.write(
      "bare.out", crlf_lines({testing::bare_line(479.38), testing::bare_line(480.5), "                 NaN",
                              testing::bare_line(478.25), testing::bare_line(477), "********************"}));
  // Without -o the chart goes beside the input, with the extension replaced: bare.out gives
  // bare.svg.
  const auto run = testing::run_plot_program({bare.string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  const auto chart = directory / "bare.svg";
  ASSERT_TRUE(testing::is_well_formed_xml(chart));
  const std::string svg = read_file(chart);
  EXPECT_NE(svg.find(">Line number"), std::string::npos);
  EXPECT_NE(svg.find(">1 value too wide for its field was skipped</text>"), std::string::npos);
  std::size_t polylines = 0;
  // The search resumes one character after the last match; starting at the match itself would find
  // it again and never end.
  for (std::size_t at = svg.find("<polyline "); at != std::string::npos; at = svg.find("<polyline ", at + 1))
    ++polylines;
  EXPECT_EQ(polylines, 2u);
}

// A run at steps under a thousand years writes each date of the F10.0 column several
// times: the chart is drawn, with one warning for the file.
TEST(PlotProgram, WarnsOnceWhenTheDatesOfAFileRepeat) {
  const ScratchDirectory directory;
  std::vector<std::string> lines = {testing::column_heading};
  // Integer division repeats each date four times: i from 0 to 3 gives -20, and i = 39 gives -11.
  // The values still rise from 340 to 379.
  for (int i = 0; i < 40; ++i) lines.push_back(testing::data_line(-20 + i / 4, 340.0 + i));
  const auto repeated = directory.write("quarter.txt", crlf_lines(lines));
  const auto plain = directory.write("plain.txt", month_run(7, 500));
  const auto chart = directory / "c.svg";
  // The file with distinct dates comes first, so the warning has to name the second file and not
  // simply the first one read.
  const auto run = testing::run_plot_program({plain.string(), repeated.string(), "-o", chart.string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  // An exact match rules out a warning per repeated date or one for the plain file. The warning
  // comes before the success line and leaves the status at 0.
  EXPECT_EQ(run.error_output, "Kerbonix-plot: warning: " + repeated.string() +
                                  ": dates repeat (the date column holds whole thousands of years), so the curve "
                                  "shows steps\nKerbonix-plot: wrote " +
                                  chart.string() + "\n");
  EXPECT_TRUE(testing::is_well_formed_xml(chart));
}

// How long it takes is measured by bench/run-tools-bench.
TEST(PlotProgram, PlotsAQuarterMillionLinesIntoASmallChart) {
  const ScratchDirectory directory;
  std::vector<std::string> lines = {testing::column_heading};
  // The values stay between 339 and 341 but for a single 999 at i = 77,777, date -47,223. That one
  // point shows whether thinning the curve keeps its extremes.
  for (int i = 0; i < 250'000; ++i)
    lines.push_back(testing::data_line(i - 125'000, i == 77'777 ? 999.0 : 340.0 + std::sin(i * 0.001)));
  const auto input = directory.write("annual.txt", crlf_lines(lines));
  const auto run = testing::run_plot_program({input.string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  const std::string svg = read_file(directory / "annual.svg");
  // At under 40,000 bytes there is less than one byte for six input lines, so the chart cannot
  // hold a coordinate pair for each of them.
  EXPECT_LT(svg.size(), 40'000u);
  EXPECT_NE(svg.find("<title>Global annual mean</title>"), std::string::npos);
  // Without the spike the scale would end near 341, so this label shows that the spike counted
  // towards the range.
  EXPECT_NE(svg.find(">1000</text>"), std::string::npos) << "the spike sets the top of the scale";
}

// A title begins with the long name of the quantity's field, as its row gives it.
std::string daily_true_title(const std::string& fixed) {
  // The wording is taken from the quantity's row, so the expected title follows a change made
  // there.
  std::string title(quantity_row(Quantity::daily_true).fields.front().long_name);
  // toupper is defined only for EOF and values of unsigned char; a negative plain char would be
  // undefined behaviour, hence the inner cast.
  title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
  return title + ", " + fixed;
}

// A latitude x true longitude grid of daily insolation-like values at two dates, as
// Kerbonix-batch writes it.
std::string grid_csv(bool with_two_dates) {
  std::string csv = "date_kyr,latitude_deg,true_longitude_deg,daily_true_insolation_W_m2\n";
  for (int date : {-21, 0}) {
    // With date 0 alone the date column is constant, which leaves two varying axes; with -21 as
    // well there are three.
    if (date == -21 && !with_two_dates) continue;
    // 19 latitudes by 36 longitudes give 684 rows for a date.
    for (int latitude = -90; latitude <= 90; latitude += 10) {
      for (int longitude = 0; longitude < 360; longitude += 10) {
        // 0.0174 is close to pi / 180, so the sines nearly reach 1 and -1 and the values span
        // about 0 to 500. The date plays no part: both dates hold the same field.
        const double wave = 250 * std::sin(latitude * 0.0174) * std::sin(longitude * 0.0174);
        // One cell, at 40 north and longitude 100, has no value, so that the heat map has a grey
        // cell to explain.
        const double value = latitude == 40 && longitude == 100 ? NAN : 250 + wave;
        // std::to_string would print a NaN in the C library's spelling, such as nan, so the text
        // is written out here.
        csv += std::to_string(date) + "," + std::to_string(latitude) + "," + std::to_string(longitude) + "," +
               (std::isnan(value) ? std::string("NaN") : std::to_string(value)) + "\n";
      }
    }
  }
  return csv;
}

TEST(PlotProgram, DrawsAGridOfTwoAxesAsAHeatMap) {
  const ScratchDirectory directory;
  const auto grid = directory.write("present.csv", grid_csv(false));
  const auto run = testing::run_plot_program({grid.string()});
  const auto chart = directory / "present.svg";
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(run.error_output, "Kerbonix-plot: wrote " + chart.string() + "\n");
  ASSERT_TRUE(testing::is_well_formed_xml(chart));
  const std::string svg = read_file(chart);
  // The date does not vary in this file, so it is named in the title instead of on an axis.
  EXPECT_NE(svg.find("<title>" + daily_true_title("date 0 kyr") + "</title>"), std::string::npos);
  EXPECT_NE(svg.find(">60° S</text>"), std::string::npos);
  EXPECT_NE(svg.find(">30° N</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Latitude</text>"), std::string::npos);
  // The longitude axis is expected to carry month names as well as degrees.
  EXPECT_NE(svg.find(">Jun</text>"), std::string::npos);
  EXPECT_NE(svg.find(">270°</text>"), std::string::npos);
  EXPECT_NE(svg.find("Insolation (W/m²)</text>"), std::string::npos);
  EXPECT_NE(svg.find("url(#colour-scale)"), std::string::npos);
  EXPECT_NE(svg.find(">White lines every 50 W/m²</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Grey: no value</text>"), std::string::npos);
  // Values from 0 to 500: contours at 50, 100, ..., 450 (500 is touched by one point only).
  EXPECT_GE(occurrences(svg, "<path data-level="), 9u);
  // On the equator the sine of the latitude is 0 and the values are exactly 250, so this contour
  // has to be traced through grid points that lie on the level itself.
  EXPECT_NE(svg.find("<path data-level=\"250\""), std::string::npos);
}

TEST(PlotProgram, SlicesAGridOfThreeAxesWithAt) {
  const ScratchDirectory directory;
  // The blank in the name checks that the path stays one argument and appears unchanged in the
  // message.
  const auto grid = directory.write("two dates.csv", grid_csv(true));
  // Three varying axes cannot be drawn, so the program answers with status 2 and names the axes
  // and an example value taken from the file's own dates.
  const auto refused = testing::run_plot_program({grid.string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.error_output, "Kerbonix-plot: " + grid.string() +
                                      ": 3 axes vary (date, latitude, true_longitude): fix all but two with --at "
                                      "AXIS=VALUE, such as --at date=-21\n");
  EXPECT_EQ(directory.entries(), (std::vector<std::string>{"two dates.csv"}));

  // Fixing one of three axes leaves latitude and longitude, hence a heat map whose title names the
  // chosen date.
  const auto slice =
      testing::run_plot_program({grid.string(), "--at", "date=-21", "-o", (directory / "lgm.svg").string()});
  ASSERT_EQ(slice.status, 0) << slice.error_output;
  EXPECT_NE(read_file(directory / "lgm.svg").find("<title>" + daily_true_title("date -21 kyr") + "</title>"),
            std::string::npos);

  // Fixing two axes leaves longitude alone, hence a line. The negative latitude must be read as
  // part of its option, and the & in the title has to be escaped in the SVG.
  const auto series = testing::run_plot_program({grid.string(), "--at", "date=0", "--at", "latitude=-60", "--title",
                                                 "Sixty south & today", "-o", (directory / "line.svg").string()});
  ASSERT_EQ(series.status, 0) << series.error_output;
  ASSERT_TRUE(testing::is_well_formed_xml(directory / "line.svg"));
  const std::string svg = read_file(directory / "line.svg");
  EXPECT_NE(svg.find("<title>Sixty south &amp; today</title>"), std::string::npos);
  // The missing value lies at latitude 40, so the slice at -60 has no gap and gives one unbroken
  // line.
  EXPECT_EQ(occurrences(svg, "<polyline "), 1u);
  EXPECT_NE(svg.find(">Sep</text>"), std::string::npos);
}

TEST(PlotProgram, DrawsSeriesOfSeveralGridsOnOneChart) {
  const ScratchDirectory directory;
  // Writes a grid in which only the date varies and returns its path. The values are 500 + date +
  // latitude: 525 to 565 for latitude 65, 395 to 435 for -65.
  const auto series_csv = [&](const char* name, int latitude) {
    std::string csv = "date_kyr,latitude_deg,true_longitude_deg,daily_true_insolation_W_m2\n";
    for (int date = -40; date <= 0; ++date) {
      csv +=
          std::to_string(date) + "," + std::to_string(latitude) + ",90," + std::to_string(500 + date + latitude) + "\n";
    }
    return directory.write(name, csv).string();
  };
  const auto chart = directory / "summers.svg";
  const auto run =
      testing::run_plot_program({series_csv("north.csv", 65), series_csv("south.csv", -65), "-o", chart.string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  ASSERT_TRUE(testing::is_well_formed_xml(chart));
  const std::string svg = read_file(chart);
  // What the grids have in common, longitude 90, goes into the title; the latitude in which they
  // differ goes into the legend.
  EXPECT_NE(svg.find("<title>" + daily_true_title("true longitude 90°") + "</title>"), std::string::npos);
  EXPECT_EQ(occurrences(svg, "<g class=\"series\""), 2u);
  EXPECT_NE(svg.find("class=\"legend-entry\">65° N</text>"), std::string::npos);
  EXPECT_NE(svg.find("class=\"legend-entry\">65° S</text>"), std::string::npos);
}

// The days of a threshold run, the second of its value columns.
TEST(PlotProgram, DrawsTheColumnThatIsNamed) {
  const ScratchDirectory directory;
  std::string csv = "date_kyr,latitude_deg,energy_GJ_m2,duration_days\n";
  // The energy stays at 3.5 while the days fall from 150 at date -50 to 100 at date 0, so the
  // labels reveal which column was drawn.
  for (int date = -50; date <= 0; ++date) csv += std::to_string(date) + ",65,3.5," + std::to_string(100 - date) + "\n";
  const auto grid = directory.write("above300.csv", csv);
  // The column is named without its unit: duration selects duration_days.
  const auto run = testing::run_plot_program({grid.string(), "--column", "duration"});
  ASSERT_EQ(run.status, 0) << run.error_output;
  const std::string svg = read_file(directory / "above300.svg");
  EXPECT_NE(svg.find(">Duration (days)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">150</text>"), std::string::npos);  // the days run from 100 to 150
  // A label of 3.5 would point to the energy column, the first of the two and the constant one.
  EXPECT_EQ(svg.find(">3.5</text>"), std::string::npos);
}

TEST(PlotProgram, ReadsNetcdfWhenBuiltWithTheLibrary) {
  const ScratchDirectory directory;
  // A file that is no NetCDF: the library refuses it, a build without the library says so.
  const auto file = directory.write("grid.nc", "not NetCDF\n");
  const auto run = testing::run_plot_program({file.string()});
  // Both kinds of build fail with the same status; the text alone differs.
  EXPECT_EQ(run.status, 1);
  // The macro is fixed when the test is compiled and has to agree with how the program was built,
  // or the wrong message is expected.
  const char* expected = KERBONIX_PLOT_READS_NETCDF ? "grid.nc: " : "built without the NetCDF library";
  EXPECT_NE(run.error_output.find(expected), std::string::npos) << run.error_output;
}

TEST(PlotProgram, TitlesMenuFilesByHemisphereAndTellsItsVersion) {
  const ScratchDirectory directory;
  // The latitude is written as -65; the title must turn the sign into S and show 65.
  std::vector<std::string> lines = {testing::month_heading, testing::number_line(-65, 1), testing::column_heading};
  for (int kyr = -10; kyr <= 0; ++kyr) lines.push_back(testing::data_line(kyr, 500 + kyr));
  const auto south = directory.write("south.txt", crlf_lines(lines));
  ASSERT_EQ(testing::run_plot_program({south.string()}).status, 0);
  EXPECT_NE(read_file(directory / "south.svg").find("<title>65° S, month 1</title>"), std::string::npos);
  const auto titled = testing::run_plot_program(
      {south.string(), "--title", "Southern January", "-o", (directory / "titled.svg").string()});
  ASSERT_EQ(titled.status, 0);
  EXPECT_NE(read_file(directory / "titled.svg").find("<title>Southern January</title>"), std::string::npos);
  const auto version = testing::run_plot_program({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version macro is a string literal, joined to its neighbours at compile time.
  EXPECT_EQ(version.output, "Kerbonix-plot " KERBONIX_VERSION "\n");
  // Text that cannot be delivered counts as a failure: with a full device as standard output, even
  // these two options must end with status 1 and say why.
  for (const char* option : {"--help", "--version"}) {
    const auto unwritten =
        kerbonix::testing::run_child_onto_full_device({.program = testing::plot_program(), .arguments = {option}});
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_EQ(unwritten.error_output, "Kerbonix-plot: standard output: cannot be written: No space left on device\n");
  }
}

// One command line that must fail, with its exit status and a piece of text that the error output
// must contain.
struct FailureCase {
  // Names the case in the test's failure messages.
  const char* what;
  std::vector<std::string> arguments;  // "@" stands for the scratch directory
  // In the cases below, 2 goes with arguments that do not fit together or do not suit the files,
  // and 1 with files that cannot be opened, read, used or written.
  int status;
  const char* message;  // "@" before a "/" stands for it too
};

TEST(PlotProgram, FailsWithoutWritingAnything) {
  // Several cases put a good file before the faulty one, which shows that a failure found late
  // still leaves no chart behind.
  const FailureCase cases[] = {
      {"a missing file", {"@/good.txt", "@/missing.txt", "-o", "@/chart.svg"}, 1, "@/missing.txt: cannot open"},
      {"a directory", {"@/sub"}, 1, "@/sub: cannot read"},
      {"not an output file", {"@/good.txt", "@/notes.txt", "-o", "@/chart.svg"}, 1, "@/notes.txt: not an output file"},
      {"an empty series", {"@/nan.txt"}, 1, "@/nan.txt: no value to plot"},
      {"mixed layouts", {"@/good.txt", "@/bare.txt", "-o", "@/chart.svg"}, 1, "bare and headed"},
      {"an unknown option",
       {"@/good.txt", "-x"},
       2,
       "Kerbonix-plot: The following argument was not expected: -x; see Kerbonix-plot --help\n"},
      {"no file", {"-o", "@/chart.svg"}, 2, "no file to plot"},
      {"an unwritable chart",
       {"@/good.txt", "-o", "@/no/such/dir/chart.svg"},
       1,
       "@/no/such/dir/chart.svg: cannot be created: No such file or directory"},
      {"a full device", {"@/good.txt", "-o", "@/full"}, 1, "@/full: cannot be written: No space left on device\n"},
      {"a grid with other files", {"@/grid.csv", "@/good.txt"}, 2, "share a chart with each other only"},
      {"grids along other axes",
       {"@/grid.csv", "@/latitudes.csv"},
       2,
       "cannot draw @/latitudes.csv on the chart of @/grid.csv: one varies along latitude, the other along date"},
      {"grids of other values",
       {"@/grid.csv", "@/energy.csv"},
       2,
       "cannot draw @/energy.csv on the chart of @/grid.csv: one holds Energy (GJ/m²), the other Insolation (W/m²)"},
      {"a field among lines",
       {"@/grid.csv", "@/field.csv"},
       2,
       "@/field.csv: two axes vary, and 2 files are drawn as lines: fix one with --at AXIS=VALUE"},
      {"a slice of a menu file", {"@/good.txt", "--at", "date=0"}, 2, "the menu programs' files have none"},
      {"a column of a menu file", {"@/good.txt", "--column", "energy"}, 2, "the menu programs' files have one"},
      {"a column the grid lacks",
       {"@/grid.csv", "--column", "mean"},
       2,
       "@/grid.csv: --column mean: no such column (the file's: insolation_W_m2)"},
      {"a slice the grid lacks", {"@/grid.csv", "--at", "month=7"}, 2, "@/grid.csv: --at month: the grid has no"},
      {"a malformed grid", {"@/bad.csv"}, 1, "@/bad.csv: not a Kerbonix-batch CSV file (line 2"},
      // Control bytes and bytes that are no UTF-8, escaped so that the message is one line.
      {"a name of control bytes", {"@/two\nlines\xff.txt"}, 1, "@/two\\nlines\\xFF.txt: cannot open"},
  };
  // A fresh directory for each case keeps a file left by one failure from being taken for part of
  // the next case.
  for (const FailureCase& c : cases) {
    const ScratchDirectory directory;
    const std::string root = directory.path().string();
    directory.write("good.txt", month_run(7, 500));
    directory.write("notes.txt", "Insolation notes\r\n");
    // The line has a valid date but no value, so the file is recognised and then found to have
    // nothing to plot.
    directory.write("nan.txt", crlf_lines({testing::column_heading, "     -1000.                 NaN"}));
    directory.write("bare.txt", crlf_lines({testing::bare_line(1)}));
    directory.write("grid.csv", "date_kyr,insolation_W_m2\n0,1\n1,2\n");
    directory.write("bad.csv", "date_kyr,insolation_W_m2\n0\n");
    directory.write("latitudes.csv", "latitude_deg,insolation_W_m2\n0,1\n10,2\n");
    directory.write("energy.csv", "date_kyr,energy_GJ_m2\n0,1\n1,2\n");
    // Two dates by two latitudes, so both axes vary and the grid cannot be drawn as a line without
    // --at.
    directory.write("field.csv", "date_kyr,latitude_deg,insolation_W_m2\n0,0,1\n0,10,2\n1,0,3\n1,10,4\n");
    std::filesystem::create_directory(directory / "sub");
    kerbonix::testing::make_full_device(directory / "full");
    // Taken after the last fixture is made; a fixture added below this line would look like output
    // of the program.
    const std::vector<std::string> before = directory.entries();

    std::vector<std::string> arguments;
    for (std::string argument : c.arguments) {
      // Only a leading @ is replaced, and front() needs a non-empty argument, so a case must not
      // pass an empty string.
      if (argument.front() == '@') argument.replace(0, 1, root);
      arguments.push_back(argument);
    }
    std::string message = c.message;
    // A message may name two files. The search resumes after the inserted path, so an @/ inside
    // the directory's own name is not replaced again.
    for (std::size_t at = message.find("@/"); at != std::string::npos; at = message.find("@/", at + root.size())) {
      message.replace(at, 1, root);
    }

    const auto run = testing::run_plot_program(arguments);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_NE(run.error_output.find("Kerbonix-plot: "), std::string::npos) << c.what;
    EXPECT_NE(run.error_output.find(message), std::string::npos) << c.what << ": " << run.error_output;
    // Compares names before and after, so it catches a partly written or temporary file as well as
    // a finished chart.
    EXPECT_EQ(directory.entries(), before) << c.what;
  }
}

}  // namespace
}  // namespace kerbonix::plot

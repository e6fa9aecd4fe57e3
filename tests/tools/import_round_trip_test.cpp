// The bundled solution written out as columns and imported again: the menu
// program gives the same insolation on the imported tables as on the bundled
// ones, whatever units and conventions the columns are written in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "decimal/decimal_text.h"
#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using testing::PrintTo;

// The orbit of one date as the bundled tables give it.
struct BundledDate {
  double date_kyr;
  double eccentricity;
  double obliquity_rad;
  double perihelion_deg;  // the Earth's, from the moving equinox
};

// Every date of the bundled tables, from -1000 to 1000 thousand years.
std::vector<BundledDate> bundled_dates() {
  const auto directory = testing::default_tables_directory();
  std::vector<BundledDate> dates;
  // The past half must come first, since the other branch appends to what it has stored.
  for (const char* half : {"neg", "pos"}) {
    const auto elements = testing::read_table(directory / ("elements-" + std::string(half) + ".dat"));
    const auto precession = testing::read_table(directory / ("precession-" + std::string(half) + ".dat"));
    std::vector<BundledDate> dates_of_half;
    for (std::size_t k = 0; k < elements.size(); ++k) {
      // Row k of both tables is taken as the same date. The eccentricity and perihelion are the
      // fourth and fifth fields of the elements, and the obliquity is the second of the precession
      // table.
      dates_of_half.push_back({elements[k][0], elements[k][3], precession[k][1], elements[k][4]});
    }
    if (half == std::string("neg")) {
      // The past table runs from 0 backwards, so it is reversed to put the oldest date first and 0
      // last, ready for the future dates to follow.
      dates.assign(dates_of_half.rbegin(), dates_of_half.rend());
    } else {
      dates.insert(dates.end(), dates_of_half.begin() + 1, dates_of_half.end());  // 0 only once
    }
  }
  return dates;
}

enum class Time { years, kyr, myr };

// The flags steer columns_text, while columns tells the import how to read the result. The two
// must describe the same convention, or the import reads other orbits than were written.
struct Writing {
  const char* name;
  const char* columns;  // the --columns of the import
  Time time = Time::kyr;
  bool past_positive = false;
  bool degrees = false;
  bool sun = false;
  bool most_recent_first = false;
  bool header_and_semicolons = false;  // a header row, fields "perihelion;time;e;obliquity"
};

// The first rows change one convention at a time, so a failure points to its cause. The last one
// combines years, ages, degrees, the Sun's perihelion, reversed order and named columns.
const Writing writings[] = {
    {"KyrRadians", "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad"},
    {"Years", "time=1:yr,eccentricity=2,obliquity=3:rad,perihelion=4:rad", Time::years},
    {"Myr", "time=1:Myr,eccentricity=2,obliquity=3:rad,perihelion=4:rad", Time::myr},
    {"PastPositive", "time=1:kyr:past-positive,eccentricity=2,obliquity=3:rad,perihelion=4:rad", Time::kyr, true},
    {"Degrees", "time=1:kyr,eccentricity=2,obliquity=3:deg,perihelion=4:deg", Time::kyr, false, true},
    {"SunPerihelion", "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad:sun", Time::kyr, false, false, true},
    {"EveryOptionByName", "perihelion=peri:deg:sun,time=age:yr:past-positive,obliquity=obl:deg,eccentricity=ecc",
     Time::years, true, true, true, true, true},
};

// Adding 0.0 turns -0.0 into 0.0. Negating the date 0 for past-positive ages gives -0.0, which
// could otherwise be written with a sign.
std::string number(double value) { return shortest_decimal(value + 0.0); }

std::string columns_text(const Writing& writing) {
  std::vector<BundledDate> dates = bundled_dates();
  if (writing.most_recent_first) std::reverse(dates.begin(), dates.end());
  // The header names must match those in the columns of the last row of writings. The other form
  // is a comment, so its columns are chosen by position.
  std::string text = writing.header_and_semicolons ? "peri;age;ecc;obl\n" : "# time e obliquity perihelion\n";
  for (const BundledDate& date : dates) {
    double time = writing.past_positive ? -date.date_kyr : date.date_kyr;
    if (writing.time == Time::years) time *= 1000.0;  // whole years, exact
    if (writing.time == Time::myr) time /= 1000.0;
    // The half turn is added in degrees, before any conversion, and the sum is not brought back
    // below 360: 200 becomes 380. The import must take such angles without a warning.
    const double perihelion_deg = date.perihelion_deg + (writing.sun ? 180.0 : 0.0);
    const double obliquity = writing.degrees ? date.obliquity_rad * 180.0 / std::numbers::pi : date.obliquity_rad;
    const double perihelion = writing.degrees ? perihelion_deg : perihelion_deg * std::numbers::pi / 180.0;
    if (writing.header_and_semicolons) {
      // The field order follows the header, perihelion first, and differs from the order of the
      // other branch.
      text += number(perihelion) + ";" + number(time) + ";" + number(date.eccentricity) + ";" + number(obliquity);
    } else {
      text += number(time) + " " + number(date.eccentricity) + " " + number(obliquity) + " " + number(perihelion);
    }
    text += "\n";
  }
  return text;
}

// The three runs of one session, each into its own file.
constexpr const char* runs = "1\n65\n90\ntrue-longitude.txt\n3\n65\n7\nmonthly.txt\n4\nannual.txt\n6\n";
// The file names typed in the session above; the two lists must change together.
constexpr const char* run_files[] = {"true-longitude.txt", "monthly.txt", "annual.txt"};

// Expects a number at the start of each line, as std::stod throws on a line without one.
std::vector<double> values_of(const std::filesystem::path& path) {
  std::vector<double> values;
  std::istringstream lines(e2e::read_file(path));
  std::string line;
  while (std::getline(lines, line)) values.push_back(std::stod(line));
  return values;
}

// Runs the same session in both directories before comparing. The ASSERTs leave only this
// function, so the caller goes on to its next block after a failure here.
void expect_same_insolation(const std::filesystem::path& bundled, const std::filesystem::path& imported,
                            std::size_t date_count) {
  for (const std::filesystem::path& directory : {bundled, imported}) {
    const auto session = e2e::run_session(e2e::bare_program(), directory, runs);
    ASSERT_EQ(session.status, 0) << directory;
  }
  for (const char* file : run_files) {
    SCOPED_TRACE(file);
    const auto expected = values_of(bundled / file);
    const auto got = values_of(imported / file);
    // Checking both sizes first keeps the loop in bounds, and stops two equally short files from
    // passing as equal.
    ASSERT_EQ(expected.size(), date_count);
    ASSERT_EQ(got.size(), date_count);
    for (std::size_t k = 0; k < got.size(); ++k) {
      // Two decimals are written: 0.01 is one unit of the last one.
      ASSERT_NEAR(got[k], expected[k], 0.01 + 1e-9) << "line " << k + 1;
    }
  }
}

class TablesImportRoundTrip : public ::testing::TestWithParam<Writing> {};

TEST_P(TablesImportRoundTrip, GivesTheInsolationOfTheBundledTables) {
  const e2e::ScratchDirectory bundled;
  const e2e::ScratchDirectory imported;
  // Works on a copy, because the sessions write their results into the directory and the parameter
  // file is replaced further down.
  for (const auto& entry : std::filesystem::directory_iterator(testing::default_tables_directory())) {
    std::filesystem::copy_file(entry.path(), bundled / entry.path().filename().string());
  }
  const auto columns = imported.write("solution.txt", columns_text(GetParam()));
  const auto run = testing::run_generator(
      {"--import", columns.string(), "--columns", GetParam().columns, "--out", imported.path().string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  // No convention may draw a warning, not even for the Sun's perihelion beyond a full turn.
  EXPECT_EQ(run.error_output, "");

  {
    SCOPED_TRACE("the past, on the grid of each Kerbonix.par");
    // The dates -1000 to 0 in steps of one thousand years are 1001.
    expect_same_insolation(bundled.path(), imported.path(), 1001);
  }
  {
    SCOPED_TRACE("the future");
    // Replaces Kerbonix.par in both directories with a grid from 0 to 1 million years in steps of
    // 1000, again 1001 dates. This has to come after the past block, which needs the grid the
    // import wrote.
    for (const auto* directory : {&bundled, &imported}) e2e::write_parameter_file(directory->path(), 0.0, 1.0, 1000.0);
    expect_same_insolation(bundled.path(), imported.path(), 1001);
  }
}

INSTANTIATE_TEST_SUITE_P(UnitsAndConventions, TablesImportRoundTrip, ::testing::ValuesIn(writings),
                         testing::NamedCase{});

}  // namespace
}  // namespace kerbonix::tables

// The generator on a bundled solution: the folder it writes, tables and Kerbonix.par,
// is one the menu programs run on at once; the Kerbonix.par is the one an import
// writes for the same dates; a set already there is kept unless --force; dates beyond
// the solution's span are warned of once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "astro/angle_constants.h"
#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "tests/support/quoted_value.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using kerbonix::testing::expect_rounds_to;
using kerbonix::testing::Quoted;
using testing::PrintTo;

constexpr const char* set_names[] = {"elements-neg.dat", "precession-neg.dat", "elements-pos.dat", "precession-pos.dat",
                                     "Kerbonix.par"};

std::vector<std::string> with_out(std::vector<std::string> arguments, const std::filesystem::path& out) {
  arguments.insert(arguments.end(), {"--out", out.string()});
  return arguments;
}

// The values Berger and Loutre published (the README beside BER90.IN: e to 5 decimals,
// ϖ from the moving equinox to 2, the obliquity to 3).
struct PublishedOrbit {
  int age_kyr;  // before 1950
  Quoted eccentricity;
  Quoted perihelion_deg;
  Quoted obliquity_deg;
};

const PublishedOrbit published[] = {
    {0, {0.01724, 5}, {101.37, 2}, {23.446, 3}},    {10, {0.01997, 5}, {293.86, 2}, {24.229, 3}},
    {100, {0.03991, 5}, {358.73, 2}, {23.719, 3}},  {1000, {0.03576, 5}, {302.46, 2}, {23.778, 3}},
    {3000, {0.02589, 5}, {214.62, 2}, {23.767, 3}},
};

// The daily insolation at the North Pole at the summer solstice (true longitude 90°),
// where the Sun stays at the height ε all day: S·(a/r)²·sin ε, with
// a/r = (1 + e·cos(90° − ϖ − 180°)) / (1 − e²), the Sun at ϖ + 180° at perihelion.
double pole_solstice_insolation(double so, const PublishedOrbit& orbit) {
  const double e = orbit.eccentricity.value;
  const double a_over_r =
      (1.0 + e * std::cos((90.0 - orbit.perihelion_deg.value - 180.0) * pi / 180.0)) / (1.0 - e * e);
  return so * a_over_r * a_over_r * std::sin(orbit.obliquity_deg.value * pi / 180.0);
}

// The folder of the five million years of the 1991 series, as the README writes it, run
// by the menu program: every date found, and the insolation of the published orbits.
TEST(TablesSolution, Berger1990FolderRunsTheMenuProgramAtOnce) {
  const e2e::ScratchDirectory folder;
  const auto run = testing::run_generator(
      with_out({"--solution", "berger1990", "--span-from", "-5000", "--span-to", "0", "--step", "1"}, folder.path()));
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(run.error_output, "");

  const auto elements = testing::read_table(folder.path() / "elements-neg.dat");
  const auto precession = testing::read_table(folder.path() / "precession-neg.dat");
  ASSERT_EQ(elements.size(), 5001u);
  ASSERT_EQ(precession.size(), 5001u);
  for (const PublishedOrbit& orbit : published) {
    SCOPED_TRACE(::testing::Message() << orbit.age_kyr << " ka");
    const auto& element_row = elements[static_cast<std::size_t>(orbit.age_kyr)];
    const auto& precession_row = precession[static_cast<std::size_t>(orbit.age_kyr)];
    EXPECT_EQ(element_row.at(0), -orbit.age_kyr);
    expect_rounds_to(std::hypot(element_row.at(1), element_row.at(2)), orbit.eccentricity, "e");
    double perihelion_deg =
        std::fmod((std::atan2(element_row[2], element_row[1]) + precession_row.at(2)) * 180.0 / pi, 360.0);
    if (perihelion_deg < 0.0) perihelion_deg += 360.0;
    expect_rounds_to(perihelion_deg, orbit.perihelion_deg, "perihelion");
    expect_rounds_to(precession_row.at(1) * 180.0 / pi, orbit.obliquity_deg, "obliquity");
  }

  // Mean daily insolation at latitude 90 and true longitude 90, one line a date from
  // -5000 to 0 kyr.
  ASSERT_EQ(e2e::run_session(e2e::bare_program(), folder.path(), "1\n90\n90\npole.txt\n6\n").status, 0);
  std::istringstream lines(e2e::read_file(folder.path() / "pole.txt"));
  std::vector<double> pole;
  for (std::string line; std::getline(lines, line);) pole.push_back(std::stod(line));
  ASSERT_EQ(pole.size(), 5001u);
  for (std::size_t i = 0; i < pole.size(); ++i) ASSERT_TRUE(std::isfinite(pole[i])) << "date " << i;
  for (const PublishedOrbit& orbit : published) {
    SCOPED_TRACE(::testing::Message() << orbit.age_kyr << " ka");
    // The published digits leave ε within 0.0005° (2e-5 of the value through cot ε) and
    // a/r within 1e-5, so about 0.025 W/m2 with the two decimals of the file.
    EXPECT_NEAR(pole[static_cast<std::size_t>(5000 - orbit.age_kyr)], pole_solstice_insolation(1365.0, orbit), 0.03);
  }
}

struct WrittenSet {
  const char* name;
  std::vector<std::string> arguments;  // before --out
  std::vector<double> past_dates;      // the first, the second and the last line of each half
  std::vector<double> future_dates;
  std::size_t past_count;
  std::size_t future_count;
  const char* parameter_file;  // the layout the import writes (README, "Other solutions")
};

const WrittenSet written_sets[] = {
    {"BothWays",
     {"--solution", "berger1978", "--span-from", "-3", "--span-to", "2"},
     {0, -1, -3},
     {0, 1, 2},
     4,
     3,
     "! Written by Kerbonix-tables --solution berger1978: 6 dates from -3 to 2\n"
     "! thousand years after 1950, one every 1 thousand years.\n"
     "&NAMSTD\n"
     " nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat'\n"
     " nomascpos = 'elements-pos.dat', nomprecpos = 'precession-pos.dat'\n"
     " ! time grid: first and last date in millions of years, step in years\n"
     " datedebut = -0.003, datefin = 0, pas = 1000\n"
     " ! solar constant in watts per square metre\n"
     " so = 1365\n"
     "/\n"},
    {"TenthsFromCoefficients",
     {"--coefficients", testing::bundled_coefficients_directory("berger1990").string(), "--span", "1.2", "--step",
      "0.1", "--solar-constant", "1361"},
     {0, -0.1, -1.2},
     {0, 0.1, 1.2},
     13,
     13,
     "! Written by Kerbonix-tables --coefficients: 25 dates from -1.2 to 1.2\n"
     "! thousand years after 1950, one every 0.1 thousand years.\n"
     "&NAMSTD\n"
     " nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat'\n"
     " nomascpos = 'elements-pos.dat', nomprecpos = 'precession-pos.dat'\n"
     " ! time grid: first and last date in millions of years, step in years\n"
     " datedebut = -0.0012, datefin = 0, pas = 100\n"
     " ! solar constant in watts per square metre\n"
     " so = 1361\n"
     "/\n"},
    {"StepBeyondTheSpan",
     {"--solution", "berger1990", "--coefficients", testing::bundled_coefficients_directory("berger1990").string(),
      "--span-from", "-10", "--span-to", "0", "--step", "3"},
     {0, -3, -9},
     {0},
     4,
     1,
     "! Written by Kerbonix-tables --solution berger1990 --coefficients: 4 dates from -9 to 0\n"
     "! thousand years after 1950, one every 3 thousand years.\n"
     "&NAMSTD\n"
     " nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat'\n"
     " nomascpos = 'elements-pos.dat', nomprecpos = 'precession-pos.dat'\n"
     " ! time grid: first and last date in millions of years, step in years\n"
     " datedebut = -0.009, datefin = 0, pas = 3000\n"
     " ! solar constant in watts per square metre\n"
     " so = 1365\n"
     "/\n"},
    {"OneDate",
     {"--solution", "berger1978", "--span", "0"},
     {0},
     {0},
     1,
     1,
     "! Written by Kerbonix-tables --solution berger1978: the one date 0 thousand years after 1950.\n"
     "&NAMSTD\n"
     " nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat'\n"
     " nomascpos = 'elements-pos.dat', nomprecpos = 'precession-pos.dat'\n"
     " ! time grid: first and last date in millions of years, step in years\n"
     " datedebut = 0, datefin = 0, pas = 1000\n"
     " ! solar constant in watts per square metre\n"
     " so = 1365\n"
     "/\n"},
};

class TablesWrittenSet : public ::testing::TestWithParam<WrittenSet> {};

TEST_P(TablesWrittenSet, HoldsTheDatesOfTheSpanAndAParameterFileForThem) {
  const WrittenSet& set = GetParam();
  const e2e::ScratchDirectory folder;
  const auto run = testing::run_generator(with_out(set.arguments, folder.path()));
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(e2e::read_file(folder.path() / "Kerbonix.par"), set.parameter_file);
  const auto check_half = [&](const char* elements_name, const char* precession_name, std::size_t count,
                              const std::vector<double>& dates) {
    SCOPED_TRACE(elements_name);
    const auto elements = testing::read_table(folder.path() / elements_name);
    const auto precession = testing::read_table(folder.path() / precession_name);
    ASSERT_EQ(elements.size(), count);
    ASSERT_EQ(precession.size(), count);
    const std::vector<std::size_t> lines =
        count == 1 ? std::vector<std::size_t>{0} : std::vector<std::size_t>{0, 1, count - 1};
    ASSERT_EQ(lines.size(), dates.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(elements[lines[i]].at(0), dates[i]) << "line " << lines[i] + 1;
      EXPECT_EQ(precession[lines[i]].at(0), dates[i]) << "line " << lines[i] + 1;
    }
  };
  check_half("elements-neg.dat", "precession-neg.dat", set.past_count, set.past_dates);
  check_half("elements-pos.dat", "precession-pos.dat", set.future_count, set.future_dates);
}

INSTANTIATE_TEST_SUITE_P(Spans, TablesWrittenSet, ::testing::ValuesIn(written_sets), testing::NamedCase{});

// A bundled solution by name gives the tables of its coefficients in the source tree;
// --coefficients with it reads those of the folder given.
TEST(TablesSolution, ByNameGivesTheTablesOfItsCoefficients) {
  const struct {
    std::vector<std::string> by_name;
    std::string folder;
  } cases[] = {
      {{"--solution", "berger1978"}, "berger1978"},
      {{"--solution", "berger1990"}, "berger1990"},
      {{"--solution", "berger1990", "--coefficients", testing::bundled_coefficients_directory("berger1978").string()},
       "berger1978"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.by_name.back());
    const e2e::ScratchDirectory named;
    const e2e::ScratchDirectory from_folder;
    std::vector<std::string> arguments = entry.by_name;
    arguments.insert(arguments.end(), {"--span", "20", "--step", "5"});
    ASSERT_EQ(testing::run_generator(with_out(arguments, named.path())).status, 0);
    ASSERT_EQ(testing::run_generator(
                  with_out({"--coefficients", testing::bundled_coefficients_directory(entry.folder).string(), "--span",
                            "20", "--step", "5"},
                           from_folder.path()))
                  .status,
              0);
    for (const char* name : {"elements-neg.dat", "precession-neg.dat", "elements-pos.dat", "precession-pos.dat"}) {
      EXPECT_EQ(e2e::read_file(named.path() / name), e2e::read_file(from_folder.path() / name)) << name;
    }
  }
}

// A copy of the program where neither the install nor the build tree puts coefficients.
TEST(TablesSolution, CoefficientsNotBesideTheProgramAreReportedWithWhereItLooked) {
  const e2e::ScratchDirectory scratch;
  const std::filesystem::path copy = scratch.path() / "Kerbonix-tables";
  std::filesystem::copy_file(testing::generator_program(), copy);
  std::filesystem::create_directory(scratch.path() / "out");
  const auto run = kerbonix::testing::run_child(
      {.program = copy, .arguments = {"--solution", "berger1990", "--out", (scratch.path() / "out").string()}});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("the berger1990 coefficients are not beside the program (looked in "),
            std::string::npos)
      << run.error_output;
  EXPECT_NE(run.error_output.find((scratch.path() / "data" / "berger1990").string()), std::string::npos)
      << run.error_output;
  EXPECT_NE(run.error_output.find("; use --coefficients DIR"), std::string::npos) << run.error_output;
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "out"));
}

TEST(TablesSolution, KeepsASetAlreadyThereUnlessForced) {
  for (const char* present : set_names) {
    SCOPED_TRACE(present);
    const e2e::ScratchDirectory folder;
    e2e::write_file(folder.path() / present, "mine\n");
    const auto arguments = with_out({"--solution", "berger1978", "--span", "2"}, folder.path());
    const auto kept = testing::run_generator(arguments);
    EXPECT_EQ(kept.status, 1);
    EXPECT_NE(kept.error_output.find(std::string(present) + ": exists already; --force replaces it"), std::string::npos)
        << kept.error_output;
    EXPECT_EQ(e2e::read_file(folder.path() / present), "mine\n");
    EXPECT_EQ(folder.entries().size(), 1u);

    std::vector<std::string> forced = arguments;
    forced.push_back("--force");
    ASSERT_EQ(testing::run_generator(forced).status, 0);
    EXPECT_EQ(folder.entries().size(), 5u);
    EXPECT_NE(e2e::read_file(folder.path() / present), "mine\n");
  }
}

// The spans of the bundled solutions: -1000 to 1000 and -5000 to 1000 thousand years.
TEST(TablesSolution, WarnsOnceOfDatesBeyondTheSolutionsSpan) {
  const struct {
    std::vector<std::string> arguments;
    const char* warning;  // "" for none
  } cases[] = {
      {{"--solution", "berger1978", "--span", "1000", "--step", "500"}, ""},
      {{"--solution", "berger1978", "--span", "1001", "--step", "1001"}, "berger1978 series"},
      {{"--solution", "berger1990", "--span-from", "-5000", "--span-to", "1000", "--step", "1000"}, ""},
      {{"--solution", "berger1990", "--span-from", "-5001", "--span-to", "0", "--step", "5001"}, "berger1990 series"},
      {{"--solution", "berger1990", "--span-from", "0", "--span-to", "1001", "--step", "1001"}, "berger1990 series"},
      {{"--coefficients", testing::bundled_coefficients_directory().string(), "--span", "2000", "--step", "2000"}, ""},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(::testing::PrintToString(entry.arguments));
    const e2e::ScratchDirectory folder;
    const auto run = testing::run_generator(with_out(entry.arguments, folder.path()));
    EXPECT_EQ(run.status, 0);
    if (*entry.warning == '\0') {
      EXPECT_EQ(run.error_output, "");
      continue;
    }
    EXPECT_EQ(run.error_output.rfind("Kerbonix-tables: warning: ", 0), 0u) << run.error_output;
    EXPECT_NE(run.error_output.find(entry.warning), std::string::npos) << run.error_output;
    EXPECT_EQ(std::count(run.error_output.begin(), run.error_output.end(), '\n'), 1) << run.error_output;
  }
}

}  // namespace
}  // namespace kerbonix::tables

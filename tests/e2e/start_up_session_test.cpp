// Start-up: the parameter file and the first element table, each failure ending the
// program with its report before the banner.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"

namespace kerbonix::e2e {
namespace {

// The first record tells a refusal by the system, such as a file it cannot find, from an error of
// the runtime library. As the tail is added here, the statement is passed without its closing
// bracket.
std::string report(bool system, const std::string& message, const std::string& statement) {
  return record(system ? "? System Error:" : "? Kerbonix Runtime Error:") + record("? " + message) +
         record("? " + statement + ",...");
}

// The two dates are in million years and the step in years, so this is a run from -2000 to 0 in
// steps of 1000. The cases that use it fail later, at the element table.
const std::string good_group =
    "&NAMSTD\n nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat'\n"
    " nomascpos = 'elements-pos.dat', nomprecpos = 'precession-pos.dat'\n"
    " datedebut = -0.002, datefin = 0., pas = 1000., so = 1365.\n/\n";

struct StartUpCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::string parameter_file;  // empty: no Kerbonix.par at all
  // Empty keeps the table that write_tables made. A table without data is therefore given as blank
  // lines, not as an empty string.
  std::string first_table;     // what elements-neg.dat holds ("-" for no such file)
  std::string console;
};

class StartUpFailure : public ::testing::TestWithParam<StartUpCase> {};

TEST_P(StartUpFailure, EndsBeforeTheBannerWithItsReport) {
  const StartUpCase& c = GetParam();
  ScratchDirectory dir;
  // A full set of tables comes first, and the case then changes just the file it is about.
  write_tables(dir.path(), 3);
  if (!c.parameter_file.empty()) write_file(dir / "Kerbonix.par", c.parameter_file);
  if (c.first_table == "-") {
    std::filesystem::remove(dir / "elements-neg.dat");
  } else if (!c.first_table.empty()) {
    write_file(dir / "elements-neg.dat", c.first_table);
  }
  // The same directory serves both programs, and both must print the same report. The console is
  // compared whole, which also proves that no banner came before it; the 6 is there for a program
  // that wrongly reaches the menu.
  for (const std::string& program : {headed_program(), bare_program()}) {
    SessionResult r = run_session(program, dir.path(), "6\n");
    EXPECT_EQ(r.console, c.console);
    EXPECT_EQ(r.status, 255);
  }
}

// The cases follow the order of start-up: opening the parameter file on unit 18, reading its
// group, opening the first table on unit 11, reading its first number. A group that is valid but
// names no table gets as far as unit 11 and fails on the blank name. A missing directory is
// reported in other words than a missing file.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFailure,
    ::testing::Values(StartUpCase{"MissingParameterFile", "", "",
                                  report(true, "The system cannot find the file specified.", "OPEN(UNIT=18")},
                      StartUpCase{"NoGroup", "just some text\n&OTHER a = 1 /\n", "",
                                  report(false, "Attempt to read past end of file", "READ(UNIT=18")},
                      StartUpCase{"MisspeltKey", "&NAMSTD\n pass = 1000.\n/\n", "",
                                  report(false, "Variable not present in current namelist", "READ(UNIT=18")},
                      StartUpCase{"LettersInANumber", "&NAMSTD\n so = 13x5\n/\n", "",
                                  report(false, "Illegal character in numeric input", "READ(UNIT=18")},
                      StartUpCase{"GroupWithoutEnd", "&NAMSTD\n so = 1365.\n", "",
                                  report(false, "Attempt to read past end of file", "READ(UNIT=18")},
                      StartUpCase{"MissingFirstTable", good_group, "-",
                                  report(true, "The system cannot find the file specified.", "OPEN(UNIT=11")},
                      StartUpCase{"EmptyFirstTable", good_group, "\n\n",
                                  report(false, "Attempt to read past end of file", "READ(UNIT=11")},
                      StartUpCase{"FirstTableNotANumber", good_group, "date e\n",
                                  report(false, "Illegal character in numeric input", "READ(UNIT=11")},
                      StartUpCase{"NoTableNames", "&NAMSTD so = 1365. /\n", "",
                                  report(false, "Bad file specification", "OPEN(UNIT=11")},
                      StartUpCase{"TableInAMissingDirectory", "&NAMSTD nomascneg = 'nowhere/e.dat' /\n", "",
                                  report(true, "The system cannot find the path specified.", "OPEN(UNIT=11")}),
    [](const auto& test_case) { return test_case.param.name; });

TEST(StartUp, GoodParameterFileLeadsToTheBanner) {
  ScratchDirectory dir;
  write_tables(dir.path(), 3);
  // Text before and after the group is passed over, so a parameter file may carry notes.
  write_file(dir / "Kerbonix.par", "Settings of the test\n\n" + good_group + "text after the group\n");
  SessionResult r = run_session(headed_program(), dir.path(), "6\n");
  EXPECT_EQ(r.console, banner_text() + menu_text() + record(" Insolation program exited."));
  EXPECT_EQ(r.status, 0);
}

TEST(StartUp, AllPositiveRunStillNeedsTheNegativeElementFile) {
  ScratchDirectory dir;
  write_tables(dir.path(), 3);
  // The group gives no name for the negative precession file, which is also removed below. The
  // negative element file must stay, because start-up opens it whatever the dates are.
  write_file(dir / "Kerbonix.par",
             "&NAMSTD nomascneg = 'elements-neg.dat' nomascpos = 'elements-pos.dat' nomprecpos = 'precession-pos.dat'\n"
             " datedebut = 0.001 datefin = 0.003 pas = 1000. so = 1365. /\n");
  std::filesystem::remove(dir / "precession-neg.dat");
  SessionResult r = run_session(headed_program(), dir.path(), "4\nout.txt\n6\n");
  EXPECT_EQ(r.status, 0);
  // The lines are counted in order: banner 7, menu 9, the run's 3 (two for the name prompt, one
  // for the dates), menu 9 and the closing line, 29 in all. An error report would change the
  // count.
  EXPECT_EQ(std::count(r.console.begin(), r.console.end(), '\n'), 7 + 9 + 3 + 9 + 1);
}

}  // namespace
}  // namespace kerbonix::e2e

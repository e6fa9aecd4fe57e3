// Whole sessions at the menu: banner, choices, help pages, quitting and the reports.
#include <gtest/gtest.h>

#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"

namespace kerbonix::e2e {
namespace {

// Both texts are whole records, line ending included, so a missing or doubled CR LF fails the
// comparison.
const std::string exited = record(" Insolation program exited.");
const std::string incorrect = record("  incorrect choice ");

// A report is three records. The ",..." is added here, so callers pass the statement without its
// closing bracket: "READ(UNIT=*" becomes "? READ(UNIT=*,...".
std::string library_report(const std::string& message, const std::string& statement) {
  return record("? Kerbonix Runtime Error:") + record("? " + message) + record("? " + statement + ",...");
}

// Both pages are one string with the RETURN prompt inside it. The answer typed there goes to
// standard input and adds nothing to the expected console.
std::string help_pages() {
  return record(" ") + record("  1,2 :") + record(" The daily insolation is computed for a given latitude") +
         record(" of the Earth, and for a given position of the Earth ") +
         record(" on its orbit. This position is sometime given by a ") +
         record(" conventional date where the origine is at the moving") +
         record(" equinox with conventional date 21 march") +
         record(" As this terminology is confusing, in the present ") +
         record(" program, the position of the Earth on its orbit is") +
         record(" given either by its true longitude (1), or by the") +
         record(" mean longitude (2), both expressed in degrees") + record(" with origine at the moving equinox") +
         record(" ") + record(" The true longitude is the true position angle of the") +
         record(" Sun-Earth direction with respect to the equinox. ") +
         record(" The mean longitude is a fictif angle which is ") +
         record(" described by the Earth at constant velocity.") +
         record(" The mean longitude is thus proportional to the time,") +
         record(" and  should be the normal choice in many cases.") + record(" ") + record(" ") +
         record("  press RETURN for MORE ") + record("  3 :") +
         record("  The monthly insolation correspond to the mean daily") +
         record(" insolation over 1/12 of a year, that is 30 degrees") +
         record(" of mean longitude, with origine at the equinox.") + record(" ") + record("  4 :") +
         record(" The mean annual insolation is computed over a full") +
         record(" revolution of the Earth around the Sun.") + record(" ") + record(" ");
}

// The parameter is the program to run, so each session below holds both programs to the same text.
class MenuSession : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // Even a session that only quits needs these files: the programs read the parameter file and
    // the first element table before the banner.
    write_tables(dir_.path(), 3);
    write_parameter_file(dir_.path(), -0.001, 0.0, 1000.0);
  }
  SessionResult run(const std::string& input) { return run_session(GetParam(), dir_.path(), input); }
  ScratchDirectory dir_;
};

TEST_P(MenuSession, QuitShowsBannerMenuAndEndsWithStatusZero) {
  SessionResult r = run("6\n");
  EXPECT_EQ(r.console, banner_text() + menu_text() + exited);
  EXPECT_EQ(r.status, 0);
}

TEST_P(MenuSession, AnswersOutsideTheMenuShowTheWholeMenuAgain) {
  // Three refused answers give four menus, while the banner comes once.
  SessionResult r = run("7\n0\n-3\n6\n");
  EXPECT_EQ(r.console, banner_text() + menu_text() + incorrect + menu_text() + incorrect + menu_text() + incorrect +
                           menu_text() + exited);
  EXPECT_EQ(r.status, 0);
}

TEST_P(MenuSession, NullAnswerAtTheFirstMenuIsAnIncorrectChoice) {
  // A comma or a slash is a null answer, which keeps the previous choice. There is no choice yet,
  // so both are refused.
  SessionResult r = run(",\n/\n6\n");
  EXPECT_EQ(r.console, banner_text() + menu_text() + incorrect + menu_text() + incorrect + menu_text() + exited);
}

TEST_P(MenuSession, NullAnswerRepeatsThePreviousChoice) {
  // The 5 shows the help and the blank line ends its pause; the comma then repeats 5, and q ends
  // the second pause. Leaving out either pause line would shift the later answers.
  SessionResult r = run("5\n\n,\nq\n6\n");
  EXPECT_EQ(r.console, banner_text() + menu_text() + help_pages() + menu_text() + help_pages() + menu_text() + exited);
}

TEST_P(MenuSession, HelpPagesPauseOnceAndTextAtThePauseDoesNotQuit) {
  // The first 6 is used up by the pause, so a second one is needed to quit.
  SessionResult r = run("5\n6\n6\n");
  EXPECT_EQ(r.console, banner_text() + menu_text() + help_pages() + menu_text() + exited);
  EXPECT_EQ(r.status, 0);
}

TEST_P(MenuSession, TextAtTheMenuEndsWithTheLibraryReport) {
  SessionResult r = run("abc\n6\n");
  EXPECT_EQ(r.console,
            banner_text() + menu_text() + library_report("Illegal character in numeric input", "READ(UNIT=*"));
  EXPECT_EQ(r.status, 255);
}

TEST_P(MenuSession, EndOfInputAtTheMenuIsReportedNotAwaited) {
  // The input 7 brings a second menu before the input runs out, so only the end of the console is
  // compared.
  for (const std::string input : {"", "7\n", "   \n\n"}) {
    SessionResult r = run(input);
    EXPECT_TRUE(r.console.ends_with(menu_text() + library_report("Attempt to read past end of file", "READ(UNIT=*")))
        << input;
    EXPECT_EQ(r.status, 255);
  }
}

TEST_P(MenuSession, EndOfInputAtTheHelpPauseCountsAsEnter) {
  // The 5 has no line end and still counts as an answer. The pause then meets the end of input and
  // lets the session go on, but the next read at the menu ends it.
  SessionResult r = run("5");
  EXPECT_EQ(r.console, banner_text() + menu_text() + help_pages() + menu_text() +
                           library_report("Attempt to read past end of file", "READ(UNIT=*"));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, MenuSession, ::testing::Values(headed_program(), bare_program()));

}  // namespace
}  // namespace kerbonix::e2e

// data/berger1990 against the authors' BER90.IN: the committed files read back with
// the project's reader hold every term of the file, and the converter run on the file
// writes them again byte for byte. The expected rows are those of BER90.IN's lines 2,
// 81, 162, 6481, 6482, 8987-8988 and 16041.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "series/series_coefficients.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/tools/coefficients/converter_run.h"

namespace kerbonix {
namespace {

// Ties the committed coefficient files to their source from two sides. One test reads them through
// read_series_coefficients and compares the sizes, the end rows and the constants with numbers
// written here; another runs the converter into a scratch directory and compares the bytes. The
// last two run the converter on input it must refuse and check that its directory is left as it
// was.
const std::filesystem::path committed = std::filesystem::path(KERBONIX_DATA_DIRECTORY) / "berger1990";

// Exact equality holds because a literal and the same decimal in the file both convert to the
// nearest double.
void expect_term(const SeriesTerm& term, double amplitude, double rate, double phase) {
  EXPECT_EQ(term.amplitude, amplitude);
  EXPECT_EQ(term.rate, rate);
  EXPECT_EQ(term.phase, phase);
}

TEST(Berger1990Coefficients, HoldEveryTermOfTheFile) {
  const SeriesCoefficients coefficients = read_series_coefficients(committed);
  // The sizes are asserted first, since front, back and the index 2505 below rely on them.
  ASSERT_EQ(coefficients.eccentricity.size(), 80u);
  ASSERT_EQ(coefficients.obliquity.size(), 6320u);
  ASSERT_EQ(coefficients.precession.size(), 9559u);
  expect_term(coefficients.eccentricity.front(), 0.0189700100, 4.2489760000, 30.5540070000);
  expect_term(coefficients.eccentricity.back(), 0.0001393100, 18.9144770000, 308.8725880000);
  expect_term(coefficients.obliquity.front(), -1969.0040440, 31.540678, 247.1381);
  expect_term(coefficients.obliquity.back(), -0.0000458, 99.397412, 51.1299);
  expect_term(coefficients.precession.front(), 5911.4060254, 31.540678, 247.1381);
  expect_term(coefficients.precession[2505], 0.9142182, 75.923803, 96.674);  // the row broken in two
  expect_term(coefficients.precession.back(), 0.0000942, 19.091901, 45.7125);
  EXPECT_EQ(coefficients.obliquity_constant, 23.33340950);
  EXPECT_EQ(coefficients.precession_rate, 50.41726176);
  EXPECT_EQ(coefficients.precession_constant, 1.60075265);
  const std::string constants = testing::read_file(committed / "constants.csv");
  // Searching the raw text also checks the trailing zero of 50.39081110, which a comparison of
  // doubles would miss. The newline and the commas keep the match to whole fields.
  EXPECT_NE(constants.find("\nfirst_precession_rate,50.39081110,arcsec/yr,"), std::string::npos);
}

TEST(Berger1990Coefficients, AreWhatTheConverterWritesFromTheFile) {
  // The source file may be absent where the tests run; the comparison is then skipped, not failed.
  if (!std::filesystem::exists(KERBONIX_BER90_FILE)) GTEST_SKIP() << KERBONIX_BER90_FILE << " is not there";
  const testing::ScratchDirectory output;
  const auto run = testing::run_converter({KERBONIX_BER90_FILE, output.path().string()});
  ASSERT_EQ(run.status, 0) << run.error_output;
  EXPECT_EQ(output.entries(),
            (std::vector<std::string>{"constants.csv", "eccentricity.csv", "obliquity.csv", "precession.csv"}));
  for (const std::string& name : output.entries()) {
    SCOPED_TRACE(name);
    const std::string written = testing::read_file(output / name);
    // Two empty texts would compare equal below, so an empty output has to fail by itself.
    EXPECT_FALSE(written.empty());
    // Comparing inside EXPECT_TRUE keeps a failure to one short message, where EXPECT_EQ would
    // print the contents of files with thousands of rows.
    EXPECT_TRUE(written == testing::read_file(committed / name)) << "differs from the committed file";
  }
}

TEST(Berger1990Coefficients, ConverterRefusesAFileOfAnotherLayout) {
  const testing::ScratchDirectory scratch;
  const auto source = scratch.write("other.txt", "1 2 3\n");
  const auto run = testing::run_converter({source.string(), scratch.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.error_output,
            "Kerbonix-coefficients: " + source.string() + ", line 1: expected the 8 numbers of the first line\n");
  // Source and output share this directory, so the single entry shows that a refused run leaves no
  // file behind.
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"other.txt"});
}

// The source, under a name the converter writes, converted into its own directory.
TEST(Berger1990Coefficients, ConverterNeverReplacesItsSource) {
  const testing::ScratchDirectory scratch;
  const auto source = scratch.write("obliquity.csv", "1 2 3\n");
  // The content "1 2 3" would be refused for its layout too, so the message expected below shows
  // that the clash of names is found before the text is judged.
  const auto run = testing::run_converter({source.string(), scratch.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.error_output, "Kerbonix-coefficients: " + source.string() + ": is read by this run and would be " +
                                  "replaced by it (" + source.string() + "); name another directory to write into\n");
  EXPECT_EQ(scratch.entries(), std::vector<std::string>{"obliquity.csv"});
  EXPECT_EQ(testing::read_file(source), "1 2 3\n");
}

}  // namespace
}  // namespace kerbonix

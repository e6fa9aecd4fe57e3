// Reading output files: the layout and run description from the header, the
// samples of the data lines, gaps, too-wide fields and what is rejected.
#include "plot/menu_output_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"
#include "tests/tools/plot/plot_test_support.h"
#include "plot/fixed_field.h"
#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

using testing::column_heading;
using testing::crlf_lines;

// One field as text and what it must be read as. The number counts only for FieldKind::number; the
// other kinds carry 0.0 as a filler that is not compared.
struct FieldCase {
  const char* field;
  FieldKind kind;
  double number;
};

// Covers both widths used in data lines: 10 characters for a date and 20 for a value. Asterisks
// filling the whole field mean a number too wide for it, which is a kind of its own and not a
// parse failure.
const FieldCase field_cases[] = {
    {"       65.", FieldKind::number, 65.0},
    {"     -1000.", FieldKind::number, -1000.0},
    {"        0.", FieldKind::number, 0.0},
    {"              479.38", FieldKind::number, 479.38},
    {"               -0.25", FieldKind::number, -0.25},
    {"                 NaN", FieldKind::not_finite, 0.0},
    {"           -Infinity", FieldKind::not_finite, 0.0},
    {"**********", FieldKind::too_wide, 0.0},
    {"********************", FieldKind::too_wide, 0.0},
};

TEST(FixedField, ReadsNumbersWordsAndAsterisks) {
  for (const FieldCase& c : field_cases) {
    const std::optional<FieldValue> value = parse_fixed_field(c.field);
    // Stops the test on an empty result, because the lines below dereference the optional.
    ASSERT_TRUE(value) << c.field;
    EXPECT_EQ(value->kind, c.kind) << c.field;
    if (c.kind == FieldKind::number) {
      EXPECT_DOUBLE_EQ(value->number, c.number) << c.field;
    }
  }
}

TEST(FixedField, RejectsOtherText) {
  // Refusal is an empty optional, not an exception. Blank fields, exponents, doubled signs, a lone
  // point and asterisks mixed with digits are all refused, although some of them resemble valid
  // fields.
  for (const char* field : {"", "          ", "   12.5x", "  65 . ", "   1e5", "  --3.", "   .", "  **3.", " Year"}) {
    EXPECT_FALSE(parse_fixed_field(field)) << '"' << field << '"';
  }
}

// The lines above the data and the description that must be built from them.
struct HeaderCase {
  std::vector<std::string> header;
  const char* description;
};

TEST(MenuOutputFile, DescribesTheRunOfEachHeadedKind) {
  // The heading decides how the second number is named, and the sign of the latitude becomes N or
  // S. Latitude 0 gets no letter, and minus zero must read the same. A column heading alone,
  // without a number line, stands for the global annual mean.
  const HeaderCase cases[] = {
      {testing::true_longitude_header(), "65° N, true longitude 90°"},
      {{testing::mean_longitude_heading, testing::number_line(-65, 180), column_heading}, "65° S, mean longitude 180°"},
      {{testing::month_heading, testing::number_line(65, 7), column_heading}, "65° N, month 7"},
      {{testing::month_heading, testing::number_line(0, 3), column_heading}, "0°, month 3"},
      {{testing::month_heading, testing::number_line(-0.0, 3), column_heading}, "0°, month 3"},
      {{column_heading}, "Global annual mean"},
  };
  for (const HeaderCase& c : cases) {
    std::vector<std::string> lines = c.header;
    // One ordinary data line follows each header, so the case also shows that the samples start
    // right after the column heading.
    lines.push_back(testing::data_line(-1000, 479.38));
    const MenuOutputFile file = parse_menu_output_file(crlf_lines(lines));
    EXPECT_EQ(file.layout, Layout::headed) << c.description;
    EXPECT_EQ(file.description, c.description);
    ASSERT_EQ(file.samples.size(), 1u) << c.description;
    EXPECT_DOUBLE_EQ(file.samples[0].x, -1000.0);
    EXPECT_DOUBLE_EQ(file.samples[0].y, 479.38);
  }
}

TEST(MenuOutputFile, AcceptsAHeaderReencodedToUtf8AndLinesWithoutCr) {
  // Here the degree sign takes two bytes, so the heading is longer in bytes than in characters,
  // and the lines end in a bare line feed. Both must still be recognised.
  const MenuOutputFile file = parse_menu_output_file(" Latitude(\xC2\xB0)       Month\n" + testing::number_line(65, 7) +
                                                     "\n" + column_heading + "\n");
  EXPECT_EQ(file.description, "65° N, month 7");
  // Parsing accepts a header without data and returns no samples. Refusing such a file is left to
  // read_menu_output_file, as the last test checks.
  EXPECT_TRUE(file.samples.empty());
}

TEST(MenuOutputFile, ReadsDatesValuesGapsAndTooWideFields) {
  std::vector<std::string> lines = testing::true_longitude_header();
  // Blank, the date field of 10 and the value field of 20 characters.
  lines.insert(lines.end(), {"     -1000.              479.38", "         0.              480.00",
                             "         1.                 NaN", "         2.********************",
                             " **********              481.50", "         3.              482.25"});
  const MenuOutputFile file = parse_menu_output_file(crlf_lines(lines));
  // Counts one too-wide value (date 2) and one too-wide date. Both lines are left out of the
  // samples, the second although its value 481.50 is readable, since it has no x to stand at.
  EXPECT_EQ(file.too_wide_count, 2u);
  ASSERT_EQ(file.samples.size(), 4u);
  EXPECT_DOUBLE_EQ(file.samples[1].x, 0.0);
  EXPECT_DOUBLE_EQ(file.samples[2].x, 1.0);
  // A NaN keeps its sample, with a NaN as y, so the gap stays at its date. This is why four of the
  // six lines remain.
  EXPECT_TRUE(std::isnan(file.samples[2].y));
  EXPECT_DOUBLE_EQ(file.samples[3].x, 3.0);
  EXPECT_DOUBLE_EQ(file.samples[3].y, 482.25);
}

TEST(MenuOutputFile, NumbersBareLinesFromOne) {
  // Bare lines have no dates, so x is the line's number, counted from 1.
  const MenuOutputFile file = parse_menu_output_file(
      crlf_lines({"              479.38", "                 NaN", "********************", "              401.07"}));
  EXPECT_EQ(file.layout, Layout::bare);
  EXPECT_TRUE(file.description.empty());
  EXPECT_EQ(file.too_wide_count, 1u);
  ASSERT_EQ(file.samples.size(), 3u);
  EXPECT_DOUBLE_EQ(file.samples[0].x, 1.0);
  EXPECT_TRUE(std::isnan(file.samples[1].y));
  // The too-wide third line gives no sample but still uses up its number, so the next value stands
  // at 4 and not at 3.
  EXPECT_DOUBLE_EQ(file.samples[2].x, 4.0);
  EXPECT_DOUBLE_EQ(file.samples[2].y, 401.07);
}

struct RejectedCase {
  const char* what;
  std::string bytes;
  const char* line_named;
};

TEST(MenuOutputFile, RejectsWhatTheProgramsDoNotWrite) {
  const RejectedCase cases[] = {
      {"plain text", "hello world\r\n", "line 1 "},
      {"a value with a trailing blank", "              479.38 \r\n", "line 1 "},
      {"a bare file with a headed line", crlf_lines({testing::bare_line(1), testing::data_line(0, 1)}), "line 2 "},
      {"a header without its number line", crlf_lines({testing::month_heading, column_heading}), "line 2 "},
      {"a number line with text in the gap",
       crlf_lines({testing::month_heading, testing::number_line(65, 7).replace(12, 1, "x"), column_heading}),
       "line 2 "},
      {"a header without its column heading", crlf_lines({testing::month_heading, testing::number_line(65, 7)}),
       "line 3 "},
      {"a bare line in a headed file", crlf_lines({column_heading, testing::bare_line(1)}), "line 2 "},
      {"a data line with a bad date", crlf_lines({column_heading, "      abc.              479.38"}), "line 2 "},
  };
  for (const RejectedCase& c : cases) {
    try {
      parse_menu_output_file(c.bytes);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const PlotError& error) {
      const std::string message = error.what();
      // Both parts are searched for separately, which leaves the rest of the wording free.
      EXPECT_NE(message.find("not an output file"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.line_named), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST(MenuOutputFile, ReadingNamesTheFileInEveryFailure) {
  const kerbonix::testing::ScratchDirectory directory;
  // Runs one read that must fail, and checks that the message starts with the path and contains
  // the reason.
  const auto expect_failure = [](const std::filesystem::path& path, const std::string& reason) {
    try {
      read_menu_output_file(path);
      ADD_FAILURE() << path << " was read";
    } catch (const PlotError& error) {
      const std::string message = error.what();
      // With 0 as its start position, rfind can match only at the very beginning, so this tests
      // for a prefix.
      EXPECT_EQ(message.rfind(path.string() + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
  };
  expect_failure(directory / "missing.txt", "No such file or directory");
  expect_failure(directory.write("notes.txt", "some notes\n"), "not an output file");
  expect_failure(directory.write("empty.txt", ""), "no value to plot");
  expect_failure(directory.write("header-only.txt", crlf_lines(testing::true_longitude_header())), "no value to plot");
  // The file parses, but a NaN and a too-wide field leave nothing to draw, so it is refused like
  // an empty one.
  expect_failure(directory.write("all-nan.txt", crlf_lines({"                 NaN", "********************"})),
                 "no value to plot");
}

}  // namespace
}  // namespace kerbonix::plot

// Faulty command lines, coefficient files and output directories: each ends the
// generator with a non-zero status and a message, and leaves no table behind.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/scratch_directory.h"
#include "tests/support/unwritten_answers.h"
#include "tests/tools/table_test_support.h"
#include "tables/command_line.h"

namespace kerbonix::tables {
namespace {

using testing::PrintTo;

// Checks which command lines, coefficient files and output directories are accepted, and what is
// said about the others. Some tests call parse_command_line and look at which alternative its
// variant holds: options for the generator, options for the import, a request for information or a
// usage error. Others run the built program and check its status, where 2 stands for a faulty
// command line and 1 for files or directories that fail. Arrays of cases feed the parameterized
// suites, so a new case is usually one more entry in an array. Where a run is refused, the output
// directory is searched for tables left behind.
constexpr const char* table_names[] = {"elements-neg.dat", "precession-neg.dat", "elements-pos.dat",
                                       "precession-pos.dat"};

void expect_directory_empty_of_tables(const std::filesystem::path& directory) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    // The text is looked for anywhere in the name and not just as its extension, so a temporary
    // file named after a table counts as well.
    EXPECT_EQ(name.find(".dat"), std::string::npos) << "left behind: " << name;
  }
}

// expected_message is a part of the error output and is searched for there, so the program's name
// before it and the pointer to --help after it need not be repeated in each case.
struct BadCommandLine {
  const char* name;
  std::vector<std::string> extra_arguments;  // after valid --coefficients and --out
  const char* expected_message;
};

// Several number cases fail for different reasons. "1kyr" starts with a valid number, so the whole
// word has to be used up, and "inf" and "nan" are accepted by common readers such as strtod, so
// they need a refusal of their own. The limit on dates holds for one side too: from -2e6 at a step
// of 1 there are 2000001 past dates.
const BadCommandLine bad_command_lines[] = {
    {"UnknownOption", {"--verbose"}, "The following argument was not expected: --verbose"},
    {"MissingValue", {"--span"}, "--span: 1 required KYR missing"},
    {"WordForStep", {"--step", "one"}, "option --step needs a number, not \"one\""},
    {"UnitAfterNumber", {"--step", "1kyr"}, "option --step needs a number, not \"1kyr\""},
    {"EmptySpan", {"--span", ""}, "option --span needs a number, not \"\""},
    {"InfiniteSpan", {"--span", "inf"}, "option --span needs a number, not \"inf\""},
    {"NanStep", {"--step", "nan"}, "option --step needs a number, not \"nan\""},
    {"ZeroStep", {"--step", "0"}, "--step must be greater than 0"},
    {"NegativeStep", {"--step", "-1"}, "--step must be greater than 0"},
    {"NegativeSpan", {"--span", "-1"}, "--span must not be negative"},
    {"TooManyDates", {"--span", "1e9"}, "more than 1000000 dates"},
    {"TooManyPastDates", {"--span-from", "-2e6", "--step", "1"}, "more than 1000000 dates"},
    {"SpanAndItsSide", {"--span", "5", "--span-from", "-5"}, "option --span and option --span-from exclude each other"},
    {"SpanFromAfterZero", {"--span-from", "1"}, "--span-from must be at or before 0"},
    {"SpanToBeforeZero", {"--span-to", "-1"}, "--span-to must be at or after 0"},
    {"WordForSpanFrom", {"--span-from", "past"}, "option --span-from needs a number, not \"past\""},
    {"UnknownSolution",
     {"--solution", "berger2000"},
     "--solution: \"berger2000\" is not a bundled solution; choose berger1978 or berger1990"},
    {"NoSolarConstant", {"--solar-constant", "-1"}, "--solar-constant must be greater than 0"},
};

class TablesBadOptions : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(TablesBadOptions, AreRefusedWithAMessage) {
  const kerbonix::testing::ScratchDirectory output;
  std::vector<std::string> arguments = {"--coefficients", testing::bundled_coefficients_directory().string(), "--out",
                                        output.path().string()};
  // The options before these are valid, so the refusal can only come from the arguments of the
  // case.
  arguments.insert(arguments.end(), GetParam().extra_arguments.begin(), GetParam().extra_arguments.end());
  const auto run = testing::run_generator(arguments);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.error_output.find(GetParam().expected_message), std::string::npos) << run.error_output;
  expect_directory_empty_of_tables(output.path());
}

// GoogleTest needs the names of the cases to be unique within a suite and made of letters, digits
// and underscores, so names added to the array above must keep to that.
INSTANTIATE_TEST_SUITE_P(CommandLines, TablesBadOptions, ::testing::ValuesIn(bad_command_lines), testing::NamedCase{});

TEST(TablesRequiredOptions, AreReportedWhenMissing) {
  const kerbonix::testing::ScratchDirectory output;
  const auto without_out =
      testing::run_generator({"--coefficients", testing::bundled_coefficients_directory().string()});
  EXPECT_NE(without_out.status, 0);
  EXPECT_NE(without_out.error_output.find("option --out is required"), std::string::npos);
  // Either of two options can supply the series, so the message for a command line with neither
  // has to offer both.
  const auto without_coefficients = testing::run_generator({"--out", output.path().string()});
  EXPECT_NE(without_coefficients.status, 0);
  EXPECT_NE(without_coefficients.error_output.find(
                "option --solution (berger1978 or berger1990) or --coefficients DIR is required"),
            std::string::npos)
      << without_coefficients.error_output;
}

TEST(TablesCommandLine, TakesTheGridAndDirectories) {
  const auto parsed =
      parse_command_line({"--out", "o", "--step", "2.5", "--coefficients", "c", "--span", "100", "--force"});
  // get_if gives a null pointer when the variant holds something else, such as a usage error, so
  // the assertion has to come before the fields are read. The pointer leads into parsed, which
  // therefore needs to be a named variable.
  const auto* options = std::get_if<GeneratorOptions>(&parsed);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->coefficients_directory, "c");
  EXPECT_EQ(options->output_directory, "o");
  // One --span sets both sides: 100 becomes -100 for the past and 100 for the future.
  EXPECT_EQ(options->span.from_kyr, -100.0);
  EXPECT_EQ(options->span.to_kyr, 100.0);
  EXPECT_EQ(options->span.step_kyr, 2.5);
  EXPECT_TRUE(options->force);
}

TEST(TablesCommandLine, DefaultsToAMillionYearsInStepsOfOneThousand) {
  const auto parsed = parse_command_line({"--coefficients", "c", "--out", "o"});
  const auto* options = std::get_if<GeneratorOptions>(&parsed);
  ASSERT_NE(options, nullptr);
  // With the step of 1 these ends give 1001 dates on either side.
  EXPECT_EQ(options->span.from_kyr, -1000.0);
  EXPECT_EQ(options->span.to_kyr, 1000.0);
  EXPECT_EQ(options->span.step_kyr, 1.0);
  EXPECT_FALSE(options->force);
}

// Every refusal is one line that ends by pointing to --help, with the usage status;
// an option given twice is refused, not taken at its last value.
TEST(TablesCommandLine, RefusalsAreOneLineEndingInTheHelpAndRepeatsAreRefused) {
  const kerbonix::testing::ScratchDirectory output;
  const std::string coefficients = testing::bundled_coefficients_directory().string();
  // The first three lines repeat an option: once with another value, once with the same value, and
  // once as a flag without a value. The others have an unknown option, no --out, and a value out
  // of range, so that refusals of several kinds are held to the same form.
  const std::vector<std::string> command_lines[] = {
      {"--coefficients", coefficients, "--out", output.path().string(), "--step", "1", "--step", "2"},
      {"--coefficients", coefficients, "--out", output.path().string(), "--out", output.path().string()},
      {"--import", "in.txt", "--columns", "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad", "--out",
       output.path().string(), "--force", "--force"},
      {"--coefficients", coefficients, "--out", output.path().string(), "--bogus"},
      {"--coefficients", coefficients},
      {"--coefficients", coefficients, "--out", output.path().string(), "--step", "0"},
  };
  for (const auto& arguments : command_lines) {
    SCOPED_TRACE(arguments.back());
    const auto run = testing::run_generator(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.error_output.starts_with("Kerbonix-tables: ")) << run.error_output;
    EXPECT_TRUE(run.error_output.ends_with("; see Kerbonix-tables --help\n")) << run.error_output;
    // The first line end is also the last character, so the message is exactly one line.
    EXPECT_EQ(run.error_output.find('\n'), run.error_output.size() - 1) << run.error_output;
    // The refusal goes to the error output alone, so a command that reads the standard output gets
    // nothing.
    EXPECT_EQ(run.output, "");
  }
  expect_directory_empty_of_tables(output.path());
}

// Control bytes and bytes that are no UTF-8 are escaped, so that a message is one line.
TEST(TablesCommandLine, MessagesQuoteWhatWasGivenOnOneLine) {
  const kerbonix::testing::ScratchDirectory output;
  // The file name holds a real line end and the byte 0xFF, which cannot occur in UTF-8. The point
  // after it also ends the hexadecimal escape in this literal.
  const auto run = testing::run_generator({"--import", "new\nline\xff.txt", "--columns",
                                           "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad", "--out",
                                           output.path().string()});
  // The command line itself is in order and it is the file that fails, so the status is 1 and not
  // the usage status 2.
  EXPECT_EQ(run.status, 1);
  // The doubled backslashes stand for single ones in the output: the line end is shown as a
  // backslash and n, the stray byte as a backslash and xFF.
  EXPECT_EQ(run.error_output, "Kerbonix-tables: new\\nline\\xFF.txt: cannot be read: No such file or directory\n");
}

TEST(TablesCommandLine, HelpAndVersionThatCannotBeWrittenFail) {
  kerbonix::testing::expect_unwritten_answers_fail(testing::generator_program(), "Kerbonix-tables");
}

// Here the parsed options are compared field by field, so a case states all the values it expects,
// the defaults included.
struct GeneratorLine {
  const char* name;
  std::vector<std::string> arguments;  // after --out o
  const char* solution;                // "" for none
  const char* coefficients;            // "" for none
  TableSpan span;
  double solar_constant;
  bool force;
};

// The cases show how options combine. --solution may stand alone or beside --coefficients, and
// giving one side of the span leaves the other at its default: --span-from -5000 alone runs to
// 1000. Without --solar-constant the value is 1365.
const GeneratorLine generator_lines[] = {
    {"Solution", {"--solution", "berger1990"}, "berger1990", "", {-1000.0, 1000.0, 1.0}, 1365.0, false},
    {"SolutionFromItsCoefficients",
     {"--solution", "berger1978", "--coefficients", "c"},
     "berger1978",
     "c",
     {-1000.0, 1000.0, 1.0},
     1365.0,
     false},
    {"FiveMillionYears",
     {"--solution", "berger1990", "--span-from", "-5000", "--span-to", "0", "--step", "1"},
     "berger1990",
     "",
     {-5000.0, 0.0, 1.0},
     1365.0,
     false},
    {"OneSideGivenTheOtherDefault",
     {"--coefficients", "c", "--span-from", "-5000"},
     "",
     "c",
     {-5000.0, 1000.0, 1.0},
     1365.0,
     false},
    {"SpanZero", {"--coefficients", "c", "--span", "0"}, "", "c", {0.0, 0.0, 1.0}, 1365.0, false},
    {"SolarConstantAndForce",
     {"--coefficients", "c", "--solar-constant", "1361", "--force"},
     "",
     "c",
     {-1000.0, 1000.0, 1.0},
     1361.0,
     true},
};

class TablesGeneratorLines : public ::testing::TestWithParam<GeneratorLine> {};

TEST_P(TablesGeneratorLines, GiveTheSeriesSpanAndParameterFile) {
  const GeneratorLine& line = GetParam();
  std::vector<std::string> arguments = {"--out", "o"};
  arguments.insert(arguments.end(), line.arguments.begin(), line.arguments.end());
  const auto parsed = parse_command_line(arguments);
  const auto* options = std::get_if<GeneratorOptions>(&parsed);
  ASSERT_NE(options, nullptr);
  // Solution and coefficients directory are both optional in the result; a missing one is turned
  // into "" here, which is how the cases write "none".
  EXPECT_EQ(options->solution ? options->solution->name : "", line.solution);
  EXPECT_EQ(options->coefficients_directory.value_or(""), line.coefficients);
  EXPECT_EQ(options->output_directory, "o");
  EXPECT_EQ(options->span.from_kyr, line.span.from_kyr);
  EXPECT_EQ(options->span.to_kyr, line.span.to_kyr);
  EXPECT_EQ(options->span.step_kyr, line.span.step_kyr);
  EXPECT_EQ(options->solar_constant, line.solar_constant);
  EXPECT_EQ(options->force, line.force);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, TablesGeneratorLines, ::testing::ValuesIn(generator_lines),
                         testing::NamedCase{});

TEST(TablesCommandLine, HelpNeedsNoOtherOption) {
  // Without --help an empty command line would lack --out and a source for the series, so the
  // request has to be recognized before required options are checked for.
  EXPECT_TRUE(std::holds_alternative<InformationRequest>(parse_command_line({"--help"})));
  const auto run = testing::run_generator({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.error_output.empty());
}

TEST(TablesCommandLine, VersionIsTheProjectVersion) {
  // --out is given but no source for the series, and the request still wins over that missing
  // option.
  EXPECT_TRUE(std::holds_alternative<InformationRequest>(parse_command_line({"--out", "o", "--version"})));
  const auto run = testing::run_generator({"--version"});
  EXPECT_EQ(run.status, 0);
  // The literals are joined when compiled, so KERBONIX_VERSION has to be defined as a quoted
  // string.
  EXPECT_EQ(run.output, "Kerbonix-tables " KERBONIX_VERSION "\n");
  EXPECT_TRUE(run.error_output.empty());
}

TEST(TablesCommandLine, HelpNamesTheFormsOfTheColumns) {
  const std::string help = testing::run_generator({"--help"}).output;
  // These are pieces of the help and not its whole text, so other wording can change freely. Each
  // piece has to stay on one line with single blanks, though: a line break inside "--import FILE
  // --columns COLUMNS" would fail the search.
  for (const char* form : {"--solution NAME", "berger1978 or berger1990", "--span-to KYR",
                           "--import FILE --columns COLUMNS", "time=N:UNIT", "yr, kyr or Myr", ":past-positive",
                           "obliquity=N:deg|:rad", ":earth|:sun", "--span-from", "--solar-constant", "--force"}) {
    EXPECT_NE(help.find(form), std::string::npos) << form;
  }
}

// Obliquity is in radians and perihelion in degrees, so a parser that mixed up the two units would
// be caught by the check of perihelion_unit below.
constexpr const char* some_columns = "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:deg";

TEST(TablesCommandLine, TakesTheImportOptions) {
  const auto parsed = parse_command_line({"--import", "in.txt", "--columns", some_columns, "--out", "o", "--span-from",
                                          "-5000", "--span-to", "0", "--solar-constant", "1361", "--force"});
  const auto* options = std::get_if<ImportOptions>(&parsed);
  ASSERT_NE(options, nullptr);
  EXPECT_EQ(options->input_file, "in.txt");
  EXPECT_EQ(options->output_directory, "o");
  EXPECT_EQ(options->columns.perihelion_unit, AngleUnit::degrees);
  EXPECT_EQ(options->span_from_kyr, -5000.0);
  EXPECT_EQ(options->span_to_kyr, 0.0);
  EXPECT_EQ(options->solar_constant, 1361.0);
  EXPECT_TRUE(options->force);

  const auto plain = parse_command_line({"--import", "in.txt", "--columns", some_columns, "--out", "o"});
  const auto* defaults = std::get_if<ImportOptions>(&plain);
  ASSERT_NE(defaults, nullptr);
  // An import without span options has no bounds at all, unlike the generator, whose span defaults
  // to -1000 and 1000.
  EXPECT_FALSE(defaults->span_from_kyr);
  EXPECT_FALSE(defaults->span_to_kyr);
  EXPECT_EQ(defaults->solar_constant, 1365.0);
  EXPECT_FALSE(defaults->force);
}

// arguments is the complete command line here, with nothing put before it, so that a case can also
// leave out --out or --columns.
struct BadImportLine {
  const char* name;
  std::vector<std::string> arguments;
  const char* message;
};

// Options are checked in both directions: those of the generator are refused with --import, and
// --columns is refused without it. SpanTurned expects the message about the order of the two ends,
// where the generator would say that --span-to must be at or after 0.
const BadImportLine bad_import_lines[] = {
    {"NoColumns", {"--import", "f", "--out", "o"}, "option --columns is required"},
    {"NoOut", {"--import", "f", "--columns", some_columns}, "option --out is required"},
    {"StepWithImport",
     {"--import", "f", "--columns", some_columns, "--out", "o", "--step", "1"},
     "option --step is not used with --import"},
    {"ColumnsWithoutImport",
     {"--coefficients", "c", "--out", "o", "--columns", some_columns},
     "option --columns needs --import"},
    {"SolutionWithImport",
     {"--import", "f", "--columns", some_columns, "--out", "o", "--solution", "berger1990"},
     "option --solution is not used with --import"},
    {"BadSpec", {"--import", "f", "--columns", "time=1", "--out", "o"}, "--columns: time needs its unit"},
    {"SpanTurned",
     {"--import", "f", "--columns", some_columns, "--out", "o", "--span-from", "0", "--span-to", "-1"},
     "--span-from must not be after --span-to"},
    {"SpanWord",
     {"--import", "f", "--columns", some_columns, "--out", "o", "--span-to", "now"},
     "option --span-to needs a number, not \"now\""},
    {"NoSolarConstant",
     {"--import", "f", "--columns", some_columns, "--out", "o", "--solar-constant", "0"},
     "--solar-constant must be greater than 0"},
};

class TablesBadImportOptions : public ::testing::TestWithParam<BadImportLine> {};

TEST_P(TablesBadImportOptions, AreRefusedWithAMessage) {
  // Only the parser runs, so the file f and the directory o do not have to exist.
  const auto parsed = parse_command_line(GetParam().arguments);
  const auto* error = std::get_if<UsageError>(&parsed);
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->message.find(GetParam().message), std::string::npos) << error->message;
}

INSTANTIATE_TEST_SUITE_P(CommandLines, TablesBadImportOptions, ::testing::ValuesIn(bad_import_lines),
                         testing::NamedCase{});

// A plain test can share the name of the suite above, because GoogleTest registers the
// parameterized tests under the prefix CommandLines/.
TEST(TablesBadImportOptions, EndTheProgramWithTheUsageStatus) {
  const kerbonix::testing::ScratchDirectory output;
  const auto run = testing::run_generator({"--import", "f", "--columns", "time=1", "--out", output.path().string()});
  EXPECT_EQ(run.status, 2);
  // rfind with position 0 can match only at the start, so the message has to begin with this text.
  EXPECT_EQ(run.error_output.rfind("Kerbonix-tables: --columns: time needs its unit", 0), 0u) << run.error_output;
  EXPECT_TRUE(output.entries().empty());
}

// An empty text means that the file is missing, so a file that exists but has no content cannot be
// described by a case.
struct Damage {
  const char* name;
  const char* file_name;
  std::string text;  // the new content, or "" to remove the file
  const char* expected_message;
};

const Damage damages[] = {
    {"MissingFile", "obliquity.csv", "", "obliquity.csv: cannot be opened: No such file or directory"},
    {"NoHeader", "precession.csv", "# comment\n", "precession.csv: has no header line"},
    {"WrongHeader", "eccentricity.csv", "# c\ni,amplitude_arcsec,rate_arcsec_per_yr,phase_deg\n1,2,3,4\n",
     "eccentricity.csv, line 2: header should be"},
    {"NoTerms", "eccentricity.csv", "# c\nj,amplitude,rate_arcsec_per_yr,phase_deg\n",
     "eccentricity.csv: holds no terms"},
    {"NotANumber", "eccentricity.csv", "# c\nj,amplitude,rate_arcsec_per_yr,phase_deg\n1,0.01,4.2,28.6\n2,0.01,x,193\n",
     "eccentricity.csv, line 4: \"x\" is not a number"},
    {"ShortRow", "obliquity.csv", "# c\ni,amplitude_arcsec,rate_arcsec_per_yr,phase_deg\n1,-2462.2,31.6\n",
     "obliquity.csv, line 3: expected 4 comma-separated fields"},
    {"MissingConstant", "constants.csv", "# c\nname,value,unit,description\nobliquity_constant,23.320556,deg,eps\n",
     "constants.csv: lacks the constant precession_rate"},
    {"WrongUnit", "constants.csv",
     "# c\nname,value,unit,description\nobliquity_constant,23.320556,rad,e\nprecession_rate,50.439273,arcsec/yr,"
     "p\nprecession_constant,3.392506,deg,z\n",
     "constants.csv, line 3: obliquity_constant should be in deg"},
};

// A copy of the bundled coefficients with one file replaced or removed.
class TablesDamagedCoefficients : public ::testing::TestWithParam<Damage> {};

TEST_P(TablesDamagedCoefficients, AreReportedWithFileAndLine) {
  const Damage& fault = GetParam();
  const kerbonix::testing::ScratchDirectory coefficients;
  const kerbonix::testing::ScratchDirectory output;
  std::filesystem::copy(testing::bundled_coefficients_directory(), coefficients.path(),
                        std::filesystem::copy_options::recursive);
  // The damage is done to the copy, and the other files stay intact, so the fault reported can
  // only be that of the case.
  const auto damaged_file = coefficients.path() / fault.file_name;
  std::filesystem::remove(damaged_file);
  // The stream is a temporary, destroyed at the end of this statement, so the text is flushed and
  // the file closed before the generator starts.
  if (!fault.text.empty()) std::ofstream(damaged_file) << fault.text;

  const auto run =
      testing::run_generator({"--coefficients", coefficients.path().string(), "--out", output.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find(fault.expected_message), std::string::npos) << run.error_output;
  expect_directory_empty_of_tables(output.path());
}

INSTANTIATE_TEST_SUITE_P(CoefficientFiles, TablesDamagedCoefficients, ::testing::ValuesIn(damages),
                         testing::NamedCase{});

TEST(TablesMissingCoefficients, DirectoryIsReported) {
  const kerbonix::testing::ScratchDirectory scratch;
  const auto run = testing::run_generator(
      {"--coefficients", (scratch.path() / "absent").string(), "--out", scratch.path().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("cannot be opened"), std::string::npos) << run.error_output;
}

TEST(TablesUnwritableOutput, MissingDirectoryIsReported) {
  const kerbonix::testing::ScratchDirectory scratch;
  // The directory is named but not created, and the last check makes sure that the run does not
  // create it either.
  const auto absent = scratch.path() / "absent";
  const auto run = testing::run_generator(
      {"--coefficients", testing::bundled_coefficients_directory().string(), "--out", absent.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.error_output.find("not an existing directory"), std::string::npos) << run.error_output;
  EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST(TablesUnwritableOutput, TableNameTakenByADirectoryLeavesEveryOtherTableUnwritten) {
  for (const char* blocked : table_names) {
    SCOPED_TRACE(blocked);
    const kerbonix::testing::ScratchDirectory output;
    // A directory cannot be replaced by a table. Each of the four names is blocked in turn, so the
    // result must not depend on how many tables come before the blocked one.
    std::filesystem::create_directory(output.path() / blocked);
    const auto run = testing::run_generator(
        {"--coefficients", testing::bundled_coefficients_directory().string(), "--out", output.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.error_output.find("is a directory"), std::string::npos) << run.error_output;
    for (const char* name : table_names) {
      if (name == blocked) continue;
      EXPECT_FALSE(std::filesystem::exists(output.path() / name)) << name;
    }
    for (const auto& entry : std::filesystem::directory_iterator(output.path())) {
      // The blocking directory itself ends in .dat and passes, while a temporary file with another
      // ending or a parameter file would fail here.
      EXPECT_EQ(entry.path().extension(), ".dat") << "left behind: " << entry.path().filename();
    }
  }
}

}  // namespace
}  // namespace kerbonix::tables

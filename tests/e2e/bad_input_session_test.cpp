// Bad input and faults in whole sessions of both programs: binary bytes and huge lines on
// the console, output files that cannot be written, broken tables and parameter files.
// Each ends in a value or in the three-line report and status 255, and a report in the
// middle of a run leaves the output file at its last complete line.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/fixtures.h"
#include "tests/e2e/session.h"
#include "textio/number_format.h"

namespace kerbonix::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

const std::string exited = record(" Insolation program exited.");
const std::string menu_prompt = record("  your choice ? ");
const std::string latitude_prompt = record("  Latitude on the Earth (in degrees) ? ");
const std::string name_prompt = record(" ") + record(" Name of the output file");
const std::string dates_echo = record(" Begin date =  -2000.00000000000  End date =   0.000000000000000");

std::string report(bool system, const std::string& message, const std::string& statement) {
  return record(system ? "? System Error:" : "? Kerbonix Runtime Error:") + record("? " + message) +
         record("? " + statement + ",...");
}

const std::string illegal_console_number = report(false, "Illegal character in numeric input", "READ(UNIT=*");

const std::vector<std::string> programs = {headed_program(), bare_program()};

// The pieces of a text that each end with `terminator` (the last one may lack it).
std::vector<std::string> split_after(const std::string& text, const std::string& terminator) {
  std::vector<std::string> pieces;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find(terminator, at);
    end = end == std::string::npos ? text.size() : end + terminator.size();
    pieces.push_back(text.substr(at, end - at));
    at = end;
  }
  return pieces;
}

std::string without_last_records(const std::string& text, std::size_t count) {
  std::vector<std::string> lines = split_after(text, "\r\n");
  std::string kept;
  for (std::size_t i = 0; i + count < lines.size(); ++i) kept += lines[i];
  return kept;
}

std::string fixed(double x, int w, int d) {
  std::string field(static_cast<std::size_t>(w), ' ');
  format_fixed(x, w, d, field.data());
  return field;
}

// The result line of a date the tables do not hold, as each program writes it.
std::string missing_date_line(const std::string& program, double t) {
  const std::string value = fixed(std::numeric_limits<double>::quiet_NaN(), 20, 2);
  return record(program == headed_program() ? " " + fixed(t * 0.001, 10, 0) + value : value);
}

// Replaces the number in `column` of the table line `line` (both counted from 0).
void damage_table(const fs::path& file, std::size_t line, std::size_t column, const std::string& text) {
  std::vector<std::string> lines = split_after(read_file(file), "\n");
  std::string& target = lines.at(line);
  std::size_t start = 0;
  for (std::size_t c = 0; c < column; ++c) start = target.find(' ', start) + 1;
  const std::size_t end = target.find_first_of(" \n", start);
  target.replace(start, end - start, text);
  std::string damaged;
  for (const std::string& l : lines) damaged += l;
  write_file(file, damaged);
}

// Inserts a line holding `text` before the line `line` (counted from 0).
void insert_line(const fs::path& file, std::size_t line, const std::string& text) {
  std::vector<std::string> lines = split_after(read_file(file), "\n");
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), text + "\n");
  std::string changed;
  for (const std::string& l : lines) changed += l;
  write_file(file, changed);
}

// Every file under a directory with its content.
std::map<fs::path, std::string> snapshot(const fs::path& directory) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    files[fs::relative(entry.path(), directory)] = entry.is_regular_file() ? read_file(entry.path()) : "<directory>";
  }
  return files;
}

class BadInputSession : public ::testing::Test {
 protected:
  void SetUp() override {
    write_tables(dir_.path(), 3);
    write_parameter_file(dir_.path(), -0.002, 0.0, 1000.0);
  }
  SessionResult run(const std::string& input, const std::string& program = headed_program()) {
    return run_session(program, dir_.path(), input);
  }
  // The output file of an annual run on the tables as they are now.
  std::string annual_output(const std::string& program) {
    EXPECT_EQ(run("4\nreference.txt\n6\n", program).status, 0);
    return read_file(dir_ / "reference.txt");
  }
  ScratchDirectory dir_;
};

TEST_F(BadInputSession, BinaryAndNulBytesAtANumericPromptEndWithTheReport) {
  const std::string start = banner_text() + menu_text();
  struct Case {
    std::string input;
    std::string prompt;  // the last record before the report
  } cases[] = {
      {"\0\n"s, menu_prompt},
      {"\x01\xff\xfe\n", menu_prompt},
      {"6\0\n"s, menu_prompt},
      {"1\n\0\n"s, latitude_prompt},
      {"1\n65\n\xff\n", record("  True longitude (in degrees) ?")},
      {"2\n65\n\x1b[A\0\n"s, record("  Mean longitude (in degrees)  (0-360)?")},
      {"3\n\x80\n", latitude_prompt},
      {"3\n65\n\0\0\0\n"s, record(" Your choice ? (1-12)")},
  };
  for (const std::string& program : programs) {
    for (const Case& c : cases) {
      SessionResult r = run(c.input, program);
      EXPECT_TRUE(r.console.starts_with(start)) << c.input;
      EXPECT_TRUE(r.console.ends_with(c.prompt + illegal_console_number)) << c.input;
      EXPECT_EQ(r.status, 255) << c.input;
    }
  }
}

TEST_F(BadInputSession, BinaryBytesAtThePausesAreEnter) {
  for (const std::string& program : programs) {
    SessionResult plain = run("5\n\n6\n", program);
    SessionResult binary = run("5\n\0\xff\x01\r\t\n6\n"s, program);
    EXPECT_EQ(binary.status, 0);
    EXPECT_EQ(binary.console, plain.console);
  }
  // A month of polar night passes the integrator's pause at every date.
  const double deg = 3.141592653589793 / 180.0;
  write_tables(dir_.path(), 3, [&](double) {
    const double varpi = (282.94 - 180.0) * deg;
    return TableOrbit{0.016704 * std::cos(varpi), 0.016704 * std::sin(varpi), 23.44 * deg, 0.0};
  });
  SessionResult plain = run("3\n80\n12\nplain.txt\n\n\n\n6\n");
  SessionResult binary = run("3\n80\n12\nbinary.txt\n\0\n\xff\xfe\n\x7f\x1b\n6\n"s);
  EXPECT_EQ(binary.status, 0);
  EXPECT_EQ(binary.console, plain.console);
  EXPECT_EQ(read_file(dir_ / "binary.txt"), read_file(dir_ / "plain.txt"));
}

TEST_F(BadInputSession, BytesInTheOutputFileName) {
  for (const std::string& program : programs) {
    const std::string expected = annual_output(program);
    SessionResult r = run("4\n\x01\xfe\xff.txt\n6\n", program);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir_ / "\x01\xfe\xff.txt"), expected);

    r = run("4\nout\0.txt\n6\n"s, program);
    EXPECT_TRUE(r.console.ends_with(
        name_prompt + dates_echo +
        report(true, "The file name, directory name, or volume label is not syntactically correct.", "OPEN(UNIT=22")));
    EXPECT_EQ(r.status, 255);
  }
}

TEST_F(BadInputSession, MegabyteConsoleLines) {
  const std::string megabyte(1 << 20, 'x');
  for (const std::string& program : programs) {
    // Only the first 254 characters of a line count: here only blanks, so the menu waits on.
    SessionResult r = run(std::string(300, ' ') + megabyte + "\n6\n", program);
    EXPECT_EQ(r.console, banner_text() + menu_text() + exited);
    EXPECT_EQ(r.status, 0);

    r = run(std::string(1 << 20, '\0') + "\n6\n", program);
    EXPECT_EQ(r.console, banner_text() + menu_text() + illegal_console_number);
    EXPECT_EQ(r.status, 255);

    r = run("5\n" + megabyte + "\n4\n" + megabyte + "\n6\n", program);
    EXPECT_TRUE(r.console.ends_with(menu_text() + exited));
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fs::exists(dir_ / std::string(50, 'x')));
  }
}

TEST_F(BadInputSession, OutputFilesThatCannotBeWritten) {
  fs::create_directory(dir_ / "sub");
  struct Case {
    std::string name;
    std::string report;
  } cases[] = {
      {"sub", report(true, "Access Denied.", "OPEN(UNIT=22")},
      {".", report(true, "Access Denied.", "OPEN(UNIT=22")},
      {"nowhere/out.txt", report(true, "The system cannot find the path specified.", "OPEN(UNIT=22")},
      {"/dev/full", report(true, "There is not enough space on the disk.", "CLOSE(UNIT=22")},
  };
  for (const std::string& program : programs) {
    for (const Case& c : cases) {
      SessionResult r = run("4\n" + c.name + "\n6\n", program);
      EXPECT_EQ(r.console, banner_text() + menu_text() + name_prompt + dates_echo + c.report) << c.name;
      EXPECT_EQ(r.status, 255) << c.name;
    }
  }
  EXPECT_TRUE(fs::is_empty(dir_ / "sub"));
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

// An output file that is one of the program's own inputs, by its name, by another path,
// through a symbolic or a hard link: its opening is refused and no file changes.
TEST_F(BadInputSession, OutputFileThatIsAnInputIsRefusedAtItsOpening) {
  fs::create_symlink("elements-neg.dat", dir_ / "link.dat");
  fs::create_hard_link(dir_ / "precession-pos.dat", dir_ / "hard.dat");
  const std::string names[] = {"elements-neg.dat",   "precession-neg.dat", "elements-pos.dat",
                               "precession-pos.dat", "Kerbonix.par",       "  ./elements-neg.dat",
                               "link.dat",           "hard.dat",           (dir_ / "precession-neg.dat").string()};
  const std::map<fs::path, std::string> before = snapshot(dir_.path());
  for (const std::string& program : programs) {
    for (const std::string& name : names) {
      SessionResult r = run("4\n" + name + "\n6\n", program);
      EXPECT_EQ(r.console,
                banner_text() + menu_text() + name_prompt + dates_echo + report(true, "Access Denied.", "OPEN(UNIT=22"))
          << name;
      EXPECT_EQ(r.status, 255) << name;
      EXPECT_EQ(snapshot(dir_.path()), before) << name;
    }
  }
}

// Lets the programs' files grow to `bytes` only, for the life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST_F(BadInputSession, FullFileSystemInTheMiddleOfARunKeepsTheCompleteLines) {
  // 16001 dates, more output than is held back before writing: the writes fail during the run.
  write_parameter_file(dir_.path(), -1.6, 0.0, 100.0);
  for (const std::string& program : programs) {
    const std::string complete = annual_output(program);
    SessionResult r;
    {
      FileSizeLimit limit(100000);
      r = run("4\nfull.txt\n6\n", program);
    }
    EXPECT_TRUE(r.console.ends_with(report(true, "There is not enough space on the disk.", "WRITE(UNIT=22")));
    EXPECT_EQ(r.status, 255);
    const std::string kept = read_file(dir_ / "full.txt");
    EXPECT_GT(kept.size(), 90000u);
    EXPECT_TRUE(kept.ends_with("\r\n"));
    EXPECT_EQ(kept, complete.substr(0, kept.size()));
  }
}

TEST_F(BadInputSession, TableLineHoldingLettersIsReportedOnItsUnit) {
  struct Case {
    const char* file;
    std::size_t line;
    std::size_t column;
    double datedebut;
    double datefin;
    std::size_t dates_after;  // dates of the reference run that the damaged run does not write
    const char* statement;
  } cases[] = {
      {"elements-neg.dat", 1, 2, -0.003, 0.0, 2, "READ(UNIT=11"},
      {"precession-neg.dat", 2, 1, -0.003, 0.0, 3, "READ(UNIT=12"},
      {"precession-neg.dat", 1, 0, -0.003, 0.0, 4, "READ(UNIT=12"},
      {"elements-pos.dat", 2, 1, 0.001, 0.003, 2, "READ(UNIT=13"},
      {"precession-pos.dat", 3, 2, 0.001, 0.003, 1, "READ(UNIT=14"},
  };
  for (const std::string& program : programs) {
    for (const Case& c : cases) {
      write_tables(dir_.path(), 3);
      write_parameter_file(dir_.path(), c.datedebut, c.datefin, 1000.0);
      const std::string reference = annual_output(program);
      damage_table(dir_ / c.file, c.line, c.column, "0.0x12");
      fs::remove(dir_ / "out.txt");  // a file that gets no record would keep its old content
      SessionResult r = run("4\nout.txt\n6\n", program);
      EXPECT_TRUE(r.console.ends_with(report(false, "Illegal character in numeric input", c.statement))) << c.file;
      EXPECT_EQ(r.status, 255);
      EXPECT_EQ(read_file(dir_ / "out.txt"), without_last_records(reference, c.dates_after)) << c.file;
    }
  }
}

TEST_F(BadInputSession, PositiveTableEndingInTheMiddleOfARun) {
  write_parameter_file(dir_.path(), 0.001, 0.005, 1000.0);
  for (const std::string& program : programs) {
    write_tables(dir_.path(), 5);
    const std::string reference = annual_output(program);

    write_tables(dir_.path(), 3);
    SessionResult r = run("4\nshort.txt\n6\n", program);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir_ / "short.txt"), without_last_records(reference, 2) + missing_date_line(program, 4000.0) +
                                                 missing_date_line(program, 5000.0));

    // The last line stops in the middle of its numbers, without a line end.
    std::string elements = read_file(dir_ / "elements-pos.dat");
    elements.resize(elements.rfind('\n', elements.size() - 2) + 6);
    write_file(dir_ / "elements-pos.dat", elements);
    r = run("4\ncut.txt\n6\n", program);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir_ / "cut.txt"), without_last_records(reference, 3) + missing_date_line(program, 3000.0) +
                                               missing_date_line(program, 4000.0) + missing_date_line(program, 5000.0));
  }
}

// Lines without a date in both files of a half: the reads pass over them, and every
// search, forward or backward, still moves on, so the run ends with the values of every
// date the tables hold. A run backward in time over the positive files, and the negative
// files 0 -1 -2 <line> -3 -4 -5 walked forward by 2500 years.
TEST_F(BadInputSession, TableLinesWithoutADateNeitherHangNorLoseDates) {
  struct Half {
    const char* elements;
    const char* precession;
    int span_kyr;
    std::size_t before_line;
    double datedebut, datefin, pas;
  } halves[] = {
      {"elements-pos.dat", "precession-pos.dat", 20, 11, 0.02, 0.001, -1000.0},
      {"elements-neg.dat", "precession-neg.dat", 5, 3, -0.005, 0.0, 2500.0},
  };
  for (const std::string inserted : {"", "    ", "\t \t", " , ,"}) {
    for (const Half& half : halves) {
      for (const std::string& program : programs) {
        write_tables(dir_.path(), half.span_kyr);
        write_parameter_file(dir_.path(), half.datedebut, half.datefin, half.pas);
        const std::string reference = annual_output(program);
        insert_line(dir_ / half.elements, half.before_line, inserted);
        insert_line(dir_ / half.precession, half.before_line, inserted);
        SessionResult r = run("4\nout.txt\n6\n", program);
        EXPECT_EQ(r.status, 0) << half.elements << " '" << inserted << "'";
        EXPECT_EQ(read_file(dir_ / "out.txt"), reference) << half.elements << " '" << inserted << "'";
      }
    }
  }
}

TEST_F(BadInputSession, TablesWithLinesOf100Kilobytes) {
  write_tables(dir_.path(), 12);
  write_parameter_file(dir_.path(), -0.01, 0.01, 1000.0);
  std::map<std::string, std::string> expected;
  for (const std::string& program : programs) expected[program] = annual_output(program);
  for (const char* name : {"elements-neg.dat", "precession-neg.dat", "elements-pos.dat", "precession-pos.dat"}) {
    std::string padded;
    for (const std::string& line : split_after(read_file(dir_ / name), "\n")) {
      padded += std::string(40000, ' ') + line.substr(0, line.size() - 1) + std::string(60000, ' ') + "\n";
    }
    write_file(dir_ / name, padded);
  }
  for (const std::string& program : programs) {
    SessionResult r = run("4\nlong.txt\n6\n", program);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir_ / "long.txt"), expected[program]);
  }
}

// TABs count against the line limit of 256 MiB as the blanks they stand for: a table
// line that would grow beyond it ends in the report of a failed buffer on its own unit,
// the lines of the dates before it kept.
TEST_F(BadInputSession, TableLineOfTooManyTabsIsReportedOnItsUnit) {
  write_parameter_file(dir_.path(), 0.0, -0.003, -1000.0);
  std::map<std::string, std::string> reference;
  for (const std::string& program : programs) reference[program] = annual_output(program);
  std::vector<std::string> lines = split_after(read_file(dir_ / "precession-neg.dat"), "\n");
  lines.at(2) = std::string(34'000'000, '\t') + lines.at(2);  // 272,000,000 columns
  std::string tabbed;
  for (const std::string& line : lines) tabbed += line;
  write_file(dir_ / "precession-neg.dat", tabbed);
  for (const std::string& program : programs) {
    SessionResult r = run("4\nout.txt\n6\n", program);
    EXPECT_TRUE(r.console.ends_with(report(false, "Buffer allocation failed", "READ(UNIT=12")));
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(read_file(dir_ / "out.txt"), without_last_records(reference[program], 2));
  }
}

TEST_F(BadInputSession, InputFilesThatAreDirectories) {
  for (const std::string& program : programs) {
    ScratchDirectory dir;
    write_tables(dir.path(), 3);
    fs::create_directory(dir / "Kerbonix.par");
    SessionResult r = run_session(program, dir.path(), "6\n");
    EXPECT_EQ(r.console, report(true, "Access Denied.", "OPEN(UNIT=18"));
    EXPECT_EQ(r.status, 255);

    fs::remove(dir_ / "precession-neg.dat");
    fs::create_directory(dir_ / "precession-neg.dat");
    r = run("4\nout.txt\n6\n", program);
    EXPECT_TRUE(r.console.ends_with(dates_echo + report(true, "Access Denied.", "OPEN(UNIT=12")));
    EXPECT_EQ(r.status, 255);
  }
}

// A named pipe or an endless device named as a table ends in a report, neither
// waiting for a writer nor taking all the memory there is for one line.
TEST_F(BadInputSession, TablesThatAreNoOrdinaryFiles) {
  struct Case {
    const char* description;
    std::string expected_end;
  } cases[] = {
      {"named pipe", report(true, std::strerror(ESPIPE), "READ(UNIT=12")},
      {"/dev/zero", report(false, "Buffer allocation failed", "READ(UNIT=12")},
  };
  for (const Case& c : cases) {
    fs::remove(dir_ / "precession-neg.dat");
    if (c.description == std::string("named pipe")) {
      ASSERT_EQ(::mkfifo((dir_ / "precession-neg.dat").c_str(), 0644), 0);
    } else {
      fs::create_symlink("/dev/zero", dir_ / "precession-neg.dat");
    }
    for (const std::string& program : programs) {
      SessionResult r = run("4\nout.txt\n6\n", program);
      EXPECT_TRUE(r.console.ends_with(dates_echo + c.expected_end)) << c.description;
      EXPECT_EQ(r.status, 255);
    }
  }
}

TEST_F(BadInputSession, ReadOnlyTablesAndParameterFileAreOnlyRead) {
  std::map<std::string, std::string> expected;
  for (const std::string& program : programs) expected[program] = annual_output(program);
  fs::remove(dir_ / "reference.txt");

  const fs::path tables = dir_ / "tables";
  fs::create_directory(tables);
  for (const char* name : {"elements-neg.dat", "precession-neg.dat", "elements-pos.dat", "precession-pos.dat"}) {
    fs::rename(dir_ / name, tables / name);
    fs::permissions(tables / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
  write_file(dir_ / "Kerbonix.par",
             "&NAMSTD nomascneg = 'tables/elements-neg.dat', nomprecneg = 'tables/precession-neg.dat'\n"
             " nomascpos = 'tables/elements-pos.dat', nomprecpos = 'tables/precession-pos.dat'\n"
             " datedebut = -0.002, datefin = 0., pas = 1000., so = 1365. /\n");
  fs::permissions(dir_ / "Kerbonix.par", fs::perms::owner_read);
  fs::permissions(tables, fs::perms::owner_read | fs::perms::owner_exec);

  const std::map<fs::path, std::string> before = snapshot(dir_.path());
  for (const std::string& program : programs) {
    SessionResult r = run("1\n65\n90\nrun1.txt\n5\n\n4\nrun4.txt\n6\n", program);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(read_file(dir_ / "run4.txt"), expected[program]);
    std::map<fs::path, std::string> after = snapshot(dir_.path());
    after.erase("run1.txt");
    after.erase("run4.txt");
    EXPECT_EQ(after, before);  // nothing else written, the tables and parameter file unchanged
  }
  fs::permissions(tables, fs::perms::owner_all);
}

}  // namespace
}  // namespace kerbonix::e2e

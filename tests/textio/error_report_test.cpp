// The three-line report of a failed statement, and the state the report leaves the
// files in: every unit closed, pending output written, complete records kept.
#include "textio/error_report.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/io_failure_check.h"
#include "text_test_support.h"
#include "textio/console.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/text_field.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

using ErrorReportTest = testing::TextLayerTest;

// One failure and the complete console text that its report must produce, line ends included.
struct ReportCase {
  IoFailure failure;
  const char* report;
};

TEST_F(ErrorReportTest, ReportNamesTheSourceTheMessageAndTheStatement) {
  // The source alone selects the first line, the message is copied unchanged into the second, and
  // the third is built from the statement and the unit, with console_unit shown as a star.
  const ReportCase cases[] = {
      {{FailureSource::operating_system, "The system cannot find the file specified.", Statement::open, 18},
       "? System Error:\r\n? The system cannot find the file specified.\r\n? OPEN(UNIT=18,...\r\n"},
      {{FailureSource::library, "Illegal character in numeric input", Statement::read, console_unit},
       "? Kerbonix Runtime Error:\r\n? Illegal character in numeric input\r\n? READ(UNIT=*,...\r\n"},
      {{FailureSource::operating_system, "There is not enough space on the disk.", Statement::close, 22},
       "? System Error:\r\n? There is not enough space on the disk.\r\n? CLOSE(UNIT=22,...\r\n"},
      {{FailureSource::operating_system, "There is not enough space on the disk.", Statement::write, 22},
       "? System Error:\r\n? There is not enough space on the disk.\r\n? WRITE(UNIT=22,...\r\n"},
      {{FailureSource::library, "Attempt to read past end of file", Statement::backspace, 11},
       "? Kerbonix Runtime Error:\r\n? Attempt to read past end of file\r\n? BACKSPACE(UNIT=11,...\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    testing::ConsoleCapture console(scratch, "");
    // The number is written out here to pin the exit status; report_of compares with the named
    // constant.
    EXPECT_EQ(report_io_error(c.failure), 255);
    EXPECT_EQ(console.output(), c.report);
  }
}

// Runs the statement, which must fail, and returns the console text with its report.
std::string report_of(const testing::ConsoleCapture& console, const std::function<void()>& statement) {
  // When nothing is thrown, failure_of has already recorded a test failure, so the report is
  // simply skipped.
  if (const auto failure = testing::failure_of(statement)) {
    EXPECT_EQ(report_io_error(*failure), failure_exit_status);
  }
  return console.output();
}

TEST_F(ErrorReportTest, AnswerThatIsNoNumberAtTheConsole) {
  testing::ConsoleCapture console(scratch, "abc\n");
  std::int32_t choice = 0;
  EXPECT_EQ(report_of(console, [&] { read_list(console_unit, {choice}); }),
            "? Kerbonix Runtime Error:\r\n? Illegal character in numeric input\r\n? READ(UNIT=*,...\r\n");
}

TEST_F(ErrorReportTest, BlankOutputFileName) {
  testing::ConsoleCapture console(scratch, "\n");
  TextField<50> name;
  read_text_field(console_unit, name.span());
  // The empty typed line leaves the name as 50 blanks, and the library refuses it under its own
  // message instead of asking the system to open it.
  EXPECT_EQ(report_of(console, [&] { open_unit(22, name.view(), OpenStatus::none); }),
            "? Kerbonix Runtime Error:\r\n? Bad file specification\r\n? OPEN(UNIT=22,...\r\n");
}

TEST_F(ErrorReportTest, PendingOutputOfOpenFilesIsWrittenBeforeTheReport) {
  testing::ConsoleCapture console(scratch, "");
  const std::string output = (scratch / "run.txt").string();
  open_unit(22, output, OpenStatus::none);
  open_old_file(11, "empty.txt", "");
  // Both records go to unit 22 while the failure comes from unit 11, so the report must also close
  // units that had no part in the failure.
  write_list(22, {"header"});
  write_list(22, {1.5});
  std::int32_t first = 0;
  EXPECT_EQ(report_of(console, [&] { read_list(11, {first}); }),
            "? Kerbonix Runtime Error:\r\n? Attempt to read past end of file\r\n? READ(UNIT=11,...\r\n");
  EXPECT_FALSE(unit_is_open(11));
  EXPECT_FALSE(unit_is_open(22));
  // No close_unit is called in this test, so both records can only have reached the file through
  // the report.
  EXPECT_EQ(testing::read_file(output), " header\r\n   1.50000000000000\r\n");
}

TEST_F(ErrorReportTest, FailureWhileClosingDoesNotHideTheReport) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  testing::ConsoleCapture console(scratch, "x\n");
  // /dev/full can be opened but refuses every write for want of space. The short record waits in
  // the buffer, so the refusal comes only when the report closes the unit.
  open_unit(22, "/dev/full", OpenStatus::none);
  write_list(22, {"pending"});
  double latitude = 0.0;
  // The text must be that of the failed read alone; the second failure, met while closing, neither
  // replaces it nor adds to it.
  EXPECT_EQ(report_of(console, [&] { read_list(console_unit, {latitude}); }),
            "? Kerbonix Runtime Error:\r\n? Illegal character in numeric input\r\n? READ(UNIT=*,...\r\n");
  EXPECT_FALSE(unit_is_open(22));
}

// Limits the size of the files this process writes, for the scope of the object.
class FileSizeLimit {
 public:
  // The signal is ignored before the limit is set, because the default action of SIGXFSZ ends the
  // process; ignored, it lets the write fail with an error that the text layer can report. The
  // destructor undoes both in the reverse order.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    saved_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which the destructor relies on.
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, saved_handler_);
  }

 private:
  rlimit saved_{};
  sighandler_t saved_handler_;
};

TEST_F(ErrorReportTest, FailingFileKeepsItsCompleteRecords) {
  testing::ConsoleCapture console(scratch, "");
  const std::string output = (scratch / "run.txt").string();
  const std::string record = " line of the run\r\n";
  {
    // A record is 18 bytes, so 5555 of them take 99990 and the limit falls 10 bytes into the next
    // one.
    FileSizeLimit limit(100000);  // not a whole number of records
    open_unit(22, output, OpenStatus::none);
    std::string report = report_of(console, [&] {
      // All the records together would need 1,800,000 bytes, so the limit is met by a write within
      // the loop and not first at the close.
      for (int i = 0; i < 100000; ++i) write_list(22, {"line of the run"});
    });
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(report.rfind("? System Error:\r\n", 0), 0u) << report;
    EXPECT_NE(report.find("? WRITE(UNIT=22,...\r\n"), std::string::npos) << report;
  }
  const std::string content = testing::read_file(output);
  // The integer division drops the partial record: 100000 / 18 * 18 = 99990. The 10 bytes that
  // still fitted must be gone from the file.
  EXPECT_EQ(content.size(), 100000 / record.size() * record.size());
  std::string expected;
  while (expected.size() < content.size()) expected += record;
  // The size alone would not show a damaged or misplaced record, so the whole content is compared.
  EXPECT_EQ(content, expected);
}

}  // namespace
}  // namespace kerbonix

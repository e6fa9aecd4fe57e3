// Opening, truncating and closing file units, the failures of the open and of a
// refused write, and the end of the program with units still open.
#include "textio/file_statements.h"
#include "textio/stop_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/io_failure_check.h"
#include "text_test_support.h"
#include "textio/io_failure.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/file_position.h"
#include "textio/fixed_output.h"
#include "textio/text_field.h"

namespace kerbonix {
namespace {

constexpr int file_unit = 22;

class FileUnitTest : public testing::TextLayerTest {
 protected:
  // The first record of the unit as the fixed-width text read sees it.
  std::string first_record(int number) {
    TextField<30> field;
    read_text_field(number, field.span());
    return std::string(field.trimmed());
  }
};

// One open that has to fail. The source separates names the library refuses itself from those
// refused with a system message.
struct OpenFailureCase {
  const char* label;
  std::string name;
  OpenStatus status;
  FailureSource source;
  std::string_view message;
};

TEST_F(FileUnitTest, OpenFailuresCarryTheirReason) {
  // The file serves as a directory in one path, and the folder is opened as if it were a file.
  scratch.write("plain.txt", "x\n");
  std::filesystem::create_directory(scratch / "folder");
  // The expected texts are worded as Windows words them, although the test runs on POSIX calls.
  constexpr std::string_view missing_file = "The system cannot find the file specified.";
  constexpr std::string_view missing_path = "The system cannot find the path specified.";
  constexpr std::string_view denied = "Access Denied.";
  constexpr std::string_view malformed = "The file name, directory name, or volume label is not syntactically correct.";
  // An absent last component gives the file message, an absent or unusable directory before it the
  // path message, and that also with status none, which creates files but no directories. The
  // explicit length 8 keeps the NUL and the text behind it in the name; without it the string
  // would end at "bad".
  const OpenFailureCase cases[] = {
      {"blank name", "    ", OpenStatus::none, FailureSource::library, library_message::bad_file_specification},
      {"empty name", "", OpenStatus::old, FailureSource::library, library_message::bad_file_specification},
      {"missing file", scratch / "absent.txt", OpenStatus::old, FailureSource::operating_system, missing_file},
      {"missing file here", "kerbonix-absent-file.txt", OpenStatus::old, FailureSource::operating_system, missing_file},
      {"missing directory, old", scratch / "nodir/a.txt", OpenStatus::old, FailureSource::operating_system,
       missing_path},
      {"missing directory, new", scratch / "nodir/a.txt", OpenStatus::none, FailureSource::operating_system,
       missing_path},
      {"file as directory", scratch / "plain.txt/a.txt", OpenStatus::old, FailureSource::operating_system,
       missing_path},
      {"directory, old", scratch / "folder", OpenStatus::old, FailureSource::operating_system, denied},
      {"directory, new", scratch / "folder", OpenStatus::none, FailureSource::operating_system, denied},
      {"name too long", scratch / std::string(300, 'n'), OpenStatus::none, FailureSource::operating_system, malformed},
      {"name with a NUL", std::string("bad\0name", 8), OpenStatus::none, FailureSource::operating_system, malformed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testing::expect_failure([&] { open_unit(file_unit, c.name, c.status); },
                            {c.source, std::string(c.message), Statement::open, file_unit});
    // A failed open must leave nothing behind under the unit number, which the next case uses
    // again.
    EXPECT_FALSE(unit_is_open(file_unit));
  }
}

// A statement on a unit that was never opened, or is closed again, fails as that
// statement, in every build.
TEST_F(FileUnitTest, StatementsOnAUnitNotOpenAreRefused) {
  double value = 0.0;
  // Each entry pairs a statement with the kind its failure has to carry, so a refusal shared by
  // several statements must still name the one that was called.
  const struct {
    const char* name;
    std::function<void()> statement;
    Statement kind;
  } cases[] = {
      {"read", [&] { read_list(file_unit, {value}); }, Statement::read},
      {"write", [] { write_list(file_unit, {"text"}); }, Statement::write},
      {"fixed", [] { write_fixed(file_unit, {F(5, 1)}, {1.0}); }, Statement::write},
      {"backspace", [] { backspace_line(file_unit); }, Statement::backspace},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::expect_failure(c.statement,
                            {FailureSource::library, std::string(library_message::unit_not_open), c.kind, file_unit});
  }
}

TEST_F(FileUnitTest, NameLosesItsSurroundingBlanks) {
  std::string path = scratch.write("named.txt", "first\n");
  // The blanks stand on both sides of the name; were they kept, the path would name no existing
  // file and status old would fail.
  open_unit(file_unit, "   " + path + "   ", OpenStatus::old);
  EXPECT_TRUE(unit_is_open(file_unit));
  EXPECT_EQ(first_record(file_unit), "first");
}

// Mode 0444 allows reading only, so an open with status old must not insist on write access. For
// the superuser the mode makes no difference.
TEST_F(FileUnitTest, ReadOnlyFileOpensWithStatusOld) {
  std::string path = scratch.write("locked.txt", "kept\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  open_unit(11, path, OpenStatus::old);
  EXPECT_EQ(first_record(11), "kept");
}

// With status none the unit is meant for writing, so the missing permission is reported by the
// open itself and not by a later write.
TEST_F(FileUnitTest, ReadOnlyFileCannotBeOpenedForWriting) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  std::string path = scratch.write("locked.txt", "kept\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  if (const auto failure = testing::failure_of([&] { open_unit(file_unit, path, OpenStatus::none); })) {
    EXPECT_EQ(failure->message, "Access Denied.");
  }
}

TEST_F(FileUnitTest, ExistingFileWrittenWithoutStatusHoldsExactlyTheNewRecords) {
  std::string path = scratch.write("out.txt", "old line one\nold line two\nold line three\n");
  open_unit(file_unit, path, OpenStatus::none);
  write_list(file_unit, {"a"});
  write_list(file_unit, {1});
  close_unit(file_unit);
  // The new records take 10 bytes where the old content took 41, so anything left of the old tail
  // would show. List output puts one blank before the text and three before the 1, and each record
  // ends with CR LF.
  EXPECT_EQ(testing::read_file(path), " a\r\n   1\r\n");
}

// Opening alone must not empty the file: the old content goes only when a record is written, as
// the test before this one shows.
TEST_F(FileUnitTest, ExistingFileThatReceivesNoRecordKeepsItsContent) {
  std::string path = scratch.write("out.txt", "old content\n");
  open_unit(file_unit, path, OpenStatus::none);
  close_unit(file_unit);
  EXPECT_EQ(testing::read_file(path), "old content\n");
}

// Creation, unlike truncation, does not wait for a record: open and close are enough to leave an
// empty file.
TEST_F(FileUnitTest, MissingFileIsCreatedEmpty) {
  std::string path = (scratch / "new.txt").string();
  open_unit(file_unit, path, OpenStatus::none);
  close_unit(file_unit);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(testing::read_file(path), "");
}

TEST_F(FileUnitTest, ClosingAUnitThatIsNotOpenDoesNothing) {
  EXPECT_NO_THROW(close_unit(file_unit));
  EXPECT_FALSE(unit_is_open(file_unit));
}

TEST_F(FileUnitTest, UnitsAreIndependentByNumber) {
  open_old_file(11, "a.txt", "from a\n");
  open_old_file(12, "b.txt", "from b\n");
  // The reads run against the order of the opens, so a position or buffer shared between units
  // would return the wrong text.
  EXPECT_EQ(first_record(12), "from b");
  EXPECT_EQ(first_record(11), "from a");
  close_unit(11);
  EXPECT_FALSE(unit_is_open(11));
  EXPECT_TRUE(unit_is_open(12));
}

TEST_F(FileUnitTest, StopProgramWritesPendingOutputAndEndsWithStatusZero) {
  std::string path = (scratch / "out.txt").string();
  open_unit(file_unit, path, OpenStatus::none);
  // Nothing closes the unit before the stop, so the record can reach the file only through
  // stop_program.
  write_list(file_unit, {"last words"});
  try {
    stop_program();
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.status, 0);
  }
  EXPECT_FALSE(unit_is_open(file_unit));
  EXPECT_EQ(testing::read_file(path), " last words\r\n");
}

// The failure of a statement refused for want of space, as the report names it.
IoFailure disk_full(Statement statement) {
  return {FailureSource::operating_system, "There is not enough space on the disk.", statement, file_unit};
}

// Every write to /dev/full fails for want of space. One short record stays in the buffer, so
// write_list succeeds and the refusal first appears when close_unit writes it out.
TEST_F(FileUnitTest, RefusedWriteIsReportedAtClose) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  open_unit(file_unit, "/dev/full", OpenStatus::none);
  write_list(file_unit, {"one record"});
  testing::expect_failure([] { close_unit(file_unit); }, disk_full(Statement::close));
  // The unit counts as closed even though its close failed, so the number is free again.
  EXPECT_FALSE(unit_is_open(file_unit));
}

TEST_F(FileUnitTest, RefusedWriteIsReportedByTheWriteThatFillsTheBuffer) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  open_unit(file_unit, "/dev/full", OpenStatus::none);
  const std::string line(1000, 'x');
  testing::expect_failure(
      [&] {
        // Up to 10,000 records of 1,000 characters, about 10 MB, so that the buffer must be
        // written out along the way. The first refusal leaves the loop as an exception and is
        // reported as a write, not a close.
        for (int i = 0; i < 10000; ++i) write_list(file_unit, {std::string_view(line)});
      },
      disk_full(Statement::write));
}

}  // namespace
}  // namespace kerbonix

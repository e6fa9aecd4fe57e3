// The console unit: typed lines as input records (cut at 254 characters), the
// pause that waits for one line, and the end of console input.
#include "textio/console.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/io_failure_check.h"
#include "text_test_support.h"
#include "textio/io_failure.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/text_field.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

using ConsoleTest = testing::TextLayerTest;

TEST_F(ConsoleTest, PauseConsumesExactlyOneLineWhateverItHolds) {
  // The samples hold an open quote and list separators, which a list read would interpret; the
  // pause has to take them as plain text.
  for (const char* typed : {"", "q", "anything at all", "'unclosed", "1,2/3*"}) {
    SCOPED_TRACE(typed);
    testing::ConsoleCapture console(scratch, std::string(typed) + "\n5\n");
    pause_for_enter();
    std::int32_t answer = 0;
    // The 5 arrives only if exactly one line went: with none taken, the read would start on the
    // typed text, and with two it would meet the end of input.
    read_list(console_unit, {answer});
    EXPECT_EQ(answer, 5);
    EXPECT_EQ(console.output(), "");
  }
}

TEST_F(ConsoleTest, PauseWithMessageWritesItWithoutBlankOrLineEnd) {
  testing::ConsoleCapture console(scratch, "\n");
  write_list(console_unit, {"Page 1"});
  pause_for_enter("Press Enter");
  // The record brings its own leading blank and CR LF; the message adds neither, so the cursor
  // stays behind it.
  EXPECT_EQ(console.output(), " Page 1\r\nPress Enter");
}

// Unlike a read, a pause that finds no line is no failure, even when repeated, and its message is
// still written.
TEST_F(ConsoleTest, PauseAtEndOfInputReturns) {
  testing::ConsoleCapture console(scratch, "");
  pause_for_enter();
  pause_for_enter("again");
  EXPECT_EQ(console.output(), "again");
}

TEST_F(ConsoleTest, TypedLinesAreCutAt254Characters) {
  // The 7 stands at column 255 and is dropped, so the statement waits for the next line.
  testing::ConsoleCapture console(
      scratch, std::string(254, ' ') + "7\n8\n" + std::string(300, 'x') + "\n\t" + std::string(253, 'y') + "zz\n");
  std::int32_t answer = 0;
  read_list(console_unit, {answer});
  EXPECT_EQ(answer, 8);

  std::string field(400, '#');
  read_text_field(console_unit, field);
  // The 46 characters past the cut are dropped, not kept for the next read; the field's other 146
  // places become blanks.
  EXPECT_EQ(field, std::string(254, 'x') + std::string(146, ' '));
  read_text_field(console_unit, field);  // the TAB is one typed character
  // The typed line has 1 + 253 + 2 characters, so the cut at 254 removes only "zz". The TAB widens
  // to 8 blanks after that: 8 + 253 + 139 = 400.
  EXPECT_EQ(field, std::string(8, ' ') + std::string(253, 'y') + std::string(139, ' '));
}

TEST_F(ConsoleTest, FileRecordsAreNotCut) {
  open_old_file(11, "long.txt", std::string(300, 'x') + "7\n");
  std::string field(400, '#');
  read_text_field(11, field);
  // The 7 in column 301 survives, so the cut belongs to the console and not to the text read
  // itself.
  EXPECT_EQ(field, std::string(300, 'x') + "7" + std::string(99, ' '));
}

TEST_F(ConsoleTest, EndOfConsoleInputFailsTheReadOnUnitStar) {
  testing::ConsoleCapture console(scratch, "");
  TextField<50> name;
  std::int32_t choice = 0;
  // The text read meets the end first, then the list read meets it again: both report the same
  // failure.
  for (bool list : {false, true}) {
    testing::expect_failure(
        [&] {
          if (list) {
            read_list(console_unit, {choice});
          } else {
            read_text_field(console_unit, name.span());
          }
        },
        {FailureSource::library, std::string(library_message::end_of_file), Statement::read, console_unit});
  }
}

}  // namespace
}  // namespace kerbonix

// Stepping back over lines and returning to remembered positions in files, from
// small files to files of several megabytes with lines longer than the read window.
#include "textio/file_position.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "text_test_support.h"
#include "textio/list_input.h"
#include "textio/text_field.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

constexpr int table_unit = 11;

class FilePositionTest : public testing::TextLayerTest {
 protected:
  void feed(std::string_view content) { open_old_file(table_unit, "table.txt", content); }

  // The start of the next record, or "<end>" when the file is used up.
  std::string next_record_start() {
    TextField<12> field;
    if (!read_list(table_unit, {field}, AtEnd::branch)) return "<end>";
    return std::string(field.trimmed());
  }
};

TEST_F(FilePositionTest, BackspaceAtTheStartDoesNothing) {
  feed("first\nsecond\n");
  backspace_line(table_unit);
  EXPECT_EQ(read_position(table_unit), 0u);
  EXPECT_EQ(next_record_start(), "first");
}

TEST_F(FilePositionTest, TwoBackspacesAfterThreeRecordsRereadTheSecond) {
  feed("first\nsecond\nthird\nfourth\n");
  for (int i = 0; i < 3; ++i) next_record_start();
  backspace_line(table_unit);
  backspace_line(table_unit);
  EXPECT_EQ(next_record_start(), "second");
  EXPECT_EQ(next_record_start(), "third");
}

struct BackspaceCase {
  const char* label;
  const char* content;
  int reads;       // records read before stepping back
  int backspaces;  // then lines stepped back
  const char* reread;
};

TEST_F(FilePositionTest, BackspaceReturnsToTheStartOfTheRecordBefore) {
  const BackspaceCase cases[] = {
      {"last line without LF", "a\nb", 2, 1, "b"},
      {"after the end of the file", "a\nb\n", 3, 1, "b"},
      {"after the end, last line without LF", "a\nb", 3, 2, "a"},
      {"over empty lines", "a\n\n\nb\n", 1, 1, "a"},
      {"CR LF records", "a\r\nb\r\nc\r\n", 3, 2, "b"},
      {"more than there are", "a\nb\n", 2, 5, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    feed(c.content);
    for (int i = 0; i < c.reads; ++i) next_record_start();
    for (int i = 0; i < c.backspaces; ++i) backspace_line(table_unit);
    EXPECT_EQ(next_record_start(), c.reread);
    close_unit(table_unit);
  }
}

TEST_F(FilePositionTest, EmptyLinesAreRecordsToStepBackOver) {
  feed("a\n\n\nb\n");
  std::string field(4, '#');
  for (int i = 0; i < 3; ++i) read_text_field(table_unit, field);  // "a", "", ""
  backspace_line(table_unit);
  backspace_line(table_unit);
  EXPECT_EQ(read_position(table_unit), 2u);
}

TEST_F(FilePositionTest, RestorePositionReturnsToARememberedRecord) {
  feed("one\ntwo\r\nthree\nfour\n");
  next_record_start();
  const auto second = read_position(table_unit);
  EXPECT_EQ(second, 4u);
  next_record_start();
  EXPECT_EQ(read_position(table_unit), 9u);
  next_record_start();
  restore_position(table_unit, second);
  EXPECT_EQ(next_record_start(), "two");
  restore_position(table_unit, 0);
  EXPECT_EQ(next_record_start(), "one");
}

// A file of several megabytes: many short lines and some longer than the reader's
// first window of 128 KiB; each line starts with its number and a blank.
class LargeFileTest : public FilePositionTest {
 protected:
  void SetUp() override {
    std::string content;
    for (int i = 0; i < 40000; ++i) {
      offsets_.push_back(content.size());
      char label[32];
      std::snprintf(label, sizeof label, "L%06d", i);
      content += label;
      content += ' ';
      std::size_t filler = static_cast<std::size_t>(i * 37 % 151);
      if (i % 4001 == 7) filler = 150000 + static_cast<std::size_t>(i) * 3;  // beyond one window
      if (i == 1) filler = 300000;                                           // near the start
      content.append(filler, static_cast<char>('a' + i % 26));
      content += i % 3 == 0 ? "\r\n" : "\n";
    }
    offsets_.push_back(content.size());  // the end of the file
    content += "Llast";                  // a last line without LF
    ASSERT_GT(content.size(), 4u << 20);
    feed(content);
  }

  std::string label_of(std::size_t line) const {
    if (line + 1 == offsets_.size()) return "Llast";
    char label[32];
    std::snprintf(label, sizeof label, "L%06zu", line);
    return label;
  }

  std::vector<std::uint64_t> offsets_;  // start of each line
};

TEST_F(LargeFileTest, SteppingBackFromTheEndVisitsEveryLine) {
  while (next_record_start() != "<end>") {
  }
  for (std::size_t line = offsets_.size(); line-- > 0;) {
    backspace_line(table_unit);
    ASSERT_EQ(read_position(table_unit), offsets_[line]) << "line " << line;
    ASSERT_EQ(next_record_start(), label_of(line));
    backspace_line(table_unit);
  }
  EXPECT_EQ(read_position(table_unit), 0u);
}

TEST_F(LargeFileTest, ForwardAndBackInAFixedPatternKeepsTheirPlace) {
  std::size_t line = 0;  // the line the next read returns
  unsigned state = 12345;
  for (int step = 0; step < 60000; ++step) {
    state = state * 1103515245u + 12345u;
    const bool back = (state >> 16) % 5 < 2;
    if (back) {
      backspace_line(table_unit);
      if (line > 0) --line;
    } else if (line < offsets_.size()) {
      ASSERT_EQ(next_record_start(), label_of(line)) << "step " << step;
      ++line;
    }
    ASSERT_EQ(read_position(table_unit), line < offsets_.size() ? offsets_[line] : offsets_.back() + 5)
        << "step " << step;
  }
}

TEST_F(LargeFileTest, RestorePositionFarBehindTheWindow) {
  for (int i = 0; i < 30000; ++i) next_record_start();
  restore_position(table_unit, offsets_[2]);
  EXPECT_EQ(next_record_start(), label_of(2));
  restore_position(table_unit, offsets_[39000]);
  EXPECT_EQ(next_record_start(), label_of(39000));
  backspace_line(table_unit);
  backspace_line(table_unit);
  EXPECT_EQ(next_record_start(), label_of(38999));
}

}  // namespace
}  // namespace kerbonix

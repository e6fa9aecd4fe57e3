// Whole records of list-directed and fixed-width output, as they reach a file or
// the console: leading blank, spacing between items, CR LF.
#include "textio/list_output.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_bytes.h"
#include "text_test_support.h"
#include "textio/console.h"
#include "textio/fixed_output.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

class ListOutputTest : public testing::TextLayerTest {
 protected:
  static constexpr int output_unit = 22;

  void SetUp() override {
    path_ = (scratch / "records.txt").string();
    open_unit(output_unit, path_, OpenStatus::none);
  }
  // Closes the unit and returns what the file holds.
  std::string written() {
    // Closing comes first so that the records are in the file when it is read. The unit takes no
    // more records afterwards, so a test calls this after its last write.
    close_unit(output_unit);
    return testing::read_file(path_);
  }

 private:
  std::string path_;
};

struct ListRecordCase {
  const char* label;
  std::initializer_list<ListItem> items;
  const char* record;  // without CR LF
};

TEST_F(ListOutputTest, ListRecordsLayTheirItemsOutWithTheirSpacingRules) {
  // The blanks add up: the text "month = " ends in one and an integer begins with two, which makes
  // three before the 3. After -1000000.00000000 one blank is inserted before the text, whose own
  // leading blank makes two.
  const ListRecordCase cases[] = {
      {"no items", {}, " "},
      {"one text", {"Kerbonix"}, " Kerbonix"},
      {"texts run together", {"ab ", "cd", " ef"}, " ab cd ef"},
      {"text then integer", {"month = ", 3}, " month =   3"},
      {"text then real", {" latitude = ", 65.0}, "  latitude =   65.0000000000000"},
      {"blank after a number before a text",
       {"Begin date = ", -1000000.0, " End date = ", 0.0},
       " Begin date =  -1000000.00000000  End date =   0.000000000000000"},
      {"numbers side by side", {5, -12, 1.5}, "   5 -12  1.50000000000000"},
      {"negative integer limit", {std::int32_t{-2147483647 - 1}}, "  -2147483648"},
      {"trailing blanks of a text kept", {"x  "}, " x  "},
  };
  // The cases go to one file in turn, so the comparison also shows that records do not run into
  // each other.
  std::string expected;
  for (const auto& c : cases) {
    write_list(output_unit, c.items);
    expected += std::string(c.record) + "\r\n";
  }
  EXPECT_EQ(written(), expected);
}

TEST_F(ListOutputTest, BytesPassUnchanged) {
  write_list(output_unit, {"\xB0 deg"});
  EXPECT_EQ(written(), " \xB0 deg\r\n");
}

TEST_F(ListOutputTest, FixedRecordsHaveNoLeadingBlankAndEndWithCrLf) {
  // X items take no value, so two values serve these three items. Further down, 9999999999. would
  // need eleven places in a field of ten and gives asterisks.
  write_fixed(output_unit, {F(10, 0), X(3), F(20, 2)}, {65.5, 123.456});
  write_fixed(output_unit, {X(2), F(10, 0)}, {-0.3});
  write_fixed(output_unit, {F(10, 0)}, {9999999999.0});
  EXPECT_EQ(written(),
            "       66.                 123.46\r\n"
            "          0.\r\n"
            "**********\r\n");
}

TEST_F(ListOutputTest, ConsoleRecordsAreShownAtOnce) {
  testing::ConsoleCapture console(scratch, "");
  write_list(console_unit, {"Kerbonix"});
  // The output is compared between two writes, so a record held back until later would be missed
  // here.
  EXPECT_EQ(console.output(), " Kerbonix\r\n");
  write_list(console_unit);
  EXPECT_EQ(console.output(), " Kerbonix\r\n \r\n");
}

}  // namespace
}  // namespace kerbonix

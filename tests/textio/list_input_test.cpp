// List-directed input statements on a file unit: separators, null values, repeat
// counts, "/" and quoted strings; where a statement leaves the unit; end of file.
#include "textio/list_input.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tests/support/io_failure_check.h"
#include "text_test_support.h"
#include "textio/io_failure.h"
#include "textio/text_field.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

// Writes literal text to a file, reads it back through list-directed statements on one unit and
// compares what the targets hold. The fixture's feed opens the file; a read then takes whole
// records, and next_record_text reads one record more to show where the unit was left. Targets
// start from marker values where a null value matters, so a target that was skipped differs from
// one that was filled. The table-driven tests close the unit after each case, so each case begins
// at the start of its own file.
constexpr int input_unit = 11;
// This is itself a valid input value, so no case may read -99. It converts exactly to double,
// which lets the real cases use it too.
constexpr std::int32_t untouched = -99;

class ListInputTest : public testing::TextLayerTest {
 protected:
  // Opens the unit on a file holding exactly these bytes.
  void feed(std::string_view content) { open_old_file(input_unit, "input.txt", content); }

  // The next record as the fixed-width text read sees it.
  std::string next_record_text() {
    // The field pads the record with blanks and cuts it at 40 characters; trimming takes the
    // padding off, so short records compare directly.
    TextField<40> field;
    read_text_field(input_unit, field.span());
    return std::string(field.trimmed());
  }
};

// All three elements are compared, so those past the number of targets must be given as untouched.
struct IntegerCase {
  const char* input;
  int targets;
  std::array<std::int32_t, 3> expected;
};

// Reads up to three integers in one statement; untouched marks a target that kept its value.
std::array<std::int32_t, 3> read_integers(int targets) {
  std::array<std::int32_t, 3> v{untouched, untouched, untouched};
  // A braced list has its length fixed in the source, hence one call for each count from 1 to 3.
  if (targets == 1) read_list(input_unit, {v[0]});
  if (targets == 2) read_list(input_unit, {v[0], v[1]});
  if (targets == 3) read_list(input_unit, {v[0], v[1], v[2]});
  return v;
}

TEST_F(ListInputTest, IntegersAreSeparatedAndTheStatementEndsWithItsLastRecord) {
  // A record end acts as a blank: in "5\n,,6" the first comma closes the 5 and the second leaves a
  // null value, giving 5, untouched, 6. "2*,4" skips two targets, but in "2*\n9" the count carries
  // over to the next record and both targets get 9. A lone "-" reads as 0.
  const IntegerCase cases[] = {
      {"  42  , 7", 1, {42, untouched, untouched}},
      {"5\n, 6", 2, {5, 6, untouched}},
      {"5,,6", 2, {5, untouched, untouched}},
      {"1\n\n  ,\n2", 2, {1, 2, untouched}},
      {"1, ,2", 2, {1, untouched, untouched}},
      {"5\n,,6", 3, {5, untouched, 6}},
      {"1 2 3 4", 3, {1, 2, 3}},
      {"7\t8", 2, {7, 8, untouched}},
      {"\n   \n  8", 1, {8, untouched, untouched}},
      {"-12,+3 -", 3, {-12, 3, 0}},
      {"3*7", 3, {7, 7, 7}},
      {"2*,4", 3, {untouched, untouched, 4}},
      {"2*\n9", 2, {9, 9, untouched}},
      {"2*/", 3, {untouched, untouched, untouched}},
      {"5 /6", 2, {5, untouched, untouched}},
      {"4/5", 2, {4, untouched, untouched}},
      {"/ 5", 1, {untouched, untouched, untouched}},
      {",", 1, {untouched, untouched, untouched}},
      {"1\r\n2\r", 2, {1, 2, untouched}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // The added line feed ends the case's last record, so "next" is the record the statement must
    // leave unread.
    feed(std::string(c.input) + "\nnext\n");
    EXPECT_EQ(read_integers(c.targets), c.expected);
    // Values left over go with their record: after "1 2 3 4" into three targets, the 4 is not seen
    // here.
    EXPECT_EQ(next_record_text(), "next");
    close_unit(input_unit);
  }
}

TEST_F(ListInputTest, StatementWithoutTargetsSkipsOneRecord) {
  feed("1\n2\n");
  std::int32_t a = 0;
  read_list(input_unit, {});
  read_list(input_unit, {a});
  EXPECT_EQ(a, 2);
  // Both records are used up, and even a statement without targets needs one, so it takes the
  // end-of-file branch and returns false.
  EXPECT_FALSE(read_list(input_unit, {}, AtEnd::branch));
}

TEST_F(ListInputTest, EachStatementStartsWithAFreshRecord) {
  // The 2 is dropped when the first statement ends, so b gets 3 from the second record.
  feed("1 2\n3\n4");
  std::int32_t a = 0, b = 0, c = 0;
  read_list(input_unit, {a});
  read_list(input_unit, {b});
  read_list(input_unit, {c});  // the last record has no LF
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 4);
}

struct RealCase {
  const char* input;
  double expected;
};

TEST_F(ListInputTest, RealsReadTheirValueText) {
  // A sign inside a number starts an exponent, so "1+2" is 1 times 10 to the 2nd, or 100. "1.2.3"
  // stops counting at its second point and gives 1.2, and a value too large for a double becomes
  // infinity without a failure.
  const RealCase cases[] = {
      {"\n65.5", 65.5},
      {"/", untouched},
      {"1,5", 1.0},
      {"6.5D+01", 65.0},
      {"65.", 65.0},
      {"6.5e1", 65.0},
      {"1+2", 100.0},
      {".", 0.0},
      {"-inf", -INFINITY},
      {"NaN", NAN},
      {"nonsense", NAN},
      {"  -65 ", -65.0},
      {"2*1.5", 1.5},
      // Plain numbers and the forms that only begin like one.
      {"-.5/", -0.5},
      {"+.5", 0.5},
      {"5.\t", 5.0},
      {"1.2.3", 1.2},
      {"1.5E-1", 0.15},
      {"-0.40578905108868163,", -0.40578905108868163},
      {"1e999", INFINITY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // No line feed is added here, so most values end at the end of the file itself.
    feed(c.input);
    double value = untouched;
    read_list(input_unit, {value});
    // NaN compares unequal even to itself, so it needs its own check.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(value)) << value;
    } else {
      EXPECT_EQ(value, c.expected);
    }
    close_unit(input_unit);
  }
}

TEST_F(ListInputTest, TargetsOfEachKindInOneStatement) {
  // The comma ends the unquoted name, while the quotes keep the blank inside 'x y' as part of the
  // text.
  feed("3 2.5 name.dat,'x y'");
  std::int32_t count = 0;
  double step = 0.0;
  TextField<10> first, second;
  read_list(input_unit, {count, step, first, second});
  EXPECT_EQ(count, 3);
  EXPECT_EQ(step, 2.5);
  EXPECT_EQ(first.view(), "name.dat  ");
  EXPECT_EQ(second.view(), "x y       ");
}

struct TextCase {
  const char* input;
  const char* first;   // the 8 characters of the first field
  const char* second;  // and of the second
};

TEST_F(ListInputTest, TextsAreQuotedOrTakenAsTheyStandAndFitTheirField) {
  // A doubled quote inside quotes stands for one, and a quoted text runs on into the next record
  // with nothing put between, so "'ab\ncd'" gives abcd. An empty pair of quotes is a value that
  // blanks the field, not a null value.
  const TextCase cases[] = {
      {"abc", "abc     ", "########"},
      {"toolongvalue", "toolongv", "########"},
      {"don't", "don't   ", "########"},
      {"'it''s'", "it's    ", "########"},
      {"\"a \"\"b\"\"\"", "a \"b\"   ", "########"},
      {"\"it's\"", "it's    ", "########"},
      {"'a,b/c d'", "a,b/c d ", "########"},
      {"'ab\ncd'", "abcd    ", "########"},
      {"''", "        ", "########"},
      {"'', z", "        ", "z       "},
      {"'a'\n, 'b'", "a       ", "b       "},
      {"x,y", "x       ", "y       "},
      {"'a' 'b'", "a       ", "b       "},
      {"2*ab", "ab      ", "ab      "},
      {"2*'q r'", "q r     ", "q r     "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    feed(c.input);
    TextField<8> first, second;
    // Eight marks fill the whole field, so a target that got no value still shows them all.
    first.assign("########");
    second.assign("########");
    // Cases with a single value reach the end of the file while looking for the second. The branch
    // turns that into a return value, so the fields can still be compared.
    read_list(input_unit, {first, second}, AtEnd::branch);
    EXPECT_EQ(first.view(), c.first);
    EXPECT_EQ(second.view(), c.second);
    close_unit(input_unit);
  }
}

struct IllegalCase {
  const char* input;
  bool integer_target;
};

TEST_F(ListInputTest, CharactersOutsideANumbersSetAreIllegal) {
  // The target decides what is illegal: "2.5" fails only for an integer. A wrong character after a
  // complete number, as in "7$", fails as well.
  const IllegalCase cases[] = {
      {"2.5", true},  {"abc", true},   {"1e3", true},    {"--1", true},     {"'7'", true},
      {"abc", false}, {"1.5x", false}, {"'1.5'", false}, {"-0.25'", false}, {"7$", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    feed(c.input);
    std::int32_t integer = 0;
    double real = 0.0;
    testing::expect_failure(
        [&] {
          if (c.integer_target) {
            read_list(input_unit, {integer});
          } else {
            read_list(input_unit, {real});
          }
        },
        {FailureSource::library, std::string(library_message::illegal_numeric_character), Statement::read, input_unit});
    close_unit(input_unit);
  }
}

TEST_F(ListInputTest, EndOfFileBranchKeepsTheTargetsNotYetFilled) {
  feed("5\n");
  std::int32_t a = untouched, b = untouched;
  // The 5 is stored before the search for b meets the end of the file, so a false result does not
  // mean that nothing was filled.
  EXPECT_FALSE(read_list(input_unit, {a, b}, AtEnd::branch));
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, untouched);
  EXPECT_FALSE(read_list(input_unit, {a}, AtEnd::branch));
  EXPECT_EQ(a, 5);
}

TEST_F(ListInputTest, EndOfFileWithoutBranchFails) {
  // The end is met with no record at all, after empty records only, and after one value of the two
  // wanted.
  for (const char* content : {"", "\n\n", "1\n"}) {
    SCOPED_TRACE(content);
    feed(content);
    std::int32_t a = 0, b = 0;
    testing::expect_failure(
        [&] {
          read_list(input_unit, {a, b});
        },
        {FailureSource::library, std::string(library_message::end_of_file), Statement::read, input_unit});
    close_unit(input_unit);
  }
}

TEST_F(ListInputTest, RecordsEndAtLineFeedWithoutCarriageReturnsAndWithTabsExpanded) {
  // A TAB moves to the next multiple of eight columns: after "x" it gives seven blanks, after
  // eight characters a full eight. Carriage returns vanish even inside a record, so "e\rf" is
  // "ef".
  feed("a\r\n\r\nx\tb\r\n12345678\tc\n\td\ne\rf\nlast");
  TextField<20> field;
  const char* expected[] = {"a", "", "x       b", "12345678        c", "        d", "ef", "last"};
  for (const char* record : expected) {
    read_text_field(input_unit, field.span());
    // Twenty blanks are added and the result cut to 20, which pads each expected record to the
    // field's width.
    EXPECT_EQ(std::string(field.view()), (std::string(record) + std::string(20, ' ')).substr(0, 20));
  }
}

TEST_F(ListInputTest, FixedWidthTextReadKeepsTheRecordAsItStands) {
  // Quotes, commas and leading blanks have no meaning to this read; the 60 letters are cut to the
  // field's 50.
  feed("  out.txt\n'q', 1\n" + std::string(60, 'x') + "\n");
  TextField<50> name;
  read_text_field(input_unit, name.span());
  EXPECT_EQ(name.view(), "  out.txt" + std::string(41, ' '));
  read_text_field(input_unit, name.span());
  EXPECT_EQ(name.view(), "'q', 1" + std::string(44, ' '));
  read_text_field(input_unit, name.span());
  EXPECT_EQ(name.view(), std::string(50, 'x'));
  if (const auto failure = testing::failure_of([&] { read_text_field(input_unit, name.span()); })) {
    EXPECT_EQ(failure->message, library_message::end_of_file);
    EXPECT_EQ(failure->unit, input_unit);
  }
}

}  // namespace
}  // namespace kerbonix

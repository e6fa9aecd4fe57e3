// The value lists of the grid options: items, ranges, whole numbers for months, and
// the messages of the items that are none of these.
#include "batch/value_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kerbonix::batch {
namespace {

// Unpacks a list that must hold values. A fault is recorded with its message and an empty vector
// returned, so the test goes on; a caller that uses front() needs a value to be there.
std::vector<double> values_of(const ValueList& list) {
  const auto* values = std::get_if<std::vector<double>>(&list);
  if (!values) ADD_FAILURE() << std::get<ListFault>(list).message;
  return values ? *values : std::vector<double>{};
}

// The reverse: a list that parsed records a failure and gives an empty text, which matches none of
// the expected messages.
std::string fault_of(const ValueList& list) {
  const auto* fault = std::get_if<ListFault>(&list);
  if (!fault) ADD_FAILURE() << "no fault";
  return fault ? fault->message : "";
}

TEST(ValueList, ItemsAndRangesInTheOrderGiven) {
  EXPECT_EQ(values_of(parse_value_list("60,65,70")), (std::vector<double>{60, 65, 70}));
  // A range includes its end: -90:-70:10 gives -90, -80 and -70.
  EXPECT_EQ(values_of(parse_value_list("-90:-70:10,0,80:90:10")), (std::vector<double>{-90, -80, -70, 0, 80, 90}));
  EXPECT_EQ(values_of(parse_value_list("100,-400")), (std::vector<double>{100, -400}));  // as typed
  // Compared exactly: adding 0.1 three times in doubles, or 3 * 0.1, gives 0.30000000000000004, so
  // each value must be the double nearest to its decimal.
  EXPECT_EQ(values_of(parse_value_list("0:0.3:0.1")), (std::vector<double>{0, 0.1, 0.2, 0.3}));
  EXPECT_EQ(values_of(parse_value_list("5,5")), (std::vector<double>{5, 5}));
}

// -0 is the value 0: an axis written "-0" would name a date or a latitude apart from 0.
TEST(ValueList, MinusZeroIsZero) {
  for (const char* text : {"-0", "-0.000", "-0:1:1", "-0e5"}) {
    SCOPED_TRACE(text);
    const std::vector<double> values = values_of(parse_value_list(text));
    ASSERT_FALSE(values.empty());
    // signbit, because -0.0 == 0.0 holds and a check for equality would pass either way.
    EXPECT_FALSE(std::signbit(values.front()));
  }
  EXPECT_FALSE(std::signbit(values_of(parse_whole_number_list("-0")).front()));
}

TEST(ValueList, MonthsAreWholeNumbers) {
  EXPECT_EQ(values_of(parse_whole_number_list("1:12:1")).size(), 12u);
  // The limits are those of a 32-bit integer, not of the calendar: -3, 0 and 13 pass here.
  EXPECT_EQ(values_of(parse_whole_number_list("-3,0,13,2147483647")), (std::vector<double>{-3, 0, 13, 2147483647}));
  EXPECT_EQ(fault_of(parse_whole_number_list("1.5")), "\"1.5\" is not a whole number");
  // 1, 1.5, 2, 2.5, 3: the ends are whole, the step is not.
  EXPECT_EQ(fault_of(parse_whole_number_list("1:3:0.5")), "\"1:3:0.5\" holds numbers that are not whole");
  EXPECT_EQ(fault_of(parse_whole_number_list("2147483648")),
            "\"2147483648\" is out of range (-2147483648 to 2147483647)");
  EXPECT_EQ(fault_of(parse_whole_number_list("-2147483649")),
            "\"-2147483649\" is out of range (-2147483648 to 2147483647)");
  // The range starts within the limits, but its third value, 2147483648, is beyond them.
  EXPECT_EQ(fault_of(parse_whole_number_list("2147483646:2147483649:1")),
            "\"2147483646:2147483649:1\" holds numbers out of range (-2147483648 to 2147483647)");
}

TEST(ValueList, FaultsNameTheItem) {
  struct Case {
    const char* text;
    const char* message;
  };
  // An empty text counts as one empty item, like the gap in "60,,70". The last range would hold
  // 1000000001 values.
  const Case cases[] = {
      {"", "\"\" is not a decimal number"},
      {"60,,70", "\"\" is not a decimal number"},
      {"60,abc", "\"abc\" is not a decimal number"},
      {"1:2", "\"1:2\" is not a range START:STOP:STEP"},
      {"1:2:3:4", "\"1:2:3:4\" is not a range START:STOP:STEP"},
      {"0:x:1", "\"x\" in \"0:x:1\" is not a decimal number"},
      {"0:10:0", "the range \"0:10:0\" has a step of 0"},
      {"10:0:1", "the range \"10:0:1\" has a step that leads away from its end"},
      {"0:1e9:1", "the range \"0:1e9:1\" has more than 100000000 values"},
  };
  for (const Case& c : cases) EXPECT_EQ(fault_of(parse_value_list(c.text)), c.message) << c.text;
}

}  // namespace
}  // namespace kerbonix::batch

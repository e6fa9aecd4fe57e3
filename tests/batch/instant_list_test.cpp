// The instant lists of --time: instants and repeating intervals in the order given, as
// seconds since 2000-01-01T00:00:00Z (expected values counted by hand: 86400 seconds a
// day, 2000 a leap year), and the messages of the items that are neither.
#include "batch/instant_list.h"

#include <gtest/gtest.h>

namespace kerbonix::batch {
namespace {

TEST(InstantList, InstantsAndRepeatingIntervalsInTheOrderGiven) {
  const struct {
    const char* text;
    std::vector<double> seconds;
  } cases[] = {
      {"2000-01-01T00:00:00Z", {0}},
      {"2000-03-01T00:00Z,2000-01-02T00:00:00Z", {60 * 86400.0, 86400}},
      {"R3/2000-01-01T00:00Z/PT1H", {0, 3600, 7200}},
      {"2000-01-01T00:00:30Z,R2/2000-01-01T12:00Z/PT30M", {30, 43200, 45000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ValueList list = parse_instant_list(c.text);
    ASSERT_TRUE(std::holds_alternative<std::vector<double>>(list)) << std::get<ListFault>(list).message;
    EXPECT_EQ(std::get<std::vector<double>>(list), c.seconds);
  }
}

TEST(InstantList, AnItemThatIsNeitherNamesItself) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"2000-01-01T00:00Z,noon", "\"noon\" is not an instant of UTC YYYY-MM-DDThh:mm:ssZ"},
      {"R0/2000-01-01T00:00Z/PT1H",
       "\"R0/2000-01-01T00:00Z/PT1H\" is not a repeating interval Rn/START/DURATION (R24/2025-06-21T00:00Z/PT1H)"},
      {"R2/2000-01-01T00:00Z",
       "\"R2/2000-01-01T00:00Z\" is not a repeating interval Rn/START/DURATION "
       "(R24/2025-06-21T00:00Z/PT1H)"},
      {"R100000001/2000-01-01T00:00Z/PT1S",
       "\"R100000001/2000-01-01T00:00Z/PT1S\" is not a repeating interval "
       "Rn/START/DURATION (R24/2025-06-21T00:00Z/PT1H)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ValueList list = parse_instant_list(c.text);
    ASSERT_TRUE(std::holds_alternative<ListFault>(list));
    EXPECT_EQ(std::get<ListFault>(list).message, c.message);
  }
}

}  // namespace
}  // namespace kerbonix::batch

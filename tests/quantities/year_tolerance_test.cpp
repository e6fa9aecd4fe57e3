// Which quantities take a tolerance of their integrals over the year, and which
// tolerances are refused, with the message every caller gives.
#include "quantities/year_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "quantities/quantity.h"

namespace kerbonix {
namespace {

TEST(YearTolerance, TheQuantitiesOfAYearTakeIt) {
  // The quantities that integrate the daily insolation over the year.
  const std::set<std::string> of_a_year{"annual", "integrated", "caloric-summer", "caloric-winter", "threshold"};
  for (const QuantityRow& row : all_quantity_rows()) {
    EXPECT_EQ(row.takes_year_tolerance, of_a_year.contains(std::string(row.name))) << row.name;
  }
}

TEST(YearTolerance, TheEndsOfTheRangeAreTakenAndAnythingOutsideRefused) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double relative;
    const char* text;
    bool refused;
  } cases[] = {
      {1e-14, "1e-14", false},
      {1e-12, "1e-12", false},
      {1e-3, "1e-3", false},
      {std::nextafter(1e-14, 0.0), "9.999999999999999e-15", true},
      {std::nextafter(1e-3, 1.0), "0.0010000000000000002", true},
      {1e-2, "1e-2", true},
      {0.0, "0", true},
      {-1e-6, "-1e-6", true},
      {infinity, "inf", true},
      {std::nan(""), "nan", true},
  };
  for (const auto& c : cases) {
    const std::string expected =
        c.refused ? "--tolerance " + std::string(c.text) + ": the relative tolerance lies between 1e-14 and 1e-3" : "";
    EXPECT_EQ(year_tolerance_fault(c.relative, c.text), expected) << c.text;
  }
}

}  // namespace
}  // namespace kerbonix

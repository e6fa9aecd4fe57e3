// The grid of an imported Kerbonix.par as the program's start-up forms it: the
// first date × 1,000,000 is the oldest date in years, and the step the spacing, the
// decimal of fewest digits of a difference of dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tables/import_grid.h"

namespace kerbonix::tables {
namespace {

// Dates of whole years, each the nearest double to its decimal value in kyr, as read from a file.
std::vector<ImportedOrbit> dates_from(double first_years, double step_years, int count) {
  std::vector<ImportedOrbit> dates;
  for (int k = 0; k < count; ++k) dates.push_back({.date_kyr = (first_years + k * step_years) / 1000.0});
  return dates;
}

// The count of the dates as the start-up forms it from the grid.
double date_count(const ImportGrid& grid) {
  return std::floor(std::fabs(grid.datefin_myr * 1000000.0 - grid.datedebut_myr * 1000000.0) / grid.pas_years + 1.0);
}

// -1.003 Myr times 1,000,000 is -1002999.9999999999 years, which cuts the last date
// from the count; no double gives -1003000, so the first date lies a trace before it.
TEST(TablesImportGridStart, TimesAMillionIsTheOldestDateOrATraceBeforeIt) {
  const std::pair<double, double> starts_and_steps_years[] = {{-1003000, 1000},  {-1001000, 1000}, {-7900, 100},
                                                              {-15700, 100},     {-510, 10},       {-1000000, 1000},
                                                              {-250000000, 1000}};
  for (const auto& [oldest_years, step_years] : starts_and_steps_years) {
    SCOPED_TRACE(oldest_years);
    for (const bool to_zero : {true, false}) {
      const int count = to_zero ? static_cast<int>(-oldest_years / step_years) + 1 : 4;
      const auto dates = dates_from(oldest_years, step_years, count);
      const ImportGrid grid = import_grid(dates);
      EXPECT_EQ(grid.datefin_myr == 0.0, to_zero);
      const double first_years = grid.datedebut_myr * 1000000.0;
      EXPECT_LE(first_years, oldest_years);
      EXPECT_LT(oldest_years - first_years, 1e-6);
      const double last_years = grid.datefin_myr * 1000000.0;
      EXPECT_GE(last_years, dates.back().date_kyr * 1000.0);
      EXPECT_LT(last_years - dates.back().date_kyr * 1000.0, 1e-6);
      EXPECT_EQ(date_count(grid), count);
    }
  }
}

TEST(TablesImportGridStart, EndsAtZeroWhenTheDatesReachIt) {
  const ImportGrid grid = import_grid(dates_from(-3000, 1000, 5));
  EXPECT_EQ(grid.datefin_myr, 0.0);
  EXPECT_EQ(grid.pas_years, 1000.0);
  EXPECT_FALSE(grid.first_gap);
}

TEST(TablesImportGridStep, IsTheSpacingInYearsWithoutRoundingNoise) {
  std::vector<ImportedOrbit> dates;
  for (int k = 0; k <= 116; ++k) dates.push_back({.date_kyr = -(116 - k) / 10.0});
  const ImportGrid grid = import_grid(dates);
  EXPECT_EQ(grid.spacing_kyr, 0.1);
  EXPECT_EQ(grid.pas_years, 100.0);
  EXPECT_FALSE(grid.first_gap);
}

TEST(TablesImportGridStep, FindsTheFirstGapInEitherOrder) {
  std::vector<ImportedOrbit> dates = dates_from(-10000, 1000, 11);
  dates.erase(dates.begin() + 6);  // -4 missing
  dates.erase(dates.begin() + 7);  // -2 missing
  EXPECT_EQ(import_grid(dates).first_gap, 6u);
  std::reverse(dates.begin(), dates.end());
  EXPECT_EQ(import_grid(dates).first_gap, 2u);
}

TEST(TablesIntendedDecimal, DropsTheRoundingOfADifference) {
  EXPECT_EQ(intended_decimal(-11.5 - -11.6, 1e-14), 0.1);
  EXPECT_EQ(intended_decimal(-999.9 - -1000.0, 1e-12), 0.1);
  EXPECT_EQ(intended_decimal(2.5, 0.0), 2.5);
  EXPECT_EQ(intended_decimal(0.123456789012, 1e-15), 0.123456789012);
}

}  // namespace
}  // namespace kerbonix::tables

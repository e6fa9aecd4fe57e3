// The CSV text: header columns with units, axis values as given, the shortest decimal
// that reads back to the same double, NaN, LF line ends.
#include "batch/csv_rows.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kerbonix::batch {
namespace {

// The characters carry no terminating null; the string is bounded by what write_shortest returns.
std::string shortest(double value) {
  char text[max_number_length];
  return std::string(text, write_shortest(text, value));
}

// The sum 0.1 + 0.2 needs all 17 digits to differ from 0.3. A zero keeps its sign, but a NaN loses
// it. The negative largest double is a long case, 24 characters in -1.7976931348623157e+308, and
// has to fit max_number_length, the size of the buffer in shortest.
TEST(CsvRows, NumbersAreTheShortestTextThatReadsBack) {
  EXPECT_EQ(shortest(-11.6), "-11.6");
  EXPECT_EQ(shortest(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(shortest(479.38225512088957), "479.38225512088957");
  EXPECT_EQ(shortest(0.0), "0");
  EXPECT_EQ(shortest(-0.0), "-0");
  EXPECT_EQ(shortest(1e-300), "1e-300");
  EXPECT_EQ(shortest(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(shortest(-std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(shortest(-std::numeric_limits<double>::max()).size() <= max_number_length, true);
  // Reading back must give the same double to the last bit, down to -5e-324, the smallest
  // subnormal.
  for (double value : {1.0 / 3, 2.0 / 3e-12, 123456789.123, -5e-324}) {
    const std::string text = shortest(value);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, value) << text;
  }
}

// Two dates, two latitudes and two months make 8 points; a target of 4 cuts them into one chunk a
// date, so chunk 1 holds the rows of -11.6. The values run with the month fastest, then the
// latitude.
TEST(CsvRows, HeaderAndRowsOfAChunk) {
  Grid grid;
  grid.time.values = {-12, -11.6};
  grid.places = {{GridAxis::latitude, {65, -90}}, {GridAxis::month, {1, 12}}};
  const CsvRows rows(grid, quantity_row(Quantity::monthly));
  EXPECT_EQ(rows.header(), "date_kyr,latitude_deg,month,monthly_insolation_W_m2\n");
  const ChunkPlan plan(grid.extents(), 4);
  const Chunk second_date = plan.chunk(1);
  const double values[] = {1.5, std::nan(""), 0, 1e22};
  // The buffer is made for the longest possible rows, then cut to the bytes that write reports.
  std::string text(rows.max_bytes(second_date.point_count()), '\0');
  text.resize(rows.write(second_date, values, text.data()));
  EXPECT_EQ(text, "-11.6,65,1,1.5\n-11.6,65,12,NaN\n-11.6,-90,1,0\n-11.6,-90,12,1e+22\n");
}

// Without place axes the value columns follow the date directly, and one quantity may fill several
// of them, as the orbit does.
TEST(CsvRows, OrbitalValuesWithoutDatesOrPlaces) {
  Grid grid;
  grid.time.values = {0};
  const CsvRows rows(grid, quantity_row(Quantity::orbit));
  EXPECT_EQ(
      rows.header(),
      "date_kyr,eccentricity,obliquity_deg,perihelion_longitude_deg,climatic_precession,general_precession_deg\n");
  // With has_time off the date column goes too, yet the grid still has one point, so one row with
  // the value alone is written.
  Grid no_dates;
  no_dates.has_time = false;
  const CsvRows annual(no_dates, quantity_row(Quantity::annual_global));
  EXPECT_EQ(annual.header(), "annual_global_insolation_W_m2\n");
  const double value = 342.1;
  std::string text(annual.max_bytes(1), '\0');
  text.resize(annual.write(ChunkPlan(no_dates.extents(), 1).chunk(0), &value, text.data()));
  EXPECT_EQ(text, "342.1\n");
}

}  // namespace
}  // namespace kerbonix::batch

// Axis names, latitudes with their hemisphere, tick labels and scales, the months marked
// on longitude axes, and the names and units of drawn values.
#include "plot/grid_axis.h"

#include <gtest/gtest.h>

#include "plot/grid_table.h"
#include "plot/latitude_text.h"

namespace kerbonix::plot {
namespace {

// Checks the words and numbers an axis puts on a chart. Names of columns or options are first
// turned into a GridAxis; axis_scale then picks the ticks for a range, and tick_text needs that
// same scale to word each tick, because the form of a label can depend on the step. value_phrase
// words a single fixed value, and the last test does the same for the drawn quantity and its unit.
TEST(GridAxis, NamesInFilesAndOnTheCommandLine) {
  EXPECT_EQ(grid_axis_of_column("date_kyr"), GridAxis::time);
  EXPECT_EQ(grid_axis_of_column("true_longitude_deg"), GridAxis::true_longitude);
  EXPECT_EQ(grid_axis_of_column("month"), GridAxis::month);
  // A CSV column counts as an axis only under its full name with the unit, latitude_deg; a unit of
  // degrees alone does not make one either, as obliquity_deg shows.
  EXPECT_EQ(grid_axis_of_column("latitude"), std::nullopt);
  EXPECT_EQ(grid_axis_of_column("obliquity_deg"), std::nullopt);
  EXPECT_EQ(grid_axis_named("time"), GridAxis::time);
  EXPECT_EQ(grid_axis_named("date"), GridAxis::time);
  EXPECT_EQ(grid_axis_named("mean_longitude"), GridAxis::mean_longitude);
  // Neither true nor mean is said, so no axis is chosen.
  EXPECT_EQ(grid_axis_named("longitude"), std::nullopt);
}

TEST(GridAxis, LatitudesReadWithTheirHemisphere) {
  EXPECT_EQ(latitude_text(65), "65° N");
  EXPECT_EQ(latitude_text(-65), "65° S");
  // Negative zero is the equator: neither a minus sign nor a hemisphere may appear.
  EXPECT_EQ(latitude_text(-0.0), "0°");
  EXPECT_EQ(latitude_text(12.5), "12.5° N");
  // The hemisphere already tells that this is a latitude, so the axis name is left out; the other
  // axes below are named.
  EXPECT_EQ(value_phrase(GridAxis::latitude, -65), "65° S");
  EXPECT_EQ(value_phrase(GridAxis::time, -21), "date -21 kyr");
  EXPECT_EQ(value_phrase(GridAxis::true_longitude, 90), "true longitude 90°");
  EXPECT_EQ(value_phrase(GridAxis::month, 7), "month 7");
  const AxisScale scale = axis_scale(GridAxis::latitude, -90, 90, 8);
  EXPECT_EQ(scale.ticks, (std::vector<double>{-90, -60, -30, 0, 30, 60, 90}));
  EXPECT_EQ(tick_text(GridAxis::latitude, -60, scale), "60° S");
  EXPECT_EQ(tick_text(GridAxis::latitude, 0, scale), "0°");
  EXPECT_EQ(tick_text(GridAxis::latitude, 30, scale), "30° N");
}

TEST(GridAxis, LongitudesAreMarkedByMonthEvery30Degrees) {
  // The range reaches half a degree beyond 0 and 359, as for cells one degree wide. 360 lies
  // outside it, so the ticks run from 0 to 330, twelve in all.
  const AxisScale scale = axis_scale(GridAxis::true_longitude, -0.5, 359.5, 10);
  ASSERT_EQ(scale.ticks.size(), 12u);
  EXPECT_EQ(scale.ticks.front(), 0);
  EXPECT_EQ(scale.ticks.back(), 330);
  EXPECT_EQ(tick_text(GridAxis::true_longitude, 90, scale), "90°");
  // Longitude 0 is the March equinox and each 30° is a month further: 270 is nine months on,
  // December.
  EXPECT_EQ(month_mark(GridAxis::true_longitude, 0), "Mar");
  EXPECT_EQ(month_mark(GridAxis::mean_longitude, 270), "Dec");
  // Longitudes wrap around: 360 is 0 again, and -30 is 330, one month before March. Between the
  // steps of 30°, as at 45, there is no mark.
  EXPECT_EQ(month_mark(GridAxis::true_longitude, 360), "Mar");
  EXPECT_EQ(month_mark(GridAxis::true_longitude, -30), "Feb");
  EXPECT_EQ(month_mark(GridAxis::true_longitude, 45), "");
  EXPECT_EQ(month_mark(GridAxis::latitude, 30), "");
  // Each month gets its tick, though twelve is more than the 10 passed in.
  EXPECT_EQ(axis_scale(GridAxis::month, 0.5, 12.5, 10).ticks.size(), 12u);
}

// Instants of UTC as seconds since 2000-01-01T00:00Z (the counts of a civil-date
// library): ticks at round hours, at the first of months or of years, in their words.
TEST(GridAxis, InstantsOfUtcTickedByTheClockAndTheCalendar) {
  // The range is 172800 s, or 48 hours; steps of 6 hours give 8 intervals and, with both ends on a
  // tick, 9 ticks.
  const AxisScale hours = axis_scale(GridAxis::utc_time, 803736000, 803908800, 10);  // 2025-06-20T12Z to 22T12Z
  ASSERT_EQ(hours.ticks.size(), 9u);
  EXPECT_EQ(hours.ticks[1] - hours.ticks[0], 6 * 3600);
  std::vector<std::string> labels;
  for (double tick : hours.ticks) labels.push_back(tick_text(GridAxis::utc_time, tick, hours));
  // At midnight the label gives the month and day instead of 00:00, which shows where a new day
  // starts.
  EXPECT_EQ(labels, (std::vector<std::string>{"12:00", "18:00", "06-21", "06:00", "12:00", "18:00", "06-22", "06:00",
                                              "12:00"}));
  const AxisScale months = axis_scale(GridAxis::utc_time, 789048000, 820497600, 10);  // the noons of 2025
  // The firsts of March, May, July, September and November: the gaps are 61 or 62 days, so a
  // constant step in seconds would drift off them. The first of January is missing because the
  // range starts at noon that day.
  EXPECT_EQ(months.ticks, (std::vector<double>{794102400, 799372800, 804643200, 810000000, 815270400}));
  EXPECT_EQ(tick_text(GridAxis::utc_time, months.ticks[0], months), "2025-03");
  const AxisScale years = axis_scale(GridAxis::utc_time, 662774400, 978307200, 10);  // 2021 to 2031
  EXPECT_EQ(years.ticks.size(), 5u);  // every other year: ten years exceed ten steps of 12 x 30 days
  // Ticks fall on even years, so the first after the start of 2021 is 2022, written without month
  // or day.
  EXPECT_EQ(tick_text(GridAxis::utc_time, years.ticks[0], years), "2022");
  EXPECT_EQ(value_phrase(GridAxis::utc_time, 803736000), "2025-06-20T12:00:00Z");
}

TEST(GridTable, NamesAndUnitsOfTheDrawnValue) {
  // The ending is taken as a unit only where it is one: day_length_hours splits into "Day length"
  // and hours, while climatic_precession stays whole and has no unit.
  const struct {
    const char* column;
    const char* title;
  } columns[] = {{"insolation_W_m2", "Insolation (W/m²)"},
                 {"energy_GJ_m2", "Energy (GJ/m²)"},
                 {"duration_days", "Duration (days)"},
                 {"day_length_hours", "Day length (hours)"},
                 {"obliquity_deg", "Obliquity (°)"},
                 {"eccentricity", "Eccentricity"},
                 {"climatic_precession", "Climatic precession"}};
  for (const auto& c : columns) EXPECT_EQ(quantity_title(quantity_of_column(c.column)), c.title) << c.column;
  EXPECT_EQ(quantity_title(quantity_of_variable("insolation", "W m-2")), "Insolation (W/m²)");
  // In NetCDF the unit "1" marks a pure number, so no brackets follow the name.
  EXPECT_EQ(quantity_title(quantity_of_variable("eccentricity", "1")), "Eccentricity");
  EXPECT_EQ(quantity_title(quantity_of_variable("duration", "days")), "Duration (days)");
}

}  // namespace
}  // namespace kerbonix::plot

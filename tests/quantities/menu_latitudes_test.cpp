// Every row at a latitude gives, to the bit, the double of the menu programs' computation
// for the same answers: the latitude converted as the menu converts it, times pi and
// then over 180. radians_from_degrees differs from it in the last bit at 41, 46, 59 and
// 67 degrees, so a row or a menu that switched to it would fail here.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <iterator>

#include "astro/angular_months.h"
#include "astro/annual_insolation_at_latitude.h"
#include "astro/calendar_insolation.h"
#include "astro/caloric_half_years.h"
#include "astro/calendar_time.h"
#include "astro/daily_insolation.h"
#include "astro/day_length.h"
#include "astro/instant_insolation.h"
#include "astro/orbital_time.h"
#include "astro/solar_time.h"
#include "astro/degrees.h"
#include "astro/longitude_interval_insolation.h"
#include "astro/monthly_insolation.h"
#include "astro/threshold_insolation.h"
#include "driver/run_dialogues.h"
#include "driver/run_series.h"
#include "quantities/calendar_settings.h"
#include "quantities/quantity.h"
#include "tests/quantities/orbit_of_1950.h"

namespace kerbonix {
namespace {

using testing::so;
constexpr const Orbit& orbit = testing::orbit_of_1950;

constexpr double menu_latitudes[] = {41, 46, 48, 51, 57, 59, 67};

// The menu programs' conversion, written out: times pi, then over 180.
double specified_radians(double latitude_deg) { return latitude_deg * 3.141592653589793 / 180.0; }

TEST(MenuLatitudes, TheMenusConversionIsNotRadiansFromDegreesAtTheseLatitudes) {
  for (double latitude : menu_latitudes) {
    RunRequest request;
    request.latitude_deg = latitude;
    convert_latitude(request);
    EXPECT_EQ(request.latitude_rad, specified_radians(latitude)) << latitude;
    EXPECT_NE(radians_from_degrees(latitude), specified_radians(latitude)) << latitude;
  }
}

// The first field of the row's point at the latitude and the other place values, the
// latitude in its place among the row's axes.
double row_value(Quantity quantity, double latitude, double second, const QuantitySettings& settings,
                 double third = 0.0) {
  const QuantityRow& row = quantity_row(quantity);
  const bool latitude_first = row.axes.empty() || row.axes.front() == GridAxis::latitude;
  const Place place = latitude_first ? Place{latitude, second, third} : Place{second, latitude, third};
  std::vector<double> out(row.fields.size());
  row.point(orbit, place, settings, so, out.data(), 1);
  return out[0];
}

struct LatitudeCase {
  const char* name;
  Quantity quantity;
  double second;                                    // the longitude, the month, the day or the instant
  std::function<double(double latitude_rad)> core;  // the same field from the core
  double third = 0.0;                               // the hour or the east longitude
};

TEST(MenuLatitudes, EveryRowAtALatitudeIsTheCoresValueAtTheMenusRadians) {
  const QuantitySettings settings = testing::settings_of_the_rows(30.0, 200.0);
  const Calendar calendar = calendar_of(settings);  // noleap, kind 0
  const SunOrbit sun = sun_orbit(orbit);
  const UtcInstant instant{2025, 6, 21, 9, 0, 0.0};
  const double june_morning = seconds_since_2000(instant);
  const LatitudeCase cases[] = {
      {"daily-true", Quantity::daily_true, 90.0,
       [](double phi) { return daily_insolation_true(orbit, 90.0, phi, so); }},
      {"daily-mean", Quantity::daily_mean, 200.0,
       [](double phi) { return daily_insolation_mean(orbit, 200.0, phi, so); }},
      {"monthly", Quantity::monthly, 7.0, [](double phi) { return monthly_mean_insolation(orbit, 7, phi, so).value; }},
      {"annual", Quantity::annual, 0.0, [](double phi) { return annual_mean_insolation_at_latitude(orbit, phi, so); }},
      {"integrated", Quantity::integrated, 0.0,
       [](double phi) { return insolation_between_true_longitudes(orbit, 30.0, 200.0, phi, so).energy_GJ_m2; }},
      {"caloric-summer", Quantity::caloric_summer, 0.0,
       [](double phi) { return caloric_half_years(orbit, phi, so).summer_GJ_m2; }},
      {"caloric-winter", Quantity::caloric_winter, 0.0,
       [](double phi) { return caloric_half_years(orbit, phi, so).winter_GJ_m2; }},
      {"threshold", Quantity::threshold, 0.0,
       [](double phi) { return insolation_at_or_above(orbit, 300.0, phi, so).energy_GJ_m2; }},
      {"day-length", Quantity::day_length, 80.0, [](double phi) { return day_length_hours(orbit, 80.0, phi); }},
      {"daily-calendar", Quantity::daily_calendar, 172.0,
       [&](double phi) { return calendar_day_insolation(calendar, orbit, 172, phi, so); }},
      {"monthly-calendar", Quantity::monthly_calendar, 12.0,
       [&](double phi) { return calendar_month_insolation(calendar, orbit, 12, phi, so); }},
      {"monthly-angular", Quantity::monthly_angular, 7.0,
       [](double phi) { return angular_month_insolation(orbit, 7, phi, so).mean; }},
      {"calendar-effect", Quantity::calendar_effect, 7.0,
       [&](double phi) {
         return calendar_month_insolation(calendar, orbit, 7, phi, so) -
                angular_month_insolation(orbit, 7, phi, so).mean;
       }},
      {"instant", Quantity::instant_at_longitude, 90.0,
       [](double phi) { return instant_insolation(orbit, 90.0, phi, 10.5, so).insolation; }, 10.5},
      {"instant on a day", Quantity::instant_on_day, 172.0,
       [&](double phi) {
         const double lambda = true_longitude_at_calendar_time(calendar, sun, calendar_day_middle(calendar, 172));
         return instant_insolation_at(orbit, lambda, phi, 10.5, so).insolation;
       },
       10.5},
      {"instant at UTC", Quantity::instant_at_utc, june_morning,
       [&](double phi) {
         const double lambda = true_longitude_at_instant(instant, sun, year_days);
         const double hours = local_solar_hours(9.0, 30.0, equation_of_time_minutes(lambda, sun));
         return instant_insolation_at(orbit, lambda, phi, hours, so).insolation;
       },
       30.0},
  };
  // A row with a latitude axis but no case here would go unchecked.
  for (const QuantityRow& row : all_quantity_rows()) {
    const bool at_latitudes = std::find(row.axes.begin(), row.axes.end(), GridAxis::latitude) != row.axes.end();
    const bool checked = std::any_of(std::begin(cases), std::end(cases),
                                     [&](const LatitudeCase& c) { return c.quantity == row.quantity; });
    EXPECT_EQ(checked, at_latitudes) << row.name;
  }
  for (const LatitudeCase& c : cases) {
    SCOPED_TRACE(c.name);
    bool another_conversion_shows = false;
    for (double latitude : menu_latitudes) {
      const double expected = c.core(specified_radians(latitude));
      EXPECT_EQ(row_value(c.quantity, latitude, c.second, settings, c.third), expected) << latitude;
      another_conversion_shows |= c.core(radians_from_degrees(latitude)) != expected;
    }
    // Else this row would pass with either conversion.
    EXPECT_TRUE(another_conversion_shows);
  }
}

// The menu's own run: its dialogue's conversion, then its computation of the kind.
TEST(MenuLatitudes, TheMenusComputationIsTheRowsDouble) {
  const struct {
    RunKind kind;
    Quantity quantity;
    double second;
  } runs[] = {{RunKind::true_longitude, Quantity::daily_true, 90.0},
              {RunKind::mean_longitude, Quantity::daily_mean, 200.0},
              {RunKind::monthly, Quantity::monthly, 7.0}};
  for (const auto& run : runs) {
    for (double latitude : menu_latitudes) {
      RunRequest request;
      request.kind = run.kind;
      request.latitude_deg = latitude;
      request.true_longitude_deg = run.second;
      request.mean_longitude_deg = run.second;
      request.month = static_cast<std::int32_t>(run.second);
      convert_latitude(request);
      EXPECT_EQ(compute_insolation(request, orbit, so), row_value(run.quantity, latitude, run.second, {}))
          << quantity_row(run.quantity).name << " at " << latitude;
    }
  }
}

}  // namespace
}  // namespace kerbonix

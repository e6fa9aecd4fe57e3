// Each point function takes the latitude in radians exactly as the menu programs do,
// and calls the same function of the core, so a point is the same double as the menu
// programs' answer for that date and place, but for one thing: an insolation or an
// energy that rounding leaves below 0 (-6.6e-14 W/m2 at a pole), or -0, is written +0.
// The daily quantities' date functions form the same terms once per level: the orbit's
// once per date, the latitudes' once, the days' once per longitude, and the remainder at
// each point. The year quantities' date functions share what the latitudes of a date
// share, in one YearIntegrals.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "astro/angular_months.h"
#include "astro/annual_insolation.h"
#include "astro/annual_insolation_at_latitude.h"
#include "astro/calendar_insolation.h"
#include "astro/calendar_time.h"
#include "astro/caloric_half_years.h"
#include "astro/daily_insolation.h"
#include "astro/daily_insolation_grid.h"
#include "astro/day_length.h"
#include "astro/daylight.h"
#include "astro/degrees.h"
#include "astro/instant_insolation.h"
#include "astro/longitude_interval_insolation.h"
#include "astro/monthly_insolation.h"
#include "astro/orbital_elements.h"
#include "astro/orbital_time.h"
#include "astro/solar_time.h"
#include "astro/threshold_insolation.h"
#include "astro/year_integrals.h"
#include "output_format/enumeration_table.h"
#include "quantities/calendar_settings.h"
#include "quantities/quantity.h"

namespace kerbonix {

namespace {

// No insolation and no energy received is below 0; NaN stays NaN.
double received(double value) { return value <= 0.0 ? 0.0 : value; }

// place.first is the latitude and place.second the true longitude, both in degrees, as
// latitude_and_true_longitude orders them. The row has a single field, so the stride is not
// needed.
bool daily_true(const Orbit& orbit, Place place, const QuantitySettings&, double so, double* out, std::size_t) {
  out[0] = received(daily_insolation_true(orbit, place.second, latitude_radians(place.first), so));
  return false;
}

// As daily_true, but place.second is a mean longitude. The two differ in the function of the core
// they call.
bool daily_mean(const Orbit& orbit, Place place, const QuantitySettings&, double so, double* out, std::size_t) {
  out[0] = received(daily_insolation_mean(orbit, place.second, latitude_radians(place.first), so));
  return false;
}

// Picks at compile time how daily_box finds its days and which grid function it ends with.
enum class DailyKind { true_longitudes, mean_longitudes, day_length };

// The date function of three rows. It prepares one set of terms per latitude and one per
// longitude, and the grid function combines them, so 181 latitudes and 360 longitudes need 541
// sets of terms for 65160 places. box.third is not read, since these rows have two axes. The
// stride is not used either, because each of the three rows has a single field: one with more
// would overwrite its own values here.
template <DailyKind kind>
std::uint64_t daily_box(const Orbit& orbit, const PlaceBox& box, const QuantitySettings&, double so, double* out,
                        std::size_t) {
  const std::span<const double> latitudes = box.first;
  const std::span<const double> longitudes = box.second;
  std::vector<LatitudeTerms> places;
  places.reserve(latitudes.size());
  for (double latitude : latitudes) places.push_back(latitude_terms(latitude_radians(latitude), so));
  // Sized and not only reserved, because the functions below write through data().
  std::vector<DayTerms> days(longitudes.size());
  // The part that depends on the date alone, formed once before the longitudes.
  const OrbitTerms terms = orbit_terms(sun_orbit(orbit));
  if constexpr (kind == DailyKind::mean_longitudes) {
    days_at_mean_longitudes(terms, longitudes, days.data());
  } else {
    days_at_true_longitudes(terms, longitudes, days.data());
  }
  // Hours of daylight are no insolation, so they do not pass through received, just as in
  // day_length.
  if constexpr (kind == DailyKind::day_length) {
    day_length_grid(places, days, out);
  } else {
    // The same correction as in daily_true and daily_mean, applied value by value, so that a box
    // and a single point give the same double.
    daily_insolation_grid(places, days, out, [](double value) { return received(value); });
  }
  return 0;
}

// place.second is the month's number, held as a double. The row has no date function, so
// date_values calls this at each place and counts the true results as integrations that did not
// converge.
bool monthly(const Orbit& orbit, Place place, const QuantitySettings&, double so, double* out, std::size_t) {
  const MonthlyMean mean =
      monthly_mean_insolation(orbit, static_cast<std::int32_t>(place.second), latitude_radians(place.first), so);
  out[0] = received(mean.value);
  // A month of no sunlight that no bound proved dark (at a pole with obliquity 0) is 0,
  // and a NaN is no integration that failed.
  return !mean.converged && !mean.polar_night && mean.value > 0.0;
}

// The row has no place axes. Its box then holds one value, 0, on each axis, so this runs once per
// date and ignores the place.
bool annual_global(const Orbit& orbit, Place, const QuantitySettings&, double so, double* out, std::size_t) {
  out[0] = received(annual_mean_insolation(orbit, so));
  return false;
}

// The order of these writes must be that of orbit_fields: the field at index f there names the
// value at out[f * stride]. Nothing checks this when compiling, so a swap would put one quantity
// under the name of another.
bool orbit_values(const Orbit& orbit, Place, const QuantitySettings&, double, double* out, std::size_t stride) {
  const OrbitalElements e = orbital_elements(orbit);
  out[0] = e.eccentricity;
  out[stride] = e.obliquity_deg;
  out[2 * stride] = e.perihelion_deg;
  out[3 * stride] = e.climatic_precession;
  out[4 * stride] = e.general_precession_deg;
  return false;
}

// The fields of a year quantity at one latitude (radians) of a date, field f at
// out[f * stride].
void annual_at(YearIntegrals& year, double latitude, const QuantitySettings&, double* out, std::size_t) {
  out[0] = received(annual_mean_insolation_at_latitude(year, latitude));
}

// Both fields come from one call, so the energy and the mean belong to the same interval. The two
// settings are passed on as given.
void integrated_at(YearIntegrals& year, double latitude, const QuantitySettings& settings, double* out,
                   std::size_t stride) {
  const IntervalInsolation interval = insolation_between_true_longitudes(year, settings[Setting::from_longitude],
                                                                         settings[Setting::to_longitude], latitude);
  out[0] = received(interval.energy_GJ_m2);
  out[stride] = received(interval.mean);
}

// Asks for the summer half alone, where caloric_winter_at takes the winter half out of
// caloric_half_years.
void caloric_summer_at(YearIntegrals& year, double latitude, const QuantitySettings&, double* out, std::size_t) {
  out[0] = received(caloric_summer(year, latitude));
}

void caloric_winter_at(YearIntegrals& year, double latitude, const QuantitySettings&, double* out, std::size_t) {
  out[0] = received(caloric_half_years(year, latitude).winter_GJ_m2);
}

// The level is compared with daily means, so it is in the unit of the insolation, W/m2. The
// duration is a number of days and is written as it comes, without received.
void threshold_at(YearIntegrals& year, double latitude, const QuantitySettings& settings, double* out,
                  std::size_t stride) {
  const ThresholdInsolation days = insolation_at_or_above(year, settings[Setting::level], latitude);
  out[0] = received(days.energy_GJ_m2);
  out[stride] = days.days;
}

using YearAt = void (*)(YearIntegrals& year, double latitude, const QuantitySettings& settings, double* out,
                        std::size_t stride);

// One latitude alone, and the latitudes of a date with what they share formed once.
template <YearAt at>
bool year_point(const Orbit& orbit, Place place, const QuantitySettings& settings, double so, double* out,
                std::size_t stride) {
  // A YearIntegrals belongs to one orbit, one solar constant and one tolerance. It is passed on by
  // a reference that is not const, so it is made new for each point here.
  YearIntegrals year(sun_orbit(orbit), so, settings.year_tolerance());
  at(year, latitude_radians(place.first), settings, out, stride);
  return false;
}

// One YearIntegrals serves all latitudes of the date, which is where the box saves work over
// year_point. It must not be kept for another date, since it is built from this orbit.
template <YearAt at>
std::uint64_t year_box(const Orbit& orbit, const PlaceBox& box, const QuantitySettings& settings, double so,
                       double* out, std::size_t stride) {
  YearIntegrals year(sun_orbit(orbit), so, settings.year_tolerance());
  // out++ hands over the slot of this latitude and moves on to the next. With 181 latitudes and
  // stride 181, integrated writes out[0] and out[181] for the first latitude, then out[1] and
  // out[182].
  for (double latitude : box.first) at(year, latitude_radians(latitude), settings, out++, stride);
  return 0;
}

// The solar constant does not enter: the hours of daylight depend on the orbit, the longitude and
// the latitude.
bool day_length(const Orbit& orbit, Place place, const QuantitySettings&, double, double* out, std::size_t) {
  out[0] = day_length_hours(orbit, place.second, latitude_radians(place.first));
  return false;
}

// The Sun's true longitude (radians) at the middle of a calendar day of the settings' calendar.
double longitude_at_day_middle(const Orbit& orbit, const QuantitySettings& settings, double day) {
  // The calendar is built anew from the settings at each point, so they must already have passed
  // calendar_settings_fault. The day is a whole number held as a double; the cast would drop a
  // fraction.
  const Calendar calendar = calendar_of(settings);
  return true_longitude_at_calendar_time(calendar, sun_orbit(orbit),
                                         calendar_day_middle(calendar, static_cast<int>(day)));
}

// The day is place.first here, because this row has no latitude. The angle comes in radians and is
// brought within one turn after the conversion to degrees.
bool true_longitude(const Orbit& orbit, Place place, const QuantitySettings& settings, double, double* out,
                    std::size_t) {
  const double lambda = longitude_at_day_middle(orbit, settings, place.first);
  out[0] = degrees_within_turn(degrees_from_radians(lambda));
  return false;
}

// The way back from true_longitude: from an angle in degrees to the time in the calendar year. Two
// fields, the time in days and the number of the day that contains it, which is written as a
// double like any other field.
bool calendar_day(const Orbit& orbit, Place place, const QuantitySettings& settings, double, double* out,
                  std::size_t stride) {
  const CalendarDate date =
      calendar_date_at_true_longitude(calendar_of(settings), sun_orbit(orbit), radians_from_degrees(place.first));
  out[0] = date.time;
  out[stride] = date.day;
  return false;
}

// Passes the orbit itself to the core, where the neighbours that work with longitudes pass
// sun_orbit(orbit).
bool daily_calendar(const Orbit& orbit, Place place, const QuantitySettings& settings, double so, double* out,
                    std::size_t) {
  out[0] = received(calendar_day_insolation(calendar_of(settings), orbit, static_cast<int>(place.second),
                                            latitude_radians(place.first), so));
  return false;
}

// The start and the end are the same at every latitude and date of a run with one calendar; they
// are still written at each point, because a field has one value per place.
bool monthly_calendar(const Orbit& orbit, Place place, const QuantitySettings& settings, double so, double* out,
                      std::size_t stride) {
  const Calendar calendar = calendar_of(settings);
  const int month = static_cast<int>(place.second);
  out[0] = received(calendar_month_insolation(calendar, orbit, month, latitude_radians(place.first), so));
  // month_starts has one entry more than there are months, the last being the end of the year.
  // Month 1 reads entries 0 and 1, month 12 reads 11 and 12. A month outside 1 to 12 would index
  // past the array, and calendar_place_fault refuses it.
  out[stride] = calendar.month_starts[static_cast<std::size_t>(month - 1)];
  out[2 * stride] = calendar.month_starts[static_cast<std::size_t>(month)];
  return false;
}

// The arc's ends depend on the month alone, while the mean and the days also depend on the orbit:
// the Earth takes a different time over the same arc at another eccentricity or perihelion.
bool monthly_angular(const Orbit& orbit, Place place, const QuantitySettings&, double so, double* out,
                     std::size_t stride) {
  const int month = static_cast<int>(place.second);
  const AngularArc arc = angular_month_arc(month);
  const IntervalInsolation interval = angular_month_insolation(orbit, month, latitude_radians(place.first), so);
  out[0] = received(interval.mean);
  out[stride] = arc.from_deg;
  out[2 * stride] = arc.to_deg;
  out[3 * stride] = interval.days;
  return false;
}

// A difference of two insolations, which may well be negative, so it must not pass through
// received: that would turn a month that loses insolation into 0. The same month number is used
// for the calendar month and for the angular one.
bool calendar_effect(const Orbit& orbit, Place place, const QuantitySettings& settings, double so, double* out,
                     std::size_t) {
  const int month = static_cast<int>(place.second);
  const double latitude = latitude_radians(place.first);
  out[0] = calendar_month_insolation(calendar_of(settings), orbit, month, latitude, so) -
           angular_month_insolation(orbit, month, latitude, so).mean;
  return false;
}

// The cosine keeps its sign below the horizon, while the insolation does not fall under 0. The
// longitude is passed in degrees and the hour as local solar time.
bool instant_at_longitude(const Orbit& orbit, Place place, const QuantitySettings&, double so, double* out,
                          std::size_t stride) {
  const InstantInsolation at = instant_insolation(orbit, place.second, latitude_radians(place.first), place.third, so);
  out[0] = received(at.insolation);
  out[stride] = at.cos_zenith;
  return false;
}

// As instant_at_longitude, with the longitude taken from the middle of the calendar day. That
// longitude is in radians, hence instant_insolation_at and not instant_insolation, which takes
// degrees. The Sun stays at its place of midday for all hours of the day.
bool instant_on_day(const Orbit& orbit, Place place, const QuantitySettings& settings, double so, double* out,
                    std::size_t stride) {
  const double lambda = longitude_at_day_middle(orbit, settings, place.second);
  const InstantInsolation at = instant_insolation_at(orbit, lambda, latitude_radians(place.first), place.third, so);
  out[0] = received(at.insolation);
  out[stride] = at.cos_zenith;
  return false;
}

// The Sun's longitude at the instant of UTC of `seconds` since 2000, in the orbit's year.
double longitude_at_utc(const SunOrbit& sun, double seconds) {
  // year_days is the length of the orbit's year here, not the year_length of the settings, which
  // the UTC rows do not take.
  return true_longitude_at_instant(utc_instant_after_2000(seconds), sun, year_days);
}

// What the points of an instant of UTC share: the Sun's longitude, the equation of time
// and the terms of the Sun's place.
struct SunAtUtc {
  // In radians; solar_position converts the same angle to degrees.
  double lambda;
  // The time of day in UTC, from which local_solar_hours forms the local hour for a longitude.
  double utc_hours;
  // In minutes, while the time of day above is in hours.
  double equation_of_time;
  // The solar constant is already in these terms, so they hold for one value of so.
  SunAtInstant terms;
};

// The longitude is formed first because the equation of time and the terms are both computed from
// it.
SunAtUtc sun_at_utc(const SunOrbit& sun, double seconds, double so) {
  const UtcInstant instant = utc_instant_after_2000(seconds);
  const double lambda = true_longitude_at_instant(instant, sun, year_days);
  return {lambda, utc_hours(instant), equation_of_time_minutes(lambda, sun), sun_at_instant(lambda, sun, so)};
}

// The two fields at a latitude (sine and cosine) and an hour, or NaN where the instant
// is not defined.
void instant_fields_at(const SunAtUtc& at, const SunOrbit& sun, double latitude, double sin_latitude,
                       double cos_latitude, double hours, double so, double* out, std::size_t stride) {
  // Tested before anything is computed. The test takes the latitude itself, the formula its sine
  // and cosine; the caller passes all three, so that a box forms the sines once per latitude. They
  // must belong to the same latitude.
  if (!instant_defined(sun, latitude, hours, so)) {
    // Both fields are NaN together, so that neither can be read as a result alone.
    out[0] = out[stride] = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  // Reuses the Sun's terms; the hour angle and the latitude are what changes from place to place.
  const InstantInsolation value =
      insolation_at_hour_angle(at.terms, sin_latitude, cos_latitude, std::cos(hour_angle_at(hours)));
  out[0] = received(value.insolation);
  out[stride] = value.cos_zenith;
}

// The instant comes first on this row's axes, so the latitude is place.second and the longitude
// place.third, unlike in the rows whose first axis is the latitude.
bool instant_at_utc(const Orbit& orbit, Place place, const QuantitySettings&, double so, double* out,
                    std::size_t stride) {
  const SunOrbit sun = sun_orbit(orbit);
  const SunAtUtc at = sun_at_utc(sun, place.first, so);
  const double latitude = latitude_radians(place.second);
  const double hours = local_solar_hours(at.utc_hours, place.third, at.equation_of_time);
  instant_fields_at(at, sun, latitude, std::sin(latitude), std::cos(latitude), hours, so, out, stride);
  return false;
}

// The Sun once per instant, the sines of a latitude once, the hour of a longitude once
// per instant.
std::uint64_t instant_at_utc_box(const Orbit& orbit, const PlaceBox& box, const QuantitySettings&, double so,
                                 double* out, std::size_t stride) {
  const SunOrbit sun = sun_orbit(orbit);
  std::vector<double> latitudes, sines, cosines;
  // Formed before the loop over the instants, since a latitude's sine and cosine do not depend on
  // the time.
  for (double degrees : box.second) {
    latitudes.push_back(latitude_radians(degrees));
    sines.push_back(std::sin(latitudes.back()));
    cosines.push_back(std::cos(latitudes.back()));
  }
  // One buffer for all instants: it is filled again in full at the start of each, before the
  // latitudes read it.
  std::vector<double> hours(box.third.size());
  // The order of the loops is the order of the places, since out moves by one at each. Instants
  // are outermost and longitudes innermost: with 2 instants, 3 latitudes and 4 longitudes, instant
  // 1, latitude 2, longitude 3 is place 1 * 12 + 2 * 4 + 3 = 23.
  for (double seconds : box.first) {
    const SunAtUtc at = sun_at_utc(sun, seconds, so);
    for (std::size_t c = 0; c < hours.size(); ++c) {
      hours[c] = local_solar_hours(at.utc_hours, box.third[c], at.equation_of_time);
    }
    for (std::size_t b = 0; b < latitudes.size(); ++b) {
      for (std::size_t c = 0; c < hours.size(); ++c) {
        // The same function as for a single point, so both ways treat an undefined instant alike.
        instant_fields_at(at, sun, latitudes[b], sines[b], cosines[b], hours[c], so, out++, stride);
      }
    }
  }
  // No monthly integration takes part, so there is none to count. An instant that is not defined
  // shows as NaN in the fields and not in this number.
  return 0;
}

// Four fields from one longitude, in the order of solar_position_fields. No latitude and no solar
// constant enter, as these values describe the Sun for the whole Earth. The distance is a ratio to
// the semi-major axis and has no unit of length.
bool solar_position(const Orbit& orbit, Place place, const QuantitySettings&, double, double* out, std::size_t stride) {
  const SunOrbit sun = sun_orbit(orbit);
  const double lambda = longitude_at_utc(sun, place.first);
  out[0] = degrees_within_turn(degrees_from_radians(lambda));
  out[stride] = degrees_from_radians(solar_declination(lambda, std::sin(sun.obliquity)));
  out[2 * stride] = equation_of_time_minutes(lambda, sun);
  out[3 * stride] = distance_ratio(lambda, sun);
  return false;
}

// The order within each of these arrays decides which value a point function finds in place.first,
// place.second and place.third, and which axis varies fastest in a box. Changing an order means
// changing the functions of the rows that use it. The rows keep spans into these arrays, so they
// must last as long as the rows do.
constexpr GridAxis latitude_and_true_longitude[] = {GridAxis::latitude, GridAxis::true_longitude};
constexpr GridAxis latitude_and_mean_longitude[] = {GridAxis::latitude, GridAxis::mean_longitude};
// Months of 30 degrees of mean longitude. The calendar months and the angular months further down
// are other axes, with other checks and other attributes, although all three count from 1 to 12.
constexpr GridAxis latitude_and_month[] = {GridAxis::latitude, GridAxis::month};
constexpr GridAxis latitude_alone[] = {GridAxis::latitude};
constexpr GridAxis calendar_days_alone[] = {GridAxis::calendar_day};
constexpr GridAxis true_longitude_alone[] = {GridAxis::true_longitude};
constexpr GridAxis latitude_and_calendar_day[] = {GridAxis::latitude, GridAxis::calendar_day};
constexpr GridAxis latitude_and_calendar_month[] = {GridAxis::latitude, GridAxis::calendar_month};
constexpr GridAxis latitude_and_angular_month[] = {GridAxis::latitude, GridAxis::angular_month};
constexpr GridAxis latitude_longitude_and_hour[] = {GridAxis::latitude, GridAxis::true_longitude, GridAxis::hour};
constexpr GridAxis latitude_day_and_hour[] = {GridAxis::latitude, GridAxis::calendar_day, GridAxis::hour};
// The one set of axes here in which the latitude is second.
constexpr GridAxis utc_latitude_and_longitude[] = {GridAxis::utc_time, GridAxis::latitude, GridAxis::east_longitude};
constexpr GridAxis utc_alone[] = {GridAxis::utc_time};

constexpr Setting interval[] = {Setting::from_longitude, Setting::to_longitude};
constexpr Setting threshold_level[] = {Setting::level};
// Values passed as a plain list, as to the Python function file_attributes, are matched to the
// settings in this order.
constexpr Setting calendar_settings[] = {Setting::calendar, Setting::year_length, Setting::equinox};

// CF's name of the insolation; the energies, durations and angles have none.
constexpr std::string_view incoming_flux = "toa_incoming_shortwave_flux";

// The means are over a day, a month or a year of the orbit of each date, never over the
// dates: the files say so in words, with no cell_methods.
constexpr QuantityField daily_true_fields[] = {
    {GridVariable::insolation, "daily_true_insolation_W_m2", "daily mean insolation",
     "at the top of the atmosphere, the mean over one day at the orbit of each date, not a mean over the time axis",
     incoming_flux}};
// The same variable and words as for daily_true; the column and the row's axis tell the two apart.
constexpr QuantityField daily_mean_fields[] = {
    {GridVariable::insolation, "daily_mean_insolation_W_m2", "daily mean insolation",
     "at the top of the atmosphere, the mean over one day at the orbit of each date, not a mean over the time axis",
     incoming_flux}};
// Its month is a span of mean longitude; the calendar months and angular months have fields of
// their own.
constexpr QuantityField monthly_fields[] = {{GridVariable::insolation, "monthly_insolation_W_m2",
                                             "monthly mean insolation",
                                             "at the top of the atmosphere, the mean over a month of 30 degrees of "
                                             "mean longitude at the orbit of each date, not a mean over the time axis",
                                             incoming_flux}};
constexpr QuantityField annual_global_fields[] = {{GridVariable::insolation, "annual_global_insolation_W_m2",
                                                   "global annual mean insolation",
                                                   "at the top of the atmosphere, the mean over the globe and one year "
                                                   "at the orbit of each date, not a mean over the time axis",
                                                   incoming_flux}};
// Five fields, in the order in which orbit_values writes them.
constexpr QuantityField orbit_fields[] = {
    {GridVariable::eccentricity, "eccentricity", "eccentricity of the Earth's orbit", ""},
    {GridVariable::obliquity, "obliquity_deg", "obliquity of the ecliptic", ""},
    {GridVariable::perihelion_longitude, "perihelion_longitude_deg", "longitude of perihelion",
     "from the moving vernal equinox"},
    {GridVariable::climatic_precession, "climatic_precession", "climatic precession", "e sin(longitude of perihelion)"},
    {GridVariable::general_precession, "general_precession_deg", "general precession in longitude",
     "accumulated, not reduced to a turn"},
};
constexpr QuantityField annual_fields[] = {
    {GridVariable::insolation, "annual_insolation_W_m2", "annual mean insolation",
     "at the top of the atmosphere, the mean over one year at the orbit of each date, not a mean over the time axis",
     incoming_flux}};
// The energy comes first and the mean second, as integrated_at writes them.
constexpr QuantityField integrated_fields[] = {
    {GridVariable::energy, "integrated_energy_GJ_m2", "energy between the two true longitudes",
     "the insolation at the top of the atmosphere summed over the time the Earth takes from one true longitude to "
     "the other"},
    {GridVariable::insolation, "integrated_insolation_W_m2", "mean insolation between the longitudes",
     "at the top of the atmosphere, the mean over the time the Earth takes from one true longitude to the other, not a "
     "mean over the time axis",
     incoming_flux}};
constexpr QuantityField caloric_summer_fields[] = {
    {GridVariable::energy, "caloric_summer_energy_GJ_m2", "energy of the caloric summer half-year",
     "the insolation at the top of the atmosphere summed over the half of the year whose days each receive more than "
     "any day of the other half"}};
constexpr QuantityField caloric_winter_fields[] = {
    {GridVariable::energy, "caloric_winter_energy_GJ_m2", "energy of the caloric winter half-year",
     "the insolation at the top of the atmosphere summed over the half of the year whose days each receive less than "
     "any day of the other half"}};
// The energy and then the duration, as threshold_at writes them.
constexpr QuantityField threshold_fields[] = {
    {GridVariable::energy, "threshold_energy_GJ_m2", "energy of the days at or above the level",
     "the insolation at the top of the atmosphere summed over the days whose daily mean reaches the level"},
    {GridVariable::duration, "threshold_duration_days", "days at or above the level",
     "the days whose daily mean insolation reaches the level"}};
constexpr QuantityField day_length_fields[] = {
    {GridVariable::day_length, "day_length_hours", "hours between sunrise and sunset", "without refraction"}};

constexpr QuantityField true_longitude_fields[] = {
    {GridVariable::sun_true_longitude, "true_longitude_sun_true_longitude_deg",
     "true longitude at the middle of the day", "the true longitude of the Sun at the middle of the calendar day"}};
// The time can have a fraction, the day is the whole number of the day around it: two variables,
// so that a file can hold both.
constexpr QuantityField calendar_day_fields[] = {
    {GridVariable::calendar_time, "calendar_time_days", "calendar time at the true longitude",
     "days since 1 January 00:00 when the Sun reaches the true longitude"},
    {GridVariable::calendar_day, "calendar_day", "calendar day at the true longitude",
     "the calendar day in which the Sun reaches the true longitude"}};
constexpr QuantityField daily_calendar_fields[] = {{GridVariable::insolation, "daily_calendar_insolation_W_m2",
                                                    "mean insolation over the calendar day",
                                                    "at the top of the atmosphere, the mean over the calendar day at "
                                                    "the orbit of each date, not a mean over the time axis",
                                                    incoming_flux}};
// The insolation, then the start and the end, as monthly_calendar writes them. The end of one
// month is the start of the next, both read from month_starts.
constexpr QuantityField monthly_calendar_fields[] = {
    {GridVariable::insolation, "monthly_calendar_insolation_W_m2", "mean insolation over the calendar month",
     "at the top of the atmosphere, the mean over the calendar month at the orbit of each date, not a mean over the "
     "time axis",
     incoming_flux},
    {GridVariable::period_start, "start_days", "calendar time when the month begins", "days since 1 January 00:00"},
    {GridVariable::period_end, "end_days", "calendar time when the month ends", "days since 1 January 00:00"}};
// Four fields, in the order of monthly_angular: the mean, the two ends of the arc and the days.
constexpr QuantityField monthly_angular_fields[] = {
    {GridVariable::insolation, "monthly_angular_insolation_W_m2", "mean insolation over the angular month",
     "at the top of the atmosphere, the mean over the angular month at the orbit of each date, not a mean over the "
     "time axis",
     incoming_flux},
    {GridVariable::arc_start, "arc_start_deg", "true longitude where the month begins", ""},
    {GridVariable::arc_end, "arc_end_deg", "true longitude where the month ends", ""},
    {GridVariable::duration, "monthly_angular_duration_days", "days the angular month lasts", ""}};
// The result is a difference and not a flux received, so it has a variable of its own and no
// standard name.
constexpr QuantityField calendar_effect_fields[] = {
    {GridVariable::calendar_effect, "calendar_effect_W_m2", "calendar minus angular monthly mean",
     "the mean insolation over the calendar month minus that over the angular month of the same number"}};

// Shared by the three rows named instant, so their CSV columns are equal;
// columns_tell_quantities_apart allows this because it compares the names of the rows.
constexpr QuantityField instant_fields[] = {
    {GridVariable::insolation, "instant_insolation_W_m2", "insolation at the instant",
     "at the top of the atmosphere, S0 / rho^2 times cos Z at the instant of each point, not a mean over the time "
     "axis; 0 while the Sun is below the horizon",
     incoming_flux},
    {GridVariable::cos_zenith, "cos_zenith", "cosine of the solar zenith angle",
     "sin(latitude) sin(declination) + cos(latitude) cos(declination) cos(hour angle), negative below the horizon"}};
// In the order in which solar_position writes them: longitude, declination, equation of time,
// distance.
constexpr QuantityField solar_position_fields[] = {
    {GridVariable::sun_true_longitude, "solar_position_sun_true_longitude_deg", "true longitude of the Sun",
     "from the March equinox of the date"},
    {GridVariable::declination, "declination_deg", "declination of the Sun", ""},
    {GridVariable::equation_of_time, "equation_of_time_minutes", "equation of time",
     "apparent minus mean solar time: the Sun's mean longitude minus its right ascension"},
    {GridVariable::distance, "earth_sun_distance", "Earth-Sun distance",
     "in units of the semi-major axis of the orbit"}};

// Each row joins axes, settings and fields to the functions that read and write them in that
// order. A row that leaves out .date gets nullptr, and date_values then goes through .point at
// each place; one that leaves out .takes_year_tolerance gets false. A new quantity needs its name
// in KERBONIX_QUANTITIES and a row at the same position here; the assertions below catch a row
// that is missing or misplaced.
constexpr QuantityRow rows[] = {
    {.quantity = Quantity::daily_true,
     .name = "daily-true",
     .axes = latitude_and_true_longitude,
     .fields = daily_true_fields,
     .cost = CostClass::point,
     .help = "daily mean insolation at true longitudes",
     .example = "--latitude 65 --longitude 90 --dates -1000:0:1 -o june-65N.csv",
     .point = daily_true,
     .date = daily_box<DailyKind::true_longitudes>},
    {.quantity = Quantity::daily_mean,
     .name = "daily-mean",
     .axes = latitude_and_mean_longitude,
     .fields = daily_mean_fields,
     .cost = CostClass::point,
     .help = "daily mean insolation at mean longitudes",
     .example = "--latitude -90:90:10 --longitude 0:330:30 --dates 0",
     .point = daily_mean,
     .date = daily_box<DailyKind::mean_longitudes>},
    {.quantity = Quantity::monthly,
     .name = "monthly",
     .axes = latitude_and_month,
     .fields = monthly_fields,
     .cost = CostClass::monthly,
     .help = "monthly mean insolation of a month of 30 degrees",
     .example = "--latitude -90:90:5 --month 1:12:1 --dates -21,-6,0 --format netcdf -o months.nc",
     .point = monthly},
    {.quantity = Quantity::annual_global,
     .name = "annual-global",
     .fields = annual_global_fields,
     .cost = CostClass::date,
     .help = "global annual mean insolation",
     .example = "--solution berger1978 --dates -2000:2000:10",
     .point = annual_global},
    {.quantity = Quantity::orbit,
     .name = "orbit",
     .fields = orbit_fields,
     .cost = CostClass::date,
     .help = "eccentricity, obliquity, longitude of perihelion from the moving equinox, climatic precession and "
             "general precession",
     .example = "--dates 0,-6,-21,-127",
     .point = orbit_values},
    {.quantity = Quantity::annual,
     .name = "annual",
     .axes = latitude_alone,
     .fields = annual_fields,
     .cost = CostClass::integral,
     .help = "annual mean insolation at a latitude",
     .example = "--solution berger1978 --latitude -90:90:1 --dates 0",
     .point = year_point<annual_at>,
     .date = year_box<annual_at>,
     .takes_year_tolerance = true},
    {.quantity = Quantity::integrated,
     .name = "integrated",
     .axes = latitude_alone,
     .settings = interval,
     .fields = integrated_fields,
     .cost = CostClass::integral,
     .help = "energy (GJ/m2) and mean insolation between two true longitudes",
     .example = "--latitude 65 --from 0 --to 180 --dates -1000:0:1",
     .point = year_point<integrated_at>,
     .date = year_box<integrated_at>,
     .takes_year_tolerance = true},
    {.quantity = Quantity::caloric_summer,
     .name = "caloric-summer",
     .axes = latitude_alone,
     .fields = caloric_summer_fields,
     .cost = CostClass::integral,
     .help = "energy (GJ/m2) of the caloric summer half-year",
     .example = "--latitude 65 --dates -1000:0:1",
     .point = year_point<caloric_summer_at>,
     .date = year_box<caloric_summer_at>,
     .takes_year_tolerance = true},
    {.quantity = Quantity::caloric_winter,
     .name = "caloric-winter",
     .axes = latitude_alone,
     .fields = caloric_winter_fields,
     .cost = CostClass::integral,
     .help = "energy (GJ/m2) of the caloric winter half-year",
     .example = "--latitude -65:65:130 --dates -1000:0:1",
     .point = year_point<caloric_winter_at>,
     .date = year_box<caloric_winter_at>,
     .takes_year_tolerance = true},
    {.quantity = Quantity::threshold,
     .name = "threshold",
     .axes = latitude_alone,
     .settings = threshold_level,
     .fields = threshold_fields,
     .cost = CostClass::integral,
     .help = "energy (GJ/m2) and duration (days) of the days at or above a daily insolation",
     .example = "--latitude 65 --level 300 --dates -1000:0:1",
     .point = year_point<threshold_at>,
     .date = year_box<threshold_at>,
     .takes_year_tolerance = true},
    {.quantity = Quantity::day_length,
     .name = "day-length",
     .axes = latitude_and_true_longitude,
     .fields = day_length_fields,
     .cost = CostClass::point,
     .help = "hours between sunrise and sunset",
     .example = "--latitude 0:90:10 --longitude 0:359:1 --dates 0",
     .point = day_length,
     .date = daily_box<DailyKind::day_length>},
    {.quantity = Quantity::true_longitude,
     .name = "true-longitude",
     .axes = calendar_days_alone,
     .settings = calendar_settings,
     .fields = true_longitude_fields,
     .cost = CostClass::point,
     .help = "true longitude of the Sun at the middle of calendar days",
     .example = "--day 1:365:1 --calendar noleap --dates 0",
     .point = true_longitude},
    {.quantity = Quantity::calendar_day,
     .name = "calendar-day",
     .axes = true_longitude_alone,
     .settings = calendar_settings,
     .fields = calendar_day_fields,
     .cost = CostClass::point,
     .help = "calendar time (days since 1 January 00:00) and calendar day when the Sun reaches true longitudes",
     .example = "--longitude 0:270:90 --calendar 360_day --dates -127",
     .point = calendar_day},
    {.quantity = Quantity::daily_calendar,
     .name = "daily-calendar",
     .axes = latitude_and_calendar_day,
     .settings = calendar_settings,
     .fields = daily_calendar_fields,
     .cost = CostClass::integral,
     .help = "mean insolation over calendar days",
     .example = "--latitude -90:90:1 --day 1:365:1 --dates 0 --format netcdf -o days.nc",
     .point = daily_calendar},
    {.quantity = Quantity::monthly_calendar,
     .name = "monthly-calendar",
     .axes = latitude_and_calendar_month,
     .settings = calendar_settings,
     .fields = monthly_calendar_fields,
     .cost = CostClass::integral,
     .help = "mean insolation over calendar months, and when they begin and end",
     .example = "--latitude -90:90:5 --month 1:12:1 --calendar 360_day --dates -6,0",
     .point = monthly_calendar},
    {.quantity = Quantity::monthly_angular,
     .name = "monthly-angular",
     .axes = latitude_and_angular_month,
     .fields = monthly_angular_fields,
     .cost = CostClass::integral,
     .help = "mean insolation over angular months, their arcs of true longitude and their days",
     .example = "--latitude -90:90:5 --month 1:12:1 --dates -127",
     .point = monthly_angular},
    {.quantity = Quantity::calendar_effect,
     .name = "calendar-effect",
     .axes = latitude_and_calendar_month,
     .settings = calendar_settings,
     .fields = calendar_effect_fields,
     .cost = CostClass::integral,
     .help = "monthly-calendar minus monthly-angular",
     .example = "--latitude -90:90:3 --month 1:12:1 --dates -127 -o effect-127ka.csv",
     .point = calendar_effect},
    {.quantity = Quantity::instant_at_longitude,
     .name = "instant",
     .axes = latitude_longitude_and_hour,
     .fields = instant_fields,
     .cost = CostClass::point,
     .help = "insolation and cosine of the solar zenith angle at local solar times (hours, 12 at noon) at true "
             "longitudes",
     .example = "--latitude -90:90:1 --longitude 90 --hour 0:23.5:0.5 --dates 0",
     .point = instant_at_longitude},
    {.quantity = Quantity::instant_on_day,
     .name = "instant",
     .axes = latitude_day_and_hour,
     .settings = calendar_settings,
     .fields = instant_fields,
     .cost = CostClass::point,
     .help = "the same at the middle of calendar days",
     .example = "--latitude 65 --day 172 --hour 0:24:1 --dates -127,0",
     .point = instant_on_day},
    {.quantity = Quantity::instant_at_utc,
     .name = "instant",
     .axes = utc_latitude_and_longitude,
     .fields = instant_fields,
     .cost = CostClass::point,
     .help = "the same at instants of UTC (ISO 8601) and longitudes east of Greenwich, for the orbit of one date "
             "(default 0)",
     .example = "--time 2025-06-21T12:00:00Z,2025-12-21T12:00:00Z --latitude -90:90:1 --east-longitude 0:359:1",
     .point = instant_at_utc,
     .date = instant_at_utc_box},
    {.quantity = Quantity::solar_position,
     .name = "solar-position",
     .axes = utc_alone,
     .fields = solar_position_fields,
     .cost = CostClass::point,
     .help = "true longitude, declination, equation of time (minutes) and distance of the Sun at instants of UTC",
     .example = "--time @instants.txt --dates 0",
     .point = solar_position},
};
// A name added to KERBONIX_QUANTITIES without a row stops the build here.
static_assert(std::size(rows) == quantity_count, "one row per quantity");
// quantity_row uses the enumerator as an index, so two swapped rows would hand out each other's
// functions.
static_assert(rows_in_enumeration_order(rows, &QuantityRow::quantity), "the rows in the order of the quantities");

// The forms of a quantity, rows that share its name, follow each other.
constexpr bool forms_together() {
  // Looks for two rows of one name with another name just before the second. With the names A, B,
  // A the pair 0 and 2 finds B at 1 and fails; A, A, B passes. j starts at i + 2 because nothing
  // can lie between neighbours.
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    for (std::size_t j = i + 2; j < std::size(rows); ++j) {
      if (rows[i].name == rows[j].name && rows[j - 1].name != rows[i].name) return false;
    }
  }
  return true;
}
// quantity_forms returns a single span and would miss a form that stands apart.
static_assert(forms_together(), "the rows of one name follow each other");

// What other code takes for granted about a row: date_values calls point without a test, the
// Python evaluate divides by the number of fields, and Place has room for three values.
constexpr bool every_row_computes() {
  for (const QuantityRow& row : rows) {
    if (!row.point || row.fields.empty() || row.axes.size() > 3) return false;
  }
  return true;
}
static_assert(every_row_computes(), "each row has a point function and a field and at most three place axes");

// Checks the names of the axes as well as those of the fields, since both are written as long
// names in the grid files.
constexpr bool long_names_are_short() {
  for (const QuantityRow& row : rows) {
    for (const QuantityField& field : row.fields) {
      if (field.long_name.size() > max_long_name) return false;
    }
  }
  for (const GridAxisDefinition& axis : grid_axes) {
    if (axis.long_name.size() > max_long_name) return false;
  }
  return true;
}
static_assert(long_names_are_short(), "long names of at most 40 characters, the rest in the comment");

// Two files can be joined: no column of one quantity is a column of another (the forms
// of a quantity share theirs), and each ends in its variable's name and unit.
constexpr bool columns_tell_quantities_apart() {
  for (const QuantityRow& row : rows) {
    for (const QuantityField& field : row.fields) {
      // Ties the column to its variable: a column whose ending does not fit the variable's name
      // and unit stops the build.
      if (!field.column.ends_with(grid_variable(field.variable).column)) return false;
      for (const QuantityRow& other : rows) {
        for (const QuantityField& other_field : other.fields) {
          // Compares names and not quantities, so the rows named instant may share columns while
          // two quantities of different names may not. quantity_field_of_column depends on this: a
          // column leads to one quantity's field.
          if (other.name != row.name && other_field.column == field.column) return false;
        }
      }
    }
  }
  return true;
}
static_assert(columns_tell_quantities_apart(), "a CSV column names its quantity where another has the variable");

}  // namespace

// The index is not tested. Any enumerator is in range; a number from outside must be checked
// before it is cast, as row_of does for Python.
const QuantityRow& quantity_row(Quantity quantity) { return rows[static_cast<std::size_t>(quantity)]; }

// The rows are constants of the program, so spans, references and pointers into them stay valid
// until it ends.
std::span<const QuantityRow> all_quantity_rows() { return rows; }

// Keeps the settings whose setting_row names an axis and leaves out the rest, in the order of the
// row. A row without settings gives an empty list.
std::vector<Setting> listed_settings(const QuantityRow& row) {
  std::vector<Setting> listed;
  for (Setting setting : row.settings) {
    if (setting_row(setting).axis) listed.push_back(setting);
  }
  return listed;
}

// The settings' axes go in front of the place axes, so a file's dimensions are the dates, then
// those settings, then the places. Every setting in the list has an axis, because listed_settings
// filtered by it, so the optional can be read directly.
std::vector<GridAxis> grid_file_axes(const QuantityRow& row) {
  std::vector<GridAxis> axes;
  for (Setting setting : listed_settings(row)) axes.push_back(*setting_row(setting).axis);
  axes.insert(axes.end(), row.axes.begin(), row.axes.end());
  return axes;
}

// Goes through the rows in order and returns the first match. The three instant rows share one
// array of fields, so for their columns the first match is the same field as in the other two. The
// comparison is exact, with no change of case.
const QuantityField* quantity_field_of_column(std::string_view column) {
  for (const QuantityRow& row : rows) {
    for (const QuantityField& field : row.fields) {
      if (field.column == column) return &field;
    }
  }
  return nullptr;
}

// For a name with several forms this is the first row: instant gives the form at true longitudes.
// A caller that must choose by axes needs quantity_forms.
const QuantityRow* quantity_named(std::string_view name) {
  const std::span<const QuantityRow> forms = quantity_forms(name);
  return forms.empty() ? nullptr : &forms.front();
}

// Finds the first row of the name, then the first after it with another name, and returns what
// lies between. For instant these are the rows 17 to 19, ended by solar-position at 20. An unknown
// name leaves both searches at the end of the rows, so the span is empty.
std::span<const QuantityRow> quantity_forms(std::string_view name) {
  const std::span<const QuantityRow> all = rows;
  const auto first = std::find_if(all.begin(), all.end(), [&](const QuantityRow& row) { return row.name == name; });
  const auto last = std::find_if(first, all.end(), [&](const QuantityRow& row) { return row.name != name; });
  return {first, last};
}

}  // namespace kerbonix

// The latitude is turned into radians exactly as the menu programs turn it, and every
// value comes from the same function of the core, so a point of the grid is the same
// double as the menu programs' answer for that date and place.
#include "batch/point_values.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "astro/annual_insolation.h"
#include "astro/annual_insolation_at_latitude.h"
#include "astro/caloric_half_years.h"
#include "astro/day_length.h"
#include "astro/longitude_interval_insolation.h"
#include "astro/threshold_insolation.h"
#include "astro/daily_insolation.h"
#include "astro/degrees.h"
#include "astro/monthly_insolation.h"

namespace kerbonix::batch {

namespace {

// Multiplies before dividing, and that order fixes the rounding: a prepared factor of pi/180 could
// change the last bit of the result. A latitude of 65 gives about 1.13446.
double latitude_radians(double latitude_deg) { return latitude_deg * 3.141592653589793 / 180.0; }

constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Reduces the perihelion to one turn only for the reported angle; the sine takes the unreduced
// radians, which makes no difference to its meaning. An eccentricity of 0.0167 with perihelion at
// 102.9 degrees gives a climatic precession of about 0.0163. The general precession is left
// unreduced, so it can exceed 360.
OrbitalElements orbital_elements(const Orbit& orbit) {
  const SunOrbit sun = sun_orbit(orbit);
  const double perihelion = earth_perihelion_longitude(sun);
  return {sun.eccentricity, degrees_from_radians(orbit.obliquity),
          degrees_within_turn(degrees_from_radians(perihelion)), sun.eccentricity * std::sin(perihelion),
          degrees_from_radians(orbit.precession)};
}

PointValues::PointValues(Quantity quantity, const QuantitySettings& settings, const Grid& grid,
                         const OrbitSource& orbits, double so)
    : quantity_(quantity), settings_(settings), grid_(grid), orbits_(orbits), so_(so) {}

std::size_t PointValues::field_count() const { return describe(quantity_).fields.size(); }

// Dates outermost, as the points of a chunk are laid out; a date without an orbit gets
// NaN in every field, without a computation.
template <class Point>
void PointValues::each_point(const Chunk& chunk, double* out, Point&& point) const {
  // Stands in for a place axis the quantity does not have, so both inner loops still run once. The
  // chunk must then have start 0 and count 1 on that axis. The callbacks of such quantities ignore
  // the 0.0 they are handed.
  static const std::vector<double> no_axis{0.0};
  const std::vector<double>& first = grid_.places.size() > 0 ? grid_.places[0].values : no_axis;
  const std::vector<double>& second = grid_.places.size() > 1 ? grid_.places[1].values : no_axis;
  // The distance between fields in out: field f of point p is at f * n + p.
  const std::size_t n = chunk.point_count();
  const std::size_t per_date = chunk.count[1] * chunk.count[2];
  std::size_t p = 0;
  for (std::size_t t = chunk.start[0]; t < chunk.start[0] + chunk.count[0]; ++t) {
    // Looked up once per date and shared by all its places. Without a time axis the date is 0.0,
    // which a fixed orbit does not look at.
    const std::optional<Orbit> orbit = orbits_.orbit_at(grid_.has_time ? grid_.time.values[t] : 0.0);
    if (!orbit) {
      // With three dates of two places, n is 6; if the second date has no orbit, p is 2 and a
      // quantity of two fields gets NaN at 2 to 3 and 8 to 9. Moving p on afterwards keeps the
      // later dates in their places.
      for (std::size_t f = 0; f < field_count(); ++f) std::fill_n(out + f * n + p, per_date, no_value);
      p += per_date;
      continue;
    }
    for (std::size_t a = chunk.start[1]; a < chunk.start[1] + chunk.count[1]; ++a) {
      for (std::size_t b = chunk.start[2]; b < chunk.start[2] + chunk.count[2]; ++b) {
        point(*orbit, first[a], second[b], p++);
      }
    }
  }
}

// Fills out for one chunk and returns how many monthly values failed to converge, 0 for the other
// quantities. Several threads run this at once on the same object, so the count is local and
// results go only to the caller's buffer. out must hold point_count() times field_count() doubles.
std::uint64_t PointValues::compute(const Chunk& chunk, double* out) const {
  const double so = so_;
  std::uint64_t unconverged = 0;
  switch (quantity_) {
    case Quantity::daily_true:
      // The callback's two coordinates follow the order of the quantity's axes in the description
      // table. The core function takes the longitude first, in degrees, and the latitude second,
      // in radians; swapping them would still compile.
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double longitude, std::size_t p) {
        out[p] = daily_insolation_true(orbit, longitude, latitude_radians(latitude), so);
      });
      break;
    case Quantity::daily_mean:
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double longitude, std::size_t p) {
        out[p] = daily_insolation_mean(orbit, longitude, latitude_radians(latitude), so);
      });
      break;
    case Quantity::monthly:
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double month, std::size_t p) {
        const MonthlyMean mean =
            monthly_mean_insolation(orbit, static_cast<std::int32_t>(month), latitude_radians(latitude), so);
        // A month flagged as polar night is left out of the count even if it did not converge. The
        // value is stored in either case.
        if (!mean.converged && !mean.polar_night) ++unconverged;
        out[p] = mean.value;
      });
      break;
    case Quantity::annual_global:
      each_point(chunk, out, [&](const Orbit& orbit, double, double, std::size_t p) {
        out[p] = annual_mean_insolation(orbit, so);
      });
      break;
    case Quantity::annual:
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double, std::size_t p) {
        out[p] = annual_mean_insolation_at_latitude(orbit, latitude_radians(latitude), so);
      });
      break;
    case Quantity::integrated: {
      const std::size_t n = chunk.point_count();
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double, std::size_t p) {
        const IntervalInsolation interval = insolation_between_true_longitudes(
            orbit, settings_.from_deg, settings_.to_deg, latitude_radians(latitude), so);
        // Energy first, then the mean one field further on: this must match the order of
        // integrated_fields, from which the writers take names and units.
        out[p] = interval.energy_GJ_m2;
        out[n + p] = interval.mean;
      });
      break;
    }
    case Quantity::caloric_summer:
    case Quantity::caloric_winter: {
      const bool summer = quantity_ == Quantity::caloric_summer;
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double, std::size_t p) {
        // Both halves are computed for each point and one is kept, so running the two caloric
        // quantities separately does this work twice.
        const CaloricHalfYears halves = caloric_half_years(orbit, latitude_radians(latitude), so);
        out[p] = summer ? halves.summer_GJ_m2 : halves.winter_GJ_m2;
      });
      break;
    }
    case Quantity::threshold: {
      const std::size_t n = chunk.point_count();
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double, std::size_t p) {
        const ThresholdInsolation days = insolation_at_or_above(orbit, settings_.level, latitude_radians(latitude), so);
        // Same order as threshold_fields: energy, then duration.
        out[p] = days.energy_GJ_m2;
        out[n + p] = days.days;
      });
      break;
    }
    case Quantity::day_length:
      each_point(chunk, out, [&](const Orbit& orbit, double latitude, double longitude, std::size_t p) {
        // The solar constant plays no part here, only the geometry of orbit, date and place.
        out[p] = day_length_hours(orbit, longitude, latitude_radians(latitude));
      });
      break;
    case Quantity::orbit: {
      const std::size_t n = chunk.point_count();
      each_point(chunk, out, [&](const Orbit& orbit, double, double, std::size_t p) {
        const OrbitalElements e = orbital_elements(orbit);
        // Five fields in the order of orbit_fields. With n = 100, point 7 has its eccentricity at
        // 7, its obliquity at 107 and its general precession at 407.
        out[p] = e.eccentricity;
        out[n + p] = e.obliquity_deg;
        out[2 * n + p] = e.perihelion_deg;
        out[3 * n + p] = e.climatic_precession;
        out[4 * n + p] = e.general_precession_deg;
      });
      break;
    }
  }
  return unconverged;
}

}  // namespace kerbonix::batch

// The daily formula F = H sin(phi) sin(delta) + cos(phi) cos(delta) sin(H), with
// cos(H) = -tan(phi) tan(delta); F = pi sin(phi) sin(delta) in polar day, 0 in polar
// night; the daily insolation is so F / (pi rho^2). Its slope: dF/ddelta is
// H sin(phi) cos(delta) - cos(phi) sin(delta) sin(H) (the terms of dH cancel), and
// ddelta/dlambda = sin(obliquity) cos(lambda) / cos(delta).
#include "astro/year_integrand.h"

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"

namespace kerbonix {

namespace {

// sqrt(1 - x^2) without the loss of digits near |x| = 1.
double cosine_from_sine(double x) { return std::sqrt((1 - x) * (1 + x)); }

struct HourAngle {
  double cos_h;
  double h;
  double sin_h;
};

HourAngle sunset_hour_angle(const SolarDay& day, const YearPlace& place) {
  const double cos_h = -(place.tan_latitude * day.tan_declination);
  if (cos_h <= -1) return {-1.0, pi, 0.0};
  if (cos_h >= 1) return {1.0, 0.0, 0.0};
  return {cos_h, std::acos(cos_h), cosine_from_sine(cos_h)};
}

double circular_value(const HourAngle& hour, const SolarDay& day, const YearPlace& place) {
  return hour.h * place.sin_latitude * day.sin_declination + place.cos_latitude * day.cos_declination * hour.sin_h;
}

}  // namespace

SolarDay solar_day(double sin_lambda, double sin_obliquity) {
  const double s = sin_obliquity * sin_lambda;
  const double c = cosine_from_sine(s);
  return {s, c, s / c};
}

// At a pole the cosine of the latitude is 0, not that of the double nearest pi/2: at
// the equinox the Sun is on the horizon there all day, as the daily formula has it.
YearPlace year_place(double latitude) {
  const double cos_latitude = std::fabs(latitude) == half_pi ? 0.0 : std::cos(latitude);
  return {latitude, std::sin(latitude), cos_latitude, std::tan(latitude)};
}

double circular_daily(const SolarDay& day, const YearPlace& place) {
  return at_least_zero(circular_value(sunset_hour_angle(day, place), day, place));
}

Daylight daylight_of(const SolarDay& day, const YearPlace& place) {
  const double cos_h = sunset_hour_angle(day, place).cos_h;
  if (cos_h <= -1) return Daylight::polar_day;
  if (cos_h >= 1) return Daylight::polar_night;
  return Daylight::rise_and_set;
}

double circular_daily_both_signs(const SolarDay& day, const YearPlace& place) {
  // At the opposite declination the hour angle is pi - H, with the same sine.
  const HourAngle hour = sunset_hour_angle(day, place);
  const double horizontal = place.cos_latitude * day.cos_declination * hour.sin_h;
  const double vertical = place.sin_latitude * day.sin_declination;
  return at_least_zero(hour.h * vertical + horizontal) + at_least_zero(horizontal - (pi - hour.h) * vertical);
}

YearOrbit year_orbit(const SunOrbit& sun, double so) {
  const double one_minus_e2 = 1 - sun.eccentricity * sun.eccentricity;
  return {sun, std::sin(sun.obliquity), so / (pi * one_minus_e2 * one_minus_e2)};
}

OrbitDay orbit_day(double lambda, const YearOrbit& orbit) {
  const double e = orbit.sun.eccentricity;
  const double anomaly = lambda - orbit.sun.perihelion_longitude;
  const double near = 1 + e * std::cos(anomaly);  // (1 - e^2) / rho
  return {solar_day(std::sin(lambda), orbit.sin_obliquity), orbit.scale * near * near,
          -2 * orbit.scale * near * e * std::sin(anomaly), orbit.sin_obliquity * std::cos(lambda)};
}

DailyValue daily_value(const OrbitDay& on_orbit, const YearPlace& place) {
  const SolarDay& day = on_orbit.day;
  const HourAngle hour = sunset_hour_angle(day, place);
  const double f = circular_value(hour, day, place);
  const double f_slope = (hour.h * place.sin_latitude - place.cos_latitude * day.tan_declination * hour.sin_h) *
                         on_orbit.declination_slope;
  const double value = on_orbit.distance_factor * f;
  return {at_least_zero(value), on_orbit.distance_factor_slope * f + on_orbit.distance_factor * f_slope};
}

DailyValue daily_value(double lambda, const YearOrbit& orbit, const YearPlace& place) {
  return daily_value(orbit_day(lambda, orbit), place);
}

}  // namespace kerbonix

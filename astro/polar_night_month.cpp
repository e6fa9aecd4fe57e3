// The polar-night bound: the true longitudes the month can reach, the sine over them,
// the declination that gives, compared with the polar circle of the latitude.
#include "astro/polar_night_month.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/angle_constants.h"
#include "astro/orbital_longitudes.h"

namespace kerbonix {

namespace {

constexpr double epsilon = std::numeric_limits<double>::epsilon();
constexpr double two_pi = 2 * pi;
// Radians kept between the declination bound and the polar circle.
constexpr double declination_margin = 1e-9;
// Added to the bound on the sine of the declination, far above its rounding.
constexpr double sine_margin = 1e-14;
// More than the points of the integrator's last stage: the rounding its abscissae gather.
constexpr double abscissa_steps = 1 << 20;

struct Range {
  double low;
  double high;
};

// The true longitudes that true_longitude_from_mean gives for mean longitudes in
// [start, end], padded by pad. The series is x plus three sines, so it stays within
// their amplitudes of x, and it increases with x while their slopes cannot outweigh 1.
Range true_longitude_range(const SunOrbit& sun, double start, double end, double pad) {
  const double e = sun.eccentricity;
  const double e3 = e * e * e;
  const double c1 = std::fabs(2 * e - 0.25 * e3);
  const double c2 = 1.25 * (e * e);
  const double c3 = 1.0833333333333333 * e3;
  const double low = start - pad;
  const double high = end + pad;
  if (1 - (c1 + 2 * c2 + 3 * c3) > 0.01) {
    return {true_longitude_from_mean(low, e, sun.perihelion_longitude) - pad,
            true_longitude_from_mean(high, e, sun.perihelion_longitude) + pad};
  }
  const double amplitude = c1 + c2 + c3;
  return {low - amplitude - pad, high + amplitude + pad};
}

// Whether [low, high] may hold an angle of the form peak + 2 pi k, k an integer; the
// test is widened by pad, so that it errs towards yes.
bool may_hold(double peak, Range angles, double pad) {
  const double k = std::ceil((angles.low - pad - peak) / two_pi);
  return peak + two_pi * k <= angles.high + pad;
}

// The sine over a range of angles shorter than a turn, widened by sine_margin.
Range sine_range(Range angles, double pad) {
  const double at_low = std::sin(angles.low);
  const double at_high = std::sin(angles.high);
  const double high = may_hold(half_pi, angles, pad) ? 1.0 : std::max(at_low, at_high);
  const double low = may_hold(-half_pi, angles, pad) ? -1.0 : std::min(at_low, at_high);
  return {low - sine_margin, high + sine_margin};
}

}  // namespace

bool month_proven_in_polar_night(const SunOrbit& sun, double start, double end, double latitude) {
  const double inputs[] = {sun.eccentricity, sun.perihelion_longitude, sun.obliquity, start, end, latitude};
  for (double input : inputs) {
    if (!std::isfinite(input)) return false;
  }
  if (latitude == 0 || std::fabs(latitude) > half_pi) return false;
  const double scale = std::max(std::fabs(start), std::fabs(end)) + std::fabs(sun.perihelion_longitude) + 1;
  const double pad = abscissa_steps * epsilon * scale;
  const Range lambda = true_longitude_range(sun, std::min(start, end), std::max(start, end), pad);
  if (!(lambda.high - lambda.low < two_pi)) return false;
  const Range sine = sine_range(lambda, pad);
  // The sine of the declination is sin(obliquity) sin(lambda).
  const double sin_obliquity = std::sin(sun.obliquity);
  const double a = sin_obliquity * sine.low;
  const double b = sin_obliquity * sine.high;
  const double low = std::max(std::min(a, b) - sine_margin, -1.0);
  const double high = std::min(std::max(a, b) + sine_margin, 1.0);
  // Polar night in the north while the declination stays below latitude - pi/2, in
  // the south while it stays above latitude + pi/2.
  if (latitude > 0) return std::asin(high) <= latitude - half_pi - declination_margin;
  return std::asin(low) >= latitude + half_pi + declination_margin;
}

}  // namespace kerbonix

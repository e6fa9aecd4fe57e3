// The insolation formulas written out plainly, the way a straightforward program
// would: the yardstick that the bench measures the program against. Same
// constants and the same order of operations, so the values agree to the bit;
// nothing is precomputed across calls.
#pragma once

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>

namespace kerbonix::plain {

constexpr double pi = 3.141592653589793;
constexpr double half_pi = 1.5707963267948966;

// The distance factor rho and the declination delta follow from the true longitude lambda; all
// angles are in radians. The latitude phi then falls into one of three cases: the sun rises and
// sets, stays up, or stays down.
inline double daily_insolation(double lambda, double e, double peri, double eps, double phi, double so) {
  const double rho = (1 - e * e) / (e * std::cos(lambda - peri) + 1);
  const double delta = std::asin(std::sin(eps) * std::sin(lambda));
  const double m = half_pi - std::fabs(delta);
  // Inside these bounds tan(phi) * tan(delta) stays between -1 and 1, so acos has a real result.
  // With delta = 0.4 the bound m is about 1.171.
  if (-m < phi && phi < m) {
    const double h0 = std::acos(-(std::tan(phi) * std::tan(delta)));
    return (h0 * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(h0)) * so /
           (rho * rho * pi);
  }
  // All-day sun puts h0 at pi, which removes the sin(h0) term and cancels the pi below. With delta
  // = 0.4, phi = 1.3 passes the first test, while phi = -1.3 passes neither and gets 0.
  if (phi >= half_pi - delta || phi <= -(delta + half_pi)) return std::sin(phi) * so * std::sin(delta) / (rho * rho);
  return 0.0;
}

inline double mean_longitude_from_true(double lambda, double e, double peri) {
  const double beta = std::pow(1 - e * e, 0.5);
  const double a = lambda - peri;
  const double e3 = e * e * e;
  return lambda - 2 * (0.5 * e + 0.125 * e3) * (beta + 1) * std::sin(a) -
         0.25 * (e * e) * (beta + 0.5) * std::sin(2 * a) + e3 * (beta + 0.3333333333333333) * std::sin(3 * a);
}

// A series in e up to its cube, so no equation is solved by iteration. With e = 0.0167 and
// lambda_m a quarter turn past peri, the result is about 0.0334 rad ahead of lambda_m.
inline double true_longitude_from_mean(double lambda_m, double e, double peri) {
  const double a = lambda_m - peri;
  const double e3 = e * e * e;
  return lambda_m + (2 * e - 0.25 * e3) * std::sin(a) + 1.25 * (e * e) * std::sin(2 * a) +
         1.0833333333333333 * e3 * std::sin(3 * a);
}

// Only the length of the eccentricity vector matters, not its direction; e must stay below 1. A
// circular orbit gives so / 4.
inline double annual_mean_insolation(double ecc_cos_peri, double ecc_sin_peri, double so) {
  const double e = std::sqrt(ecc_sin_peri * ecc_sin_peri + ecc_cos_peri * ecc_cos_peri);
  return so / (std::sqrt(1 - e * e) * 4);
}

// The monthly mean: Romberg integration of the daily insolation over 30 degrees of
// mean longitude, with Neville extrapolation over the last five trapezoid sums.
struct Month {
  double e, peri, eps, phi, so;
  double integrand(double x) const {
    return daily_insolation(true_longitude_from_mean(x, e, peri), e, peri, eps, phi, so);
  }
};

// Extrapolates the points (xa, ya) to x = 0: y receives the estimate and dy the last correction,
// which romberg takes as the error. The xa must differ, since their differences divide.
inline void extrapolate(const double* xa, const double* ya, double& y, double& dy) {
  constexpr int n = 5;
  double c[n], d[n];
  int ns = 0;
  double dif = std::fabs(xa[0]);
  for (int i = 0; i < n; ++i) {
    if (std::fabs(xa[i]) < dif) {
      ns = i;
      dif = std::fabs(xa[i]);
    }
    c[i] = d[i] = ya[i];
  }
  y = ya[ns];
  for (int m = 1; m < n; ++m) {
    // Ascending i lets c and d be updated in place: c[i + 1] still holds the previous level's
    // value when it is read.
    for (int i = 0; i < n - m; ++i) {
      const double ho = xa[i] - 0.0, hp = xa[i + m] - 0.0;
      const double den = (c[i + 1] - d[i]) / (ho - hp);
      d[i] = hp * den;
      c[i] = ho * den;
    }
    // Chooses the path through the table nearest its middle. Romberg's shrinking h makes ns start
    // at 4, so the corrections are d[3], d[2], d[1] and d[0].
    if (2 * ns < n - m) {
      dy = c[ns];
    } else {
      dy = d[ns - 1];
      --ns;
    }
    y = y + dy;
  }
}

inline double romberg(const Month& f, double a, double b) {
  double s[21] = {}, h[21] = {};
  double y = 0, dy = 0;
  long count = 1;
  h[0] = 1;
  // Each level halves the step. As the trapezoid error goes with the square of the step, h is
  // quartered each time and the extrapolation runs in h.
  for (int j = 1; j <= 20; ++j) {
    if (j == 1) {
      const double fa = f.integrand(a);
      const double fb = f.integrand(b);
      s[0] = (b - a) * 0.5 * (fb + fa);
      count = 1;
    } else {
      const double t = static_cast<double>(count);
      const double del = (b - a) / t;
      double x = a + 0.5 * del, sum = 0;
      // Only the new midpoints are evaluated; the average below reuses the previous sum, which the
      // end of the last level copied into s[j - 1]. Level 2 adds one point, level 3 two, level 4
      // four.
      for (long i = 0; i < count; ++i) {
        sum = f.integrand(x) + sum;
        x = x + del;
      }
      s[j - 1] = 0.5 * ((b - a) * sum / t + s[j - 1]);
      count = 2 * count;
    }
    if (j >= 5) {
      extrapolate(&h[j - 5], &s[j - 5], y, dy);
      if (std::fabs(dy) < 1.0e-6 * std::fabs(y)) return y;
    }
    s[j] = s[j - 1];
    h[j] = 0.25 * h[j - 1];
  }
  // After twenty levels short of the tolerance, this waits for a line or the end of standard
  // input, then returns the last estimate.
  std::fputs("Too many steps.", stdout);
  std::fflush(stdout);
  std::string discarded;
  std::getline(std::cin, discarded);
  return y;
}

inline double monthly_mean_insolation(int month, double ecc_cos_peri, double ecc_sin_peri, double eps,
                                      double precession, double phi, double so) {
  Month f;
  f.phi = phi;
  f.eps = eps;
  f.peri = std::atan2(ecc_sin_peri, ecc_cos_peri) + precession + pi;
  f.e = std::sqrt(ecc_sin_peri * ecc_sin_peri + ecc_cos_peri * ecc_cos_peri);
  f.so = so;
  const double equinox = mean_longitude_from_true(0, f.e, f.peri);
  // Month 4 starts at the equinox, true longitude 0, and each month spans 30 degrees of mean
  // longitude; month 1 starts 90 degrees before it.
  const double start = static_cast<double>(month - 4) * pi * 30 / 180 + equinox;
  const double end = start + 0.5235987755982988;
  return romberg(f, start, end) / 30 / pi * 180;
}

}  // namespace kerbonix::plain

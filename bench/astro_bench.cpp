// Cost of the insolation astronomy: one daily value (and the same formula written
// plainly, as the yardstick), one integrand evaluation, an ordinary monthly mean and
// a monthly mean in polar night (all 20 stages).
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/monthly_insolation.h"
#include "astro/orbital_longitudes.h"
#include "bench/plain_insolation.h"

namespace kerbonix {
namespace {

constexpr double degree = pi / 180;
constexpr double eccentricity = 0.016704;
constexpr double table_perihelion = (282.94 - 180) * degree;
const double ecc_cos_peri = eccentricity * std::cos(table_perihelion);
const double ecc_sin_peri = eccentricity * std::sin(table_perihelion);
constexpr double obliquity = 23.44 * degree;
constexpr double so = 1365;
const Orbit orbit{ecc_cos_peri, ecc_sin_peri, obliquity, 0.0};
const SunOrbit sun{eccentricity, 282.94 * degree, obliquity};

void BM_DailyInsolation(benchmark::State& state) {
  double lambda = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lambda);
    benchmark::DoNotOptimize(daily_insolation(lambda, sun, 65 * degree, so));
  }
}
BENCHMARK(BM_DailyInsolation);

// Every argument is hidden from the optimiser on every pass, so that the plain loop
// cannot fold the sines of its constant latitude and obliquity out of the loop.
void BM_DailyInsolationPlainLoop(benchmark::State& state) {
  double solar_constant = so;
  double lambda = 1.0;
  double e = eccentricity;
  double perihelion = 282.94 * degree;
  double epsilon = obliquity;
  double phi = 65 * degree;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lambda);
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(perihelion);
    benchmark::DoNotOptimize(epsilon);
    benchmark::DoNotOptimize(phi);
    benchmark::DoNotOptimize(solar_constant);
    benchmark::DoNotOptimize(plain::daily_insolation(lambda, e, perihelion, epsilon, phi, solar_constant));
  }
}
BENCHMARK(BM_DailyInsolationPlainLoop);

// The integrand of the monthly mean: a mean longitude turned into a true one, then the
// daily formula with its fixed terms formed beforehand.
void BM_MonthlyIntegrand(benchmark::State& state) {
  const DailyFixedTerms fixed = daily_fixed_terms(sun, 65 * degree, so);
  double x = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    const double lambda = true_longitude_from_mean(x, sun.eccentricity, sun.perihelion_longitude);
    benchmark::DoNotOptimize(daily_insolation(lambda, fixed));
  }
}
BENCHMARK(BM_MonthlyIntegrand);

void BM_MonthlyMeanOrdinary(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(monthly_mean_insolation(orbit, 7, 65 * degree, so));
  }
}
BENCHMARK(BM_MonthlyMeanOrdinary);

void BM_MonthlyMeanPolarNight(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(monthly_mean_insolation(orbit, 12, 80 * degree, so));
  }
}
BENCHMARK(BM_MonthlyMeanPolarNight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kerbonix

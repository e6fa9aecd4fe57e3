// Cost of the insolation astronomy: one daily value (and the same formula written
// plainly, as the yardstick), one integrand evaluation, an ordinary monthly mean and
// a monthly mean in polar night (all 20 stages and a pause).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "astro/angle_constants.h"
#include "astro/daily_insolation.h"
#include "astro/monthly_insolation.h"
#include "bench/plain_insolation.h"
#include "solution/program_settings.h"
#include "textio/console.h"

namespace kerbonix {
namespace {

constexpr double degree = pi / 180;
constexpr double eccentricity = 0.016704;
constexpr double table_perihelion = (282.94 - 180) * degree;
const double ecc_cos_peri = eccentricity * std::cos(table_perihelion);
const double ecc_sin_peri = eccentricity * std::sin(table_perihelion);
constexpr double obliquity = 23.44 * degree;

void BM_DailyInsolation(benchmark::State& state) {
  settings().so = 1365;
  double lambda = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lambda);
    benchmark::DoNotOptimize(
        daily_insolation(lambda, eccentricity, 282.94 * degree, obliquity, 65 * degree));
  }
}
BENCHMARK(BM_DailyInsolation);

// Every argument is hidden from the optimiser on every pass, so that the plain loop
// cannot fold the sines of its constant latitude and obliquity out of the loop.
void BM_DailyInsolationPlainLoop(benchmark::State& state) {
  double so = 1365;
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
    benchmark::DoNotOptimize(so);
    benchmark::DoNotOptimize(plain::daily_insolation(lambda, e, perihelion, epsilon, phi, so));
  }
}
BENCHMARK(BM_DailyInsolationPlainLoop);

void BM_MonthlyIntegrand(benchmark::State& state) {
  settings().so = 1365;
  monthly_integrand_state = {eccentricity, 282.94 * degree, 65 * degree, obliquity};
  double x = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(monthly_integrand(x));
  }
}
BENCHMARK(BM_MonthlyIntegrand);

void BM_MonthlyMeanOrdinary(benchmark::State& state) {
  settings().so = 1365;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        monthly_mean_insolation(7, ecc_cos_peri, ecc_sin_peri, obliquity, 0.0, 65 * degree));
  }
}
BENCHMARK(BM_MonthlyMeanOrdinary);

// Every iteration pauses once; the answers come from a file of empty lines.
void BM_MonthlyMeanPolarNight(benchmark::State& state) {
  settings().so = 1365;
  std::FILE* answers = std::tmpfile();
  std::FILE* shown = std::fopen("/dev/null", "w");
  const std::string lines(100000, '\n');
  std::fwrite(lines.data(), 1, lines.size(), answers);
  std::fflush(answers);
  lseek(fileno(answers), 0, SEEK_SET);
  attach_console(fileno(answers), fileno(shown));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        monthly_mean_insolation(12, ecc_cos_peri, ecc_sin_peri, obliquity, 0.0, 80 * degree));
  }
  attach_console(0, 1);
  std::fclose(answers);
  std::fclose(shown);
}
BENCHMARK(BM_MonthlyMeanPolarNight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kerbonix

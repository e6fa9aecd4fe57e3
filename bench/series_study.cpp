// Kerbonix-series-study: how many terms of a series solution a faithful evaluation
// needs. The leading N terms by |amplitude| (the files list them so) are compared with
// the full sums at every thousand years of a span, and the full sums are timed.
// Usage: Kerbonix-series-study COEFFICIENTS_DIRECTORY [FROM_KYR TO_KYR]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "series/orbital_series.h"
#include "series/series_coefficients.h"

namespace {

using kerbonix::SeriesTerm;

constexpr double degrees_per_arcsec = 1.0 / 3600.0;
constexpr double radians_per_degree = 3.141592653589793 / 180.0;

// The faithful limits: 1e-6 in e, 1e-5 degrees in obliquity and 1e-4 degrees in the
// perihelion longitude from the moving equinox (which the precession carries alone).
constexpr double obliquity_limit_deg = 1e-5;
constexpr double perihelion_limit_deg = 1e-4;

// The partial sums after every term, at one date: cosines for the obliquity, sines for
// the precession, each in arcsec.
std::vector<double> partial_sums(const std::vector<SeriesTerm>& terms, double t, bool sine) {
  std::vector<double> sums;
  sums.reserve(terms.size());
  double sum = 0.0;
  for (const SeriesTerm& term : terms) {
    const double angle = radians_per_degree * (degrees_per_arcsec * term.rate * t + term.phase);
    sum += term.amplitude * (sine ? std::sin(angle) : std::cos(angle));
    sums.push_back(sum);
  }
  return sums;
}

// The largest difference, in degrees, of the sum of the leading n terms from the full
// sum over all dates, for every n.
std::vector<double> largest_differences(const std::vector<SeriesTerm>& terms, const std::vector<double>& dates,
                                        bool sine) {
  std::vector<double> largest(terms.size(), 0.0);
  for (const double t : dates) {
    const auto sums = partial_sums(terms, t, sine);
    for (std::size_t n = 0; n < sums.size(); ++n) {
      largest[n] = std::max(largest[n], degrees_per_arcsec * std::fabs(sums[n] - sums.back()));
    }
  }
  return largest;
}

double tail_sum(const std::vector<SeriesTerm>& terms, std::size_t kept) {
  double tail = 0.0;
  for (std::size_t i = kept; i < terms.size(); ++i) tail += std::fabs(terms[i].amplitude);
  return tail;
}

// The fewest leading terms from which on every longer truncation stays within limit.
std::size_t fewest_faithful(const std::vector<double>& largest, double limit) {
  std::size_t n = largest.size();
  while (n > 1 && largest[n - 2] <= limit) --n;
  return n;
}

void print_scan(const char* name, const std::vector<SeriesTerm>& terms, const std::vector<double>& largest,
                double limit) {
  std::printf("\n%s: %zu terms; leading N terms against the full sum (degrees), tail = sum of |amplitude| left out\n",
              name, terms.size());
  std::printf("%8s %14s %14s\n", "N", "largest diff", "tail (arcsec)");
  const std::size_t fewest = fewest_faithful(largest, limit);
  std::set<std::size_t> shown = {fewest, terms.size()};
  for (std::size_t n = 500; n < terms.size(); n += 500) shown.insert(n);
  for (const std::size_t n : shown) {
    std::printf("%8zu %14.3g %14.4g%s\n", n, largest[n - 1], tail_sum(terms, n),
                n == fewest ? "  <- fewest within the limit" : "");
  }
}

std::size_t shared_angles(const kerbonix::SeriesCoefficients& c) {
  std::set<std::pair<double, double>> obliquity;
  for (const SeriesTerm& term : c.obliquity) obliquity.insert({term.rate, term.phase});
  std::size_t shared = 0;
  for (const SeriesTerm& term : c.precession) shared += obliquity.count({term.rate, term.phase});
  return shared;
}

// The best of five passes over the dates, so that a busy machine shows less.
double seconds_per_date(const kerbonix::SeriesCoefficients& c, const std::vector<double>& dates) {
  const kerbonix::OrbitalSeries series(c);
  double best = 1e300;
  double checksum = 0.0;
  for (int pass = 0; pass < 5; ++pass) {
    const auto start = std::chrono::steady_clock::now();
    for (const double t : dates) checksum += series.at(t).obliquity_deg;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count());
  }
  if (checksum == 0.0) std::printf("(checksum zero)\n");
  return best / static_cast<double>(dates.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: Kerbonix-series-study COEFFICIENTS_DIRECTORY [FROM_KYR TO_KYR]\n");
    return 2;
  }
  const auto coefficients = kerbonix::read_series_coefficients(argv[1]);
  const long from = argc == 4 ? std::atol(argv[2]) : -5000;
  const long to = argc == 4 ? std::atol(argv[3]) : 1000;
  std::vector<double> dates;
  for (long k = from; k <= to; ++k) dates.push_back(1000.0 * static_cast<double>(k));
  std::printf("%s: every thousand years from %ld to %ld kyr (%zu dates)\n", argv[1], from, to, dates.size());

  const auto obliquity = largest_differences(coefficients.obliquity, dates, false);
  const auto precession = largest_differences(coefficients.precession, dates, true);
  print_scan("obliquity", coefficients.obliquity, obliquity, obliquity_limit_deg);
  print_scan("precession (the perihelion longitude)", coefficients.precession, precession, perihelion_limit_deg);

  auto truncated = coefficients;
  truncated.obliquity.resize(fewest_faithful(obliquity, obliquity_limit_deg));
  truncated.precession.resize(fewest_faithful(precession, perihelion_limit_deg));
  const double full = seconds_per_date(coefficients, dates);
  const double leading = seconds_per_date(truncated, dates);
  const std::size_t full_terms =
      coefficients.eccentricity.size() + coefficients.obliquity.size() + coefficients.precession.size();
  const std::size_t leading_terms =
      coefficients.eccentricity.size() + truncated.obliquity.size() + truncated.precession.size();
  std::printf("\ncost per date on one core: full sums (%zu terms) %.1f us; fewest faithful (%zu terms) %.1f us\n",
              full_terms, 1e6 * full, leading_terms, 1e6 * leading);
  std::printf("precession terms whose rate and phase an obliquity term shares: %zu\n", shared_angles(coefficients));
  return 0;
}

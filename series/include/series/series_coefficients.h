// The coefficients of the orbital series, as read from the four CSV files of the
// data directory (obliquity, eccentricity, precession and the constant terms).
#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

namespace kerbonix {

// One term A·cos(rate·t + phase) or A·sin(rate·t + phase) of a series.
struct SeriesTerm {
  double amplitude = 0.0;  // arcsec (obliquity, precession) or dimensionless (eccentricity)
  double rate = 0.0;       // arcsec per year
  double phase = 0.0;      // degrees
};

struct SeriesCoefficients {
  std::vector<SeriesTerm> obliquity;
  std::vector<SeriesTerm> eccentricity;
  std::vector<SeriesTerm> precession;
  double obliquity_constant = 0.0;   // degrees
  double precession_rate = 0.0;      // arcsec per year
  double precession_constant = 0.0;  // degrees
};

// The files of the coefficients, in their directory.
inline constexpr std::array<std::string_view, 4> series_coefficient_file_names = {"obliquity.csv", "eccentricity.csv",
                                                                                  "precession.csv", "constants.csv"};

// Reads obliquity.csv, eccentricity.csv, precession.csv and constants.csv from
// directory. Throws std::runtime_error naming the file and line on any fault.
SeriesCoefficients read_series_coefficients(const std::filesystem::path& directory);

}  // namespace kerbonix

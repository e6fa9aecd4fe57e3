// The text of the four orbital tables for a span of dates on either side of the
// present: one line per date, numbers separated by blanks, lines ending in LF.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "solution/series_coefficients.h"

namespace kerbonix::tables {

struct TableFile {
  std::string_view name;
  std::string text;
};

// Elements and precession for the past (dates 0, −step, −2·step, … most recent
// first), then for the future (0, step, 2·step, …); dates in thousands of years.
using TableSet = std::array<TableFile, 4>;

inline constexpr std::string_view elements_negative_name = "elements-neg.dat";
inline constexpr std::string_view precession_negative_name = "precession-neg.dat";
inline constexpr std::string_view elements_positive_name = "elements-pos.dat";
inline constexpr std::string_view precession_positive_name = "precession-pos.dat";

// The number of dates in each half: k·step for every k ≥ 0 with k·step ≤ span,
// allowing a relative 1e-9 for steps that have no exact binary form (0.1).
std::size_t dates_per_half(double span_kyr, double step_kyr);

TableSet build_table_set(const SeriesCoefficients& coefficients, double span_kyr, double step_kyr);

// The shortest decimal form that reads back as the same double.
std::string shortest_decimal(double value);

}  // namespace kerbonix::tables

// The text of the four orbital tables for a span of dates on either side of the
// present: one line per date, numbers separated by blanks, lines ending in LF.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "decimal/decimal_text.h"
#include "series/orbital_series.h"
#include "series/series_coefficients.h"

namespace kerbonix::tables {

struct TableFile {
  std::string_view name;
  std::string text;
};

// The text of the four tables: elements and precession for the past (dates 0, −step,
// −2·step, … most recent first), then for the future (0, step, 2·step, …); dates in
// thousands of years.
using TableTexts = std::array<TableFile, 4>;

inline constexpr std::string_view elements_negative_name = "elements-neg.dat";
inline constexpr std::string_view precession_negative_name = "precession-neg.dat";
inline constexpr std::string_view elements_positive_name = "elements-pos.dat";
inline constexpr std::string_view precession_positive_name = "precession-pos.dat";
inline constexpr std::array<std::string_view, 4> table_names = {elements_negative_name, precession_negative_name,
                                                                elements_positive_name, precession_positive_name};

// The parameter file written beside the tables, which names them.
inline constexpr std::string_view parameter_file_name = "Kerbonix.par";

// The four files, named and empty.
TableTexts empty_table_texts();

// The numbers of one date, to be written as a line of an element file and a line of its
// precession file: those that the program reads, and the two informative ones.
struct TableEntry {
  double date_kyr = 0.0;
  double ecc_cos_peri = 0.0;    // e·cos ϖ, ϖ in the frame of the tables
  double ecc_sin_peri = 0.0;    // e·sin ϖ
  double eccentricity = 0.0;    // informative: e
  double perihelion_deg = 0.0;  // informative: ϖ + ψ, from the moving equinox, in [0, 360)
  double obliquity_rad = 0.0;
  double precession_rad = 0.0;  // ψ
};

// The entry of an orbit whose obliquity is given apart, in radians; the informative
// numbers come from eccentricity() and perihelion_from_moving_equinox_deg().
TableEntry table_entry(double date_kyr, const OrbitAtTime& orbit, double obliquity_rad);

// Appends the line of one date to an element file and to its precession file:
// "date e·cos ϖ e·sin ϖ e ϖ+ψ" and "date ε ψ", every number as its shortest decimal.
void append_table_entry(TableFile& elements, TableFile& precession, const TableEntry& entry);

// The number of dates in each half: k·step for every k ≥ 0 with k·step ≤ span,
// allowing a relative 1e-9 for steps that have no exact binary form (0.1).
std::size_t dates_per_half(double span_kyr, double step_kyr);

// The k-th date of a grid, in thousands of years and in years. When the step is a
// whole number of years, the date is k·step computed in years, so that it is the
// double nearest to its decimal value (11.6, not 11.600000000000001).
struct GridDate {
  double kyr = 0.0;
  double years = 0.0;
};
GridDate grid_date(std::size_t k, double step_kyr);

// The dates of the tables of a series: from from_kyr ≤ 0 to to_kyr ≥ 0, in thousands of
// years after 1950, the multiples of step_kyr within that span, 0 in both halves.
struct TableSpan {
  double from_kyr = -1000.0;
  double to_kyr = 1000.0;
  double step_kyr = 1.0;
};

// The number of dates of the tables, 0 counted once, and the oldest and the newest.
std::size_t table_date_count(const TableSpan& span);
double oldest_date_kyr(const TableSpan& span);
double newest_date_kyr(const TableSpan& span);

// The four tables of the series over the span, its dates shared out among threads; the
// texts are the same for any number of threads.
TableTexts build_table_texts(const OrbitalSeries& series, const TableSpan& span, unsigned threads);

}  // namespace kerbonix::tables

// The program forms its first date as datedebut × 1,000,000, adds pas again and again
// and counts the dates as |datefin − datedebut| / |pas| + 1, cut to a whole number.
#include "tables/import_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "decimal/decimal_text.h"
#include "tables/table_text.h"

namespace kerbonix::tables {
namespace {

// A step that differs from the spacing by more than this share is a gap.
constexpr double gap_tolerance = 1e-6;

// The date in millions of years for the parameter file. The start-up multiplies it by
// 1,000,000 and counts the dates of the span from it; so its product is the date in
// years where a double gives that, and else the product nearest to it on the side
// away from the span (away: -1 before it, +1 after it), so that the count of the
// dates keeps the last one.
double start_up_myr(double kyr, double away) {
  constexpr int max_steps = 8;
  const double years = scaled_decimal(kyr, 3);
  const double nearest = scaled_decimal(kyr, -3);
  const double outward = away * std::numeric_limits<double>::infinity();
  const auto beyond_or_at = [&](double myr) { return (myr * 1000000.0 - years) * away >= 0.0; };
  if (nearest * 1000000.0 == years) return nearest;
  // Products of neighbouring doubles lie a unit or two of the last place apart.
  double myr = nearest;
  for (int step = 0; step < max_steps && !beyond_or_at(myr); ++step) myr = std::nextafter(myr, outward);
  for (int step = 0; step < max_steps && beyond_or_at(std::nextafter(myr, -outward)); ++step) {
    myr = std::nextafter(myr, -outward);
  }
  return myr;
}

}  // namespace

double intended_decimal(double value, double tolerance) {
  for (int digits = 1; digits < 17; ++digits) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    double rounded = 0.0;
    std::from_chars(buffer, written.ptr, rounded);
    if (std::fabs(rounded - value) <= tolerance) return rounded;
  }
  return value;
}

ImportGrid even_grid(double oldest_kyr, double newest_kyr, double spacing_kyr) {
  return {.datedebut_myr = start_up_myr(oldest_kyr, -1.0),
          .datefin_myr = newest_kyr < 0.0 ? start_up_myr(newest_kyr, 1.0) : 0.0,
          .pas_years = scaled_decimal(spacing_kyr, 3),
          .spacing_kyr = spacing_kyr,
          .first_gap = std::nullopt};
}

ImportGrid import_grid(std::span<const ImportedOrbit> dates) {
  const double first = dates.front().date_kyr;
  const double last = dates.back().date_kyr;
  const double oldest = std::min(first, last);
  const double newest = std::max(first, last);
  if (dates.size() < 2) return even_grid(oldest, newest, 1.0);

  // Each date carries at most half a unit of its last binary place.
  const auto step_at = [&](std::size_t i) { return std::fabs(dates[i].date_kyr - dates[i - 1].date_kyr); };
  const double magnitude = std::max(std::fabs(dates[0].date_kyr), std::fabs(dates[1].date_kyr));
  ImportGrid grid =
      even_grid(oldest, newest, intended_decimal(step_at(1), 4.0 * std::numeric_limits<double>::epsilon() * magnitude));
  for (std::size_t i = 2; i < dates.size(); ++i) {
    if (std::fabs(step_at(i) - grid.spacing_kyr) > gap_tolerance * grid.spacing_kyr) {
      grid.first_gap = i;
      break;
    }
  }
  return grid;
}

std::string parameter_file_text(const ImportGrid& grid, const WrittenDates& dates, double solar_constant) {
  const auto number = [](double value) { return shortest_decimal(value); };
  const std::string writer = "! Written by Kerbonix-tables " + std::string(dates.writer) + ": ";
  std::string text;
  if (dates.count == 1) {
    text += writer + "the one date " + number(dates.oldest_kyr) + " thousand years after 1950.\n";
  } else {
    text += writer + std::to_string(dates.count) + " dates from " + number(dates.oldest_kyr) + " to " +
            number(dates.newest_kyr) + "\n";
    text += "! thousand years after 1950, one every " + number(grid.spacing_kyr) + " thousand years.\n";
  }
  text += "&NAMSTD\n";
  text += " nomascneg = '" + std::string(elements_negative_name) + "', nomprecneg = '" +
          std::string(precession_negative_name) + "'\n";
  text += " nomascpos = '" + std::string(elements_positive_name) + "', nomprecpos = '" +
          std::string(precession_positive_name) + "'\n";
  text += " ! time grid: first and last date in millions of years, step in years\n";
  text += " datedebut = " + number(grid.datedebut_myr) + ", datefin = " + number(grid.datefin_myr) +
          ", pas = " + number(grid.pas_years) + "\n";
  text += " ! solar constant in watts per square metre\n";
  text += " so = " + number(solar_constant) + "\n";
  text += "/\n";
  return text;
}

}  // namespace kerbonix::tables

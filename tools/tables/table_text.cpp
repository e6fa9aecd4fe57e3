// Writing of the table lines. An element line holds date, e·cos ϖ, e·sin ϖ, e and
// ω̃ (degrees); a precession line holds date, ε and ψ (radians).
#include "tables/table_text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <thread>
#include <vector>

#include "astro/degrees.h"

namespace kerbonix::tables {
namespace {

// Below 2^53 every whole number of years is exact, and so is its product by k.
constexpr double exact_integer_limit = 9007199254740992.0;

void append_numbers(std::string& text, std::initializer_list<double> numbers) {
  bool first = true;
  for (const double number : numbers) {
    // The blank goes before each number except the first, so a line has no leading or trailing
    // blank.
    if (!first) text += ' ';
    append_shortest_decimal(text, number);
    first = false;
  }
  text += '\n';
}

std::size_t past_dates(const TableSpan& span) { return dates_per_half(-span.from_kyr, span.step_kyr); }

std::size_t future_dates(const TableSpan& span) { return dates_per_half(span.to_kyr, span.step_kyr); }

}  // namespace

TableTexts empty_table_texts() {
  return {{{elements_negative_name, {}},
           {precession_negative_name, {}},
           {elements_positive_name, {}},
           {precession_positive_name, {}}}};
}

TableEntry table_entry(double date_kyr, const OrbitAtTime& orbit, double obliquity_rad) {
  return {.date_kyr = date_kyr,
          .ecc_cos_peri = orbit.ecc_cos_peri,
          .ecc_sin_peri = orbit.ecc_sin_peri,
          .eccentricity = eccentricity(orbit),
          .perihelion_deg = perihelion_from_moving_equinox_deg(orbit),
          .obliquity_rad = obliquity_rad,
          .precession_rad = radians_from_degrees(orbit.precession_deg)};
}

void append_table_entry(TableFile& elements, TableFile& precession, const TableEntry& entry) {
  append_numbers(elements.text,
                 {entry.date_kyr, entry.ecc_cos_peri, entry.ecc_sin_peri, entry.eccentricity, entry.perihelion_deg});
  append_numbers(precession.text, {entry.date_kyr, entry.obliquity_rad, entry.precession_rad});
}

std::size_t dates_per_half(double span_kyr, double step_kyr) {
  // In doubles 0.3 / 0.1 gives 2.9999999999999996, which floor alone would cut to 2; the factor
  // lifts it past 3, and the 1 added for date 0 makes 4. The step must be positive and the span
  // not negative, or the cast may be undefined.
  return static_cast<std::size_t>(std::floor(span_kyr / step_kyr * (1.0 + 1e-9))) + 1;
}

GridDate grid_date(std::size_t k, double step_kyr) {
  const double step_years = std::round(1000.0 * step_kyr);
  const double years = static_cast<double>(k) * step_years;
  // A step of 0.1 passes as 100 years, so k = 116 gives 11600 / 1000, rounded once. A step of
  // 0.0005 rounds to 1 year, fails the comparison and uses the plain product below.
  if (step_years / 1000.0 == step_kyr && years < exact_integer_limit) return {years / 1000.0, years};
  const double kyr = static_cast<double>(k) * step_kyr;
  return {kyr, 1000.0 * kyr};
}

std::size_t table_date_count(const TableSpan& span) { return past_dates(span) + future_dates(span) - 1; }

double oldest_date_kyr(const TableSpan& span) { return -grid_date(past_dates(span) - 1, span.step_kyr).kyr + 0.0; }

double newest_date_kyr(const TableSpan& span) { return grid_date(future_dates(span) - 1, span.step_kyr).kyr; }

TableTexts build_table_texts(const OrbitalSeries& series, const TableSpan& span, unsigned threads) {
  // The dates of both halves in the order of the files, past then future.
  struct HalfDate {
    GridDate date;
    double sign;
  };
  std::vector<HalfDate> dates;
  const std::size_t counts[] = {past_dates(span), future_dates(span)};
  dates.reserve(counts[0] + counts[1]);
  for (const int half : {0, 1}) {
    for (std::size_t k = 0; k < counts[half]; ++k)
      dates.push_back({grid_date(k, span.step_kyr), half == 0 ? -1.0 : 1.0});
  }

  // Each date is summed on its own, so that how the dates are shared out changes nothing.
  // Date 0 is evaluated and written as 0, not -0.
  std::vector<OrbitAtTime> orbits(dates.size());
  const std::size_t workers = std::clamp<std::size_t>(threads, 1, dates.size());
  {
    std::vector<std::jthread> running;
    for (std::size_t w = 0; w < workers; ++w) {
      running.emplace_back([&, w] {
        for (std::size_t i = w * dates.size() / workers; i < (w + 1) * dates.size() / workers; ++i) {
          orbits[i] = series.at(dates[i].sign * dates[i].date.years + 0.0);
        }
      });
    }
  }

  TableTexts tables = empty_table_texts();
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const std::size_t half = i < counts[0] ? 0 : 1;
    const TableEntry entry =
        table_entry(dates[i].sign * dates[i].date.kyr + 0.0, orbits[i], radians_from_degrees(orbits[i].obliquity_deg));
    append_table_entry(tables[2 * half], tables[2 * half + 1], entry);
  }
  return tables;
}

}  // namespace kerbonix::tables

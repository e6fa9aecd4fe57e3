// Writing of the table lines. An element line holds date, e·cos ϖ, e·sin ϖ, e and
// ω̃ (degrees); a precession line holds date, ε and ψ (radians).
#include "tools/tables/table_text.h"

#include <charconv>
#include <cmath>

#include "astro/degrees.h"
#include "solution/orbital_series.h"

namespace kerbonix::tables {
namespace {

void append_numbers(std::string& text, std::initializer_list<double> numbers) {
  const char* separator = "";
  for (const double number : numbers) {
    text += separator;
    text += shortest_decimal(number);
    separator = " ";
  }
  text += '\n';
}

void append_date(std::string& elements, std::string& precession, const SeriesCoefficients& coefficients,
                 double date_kyr) {
  const OrbitAtTime orbit = evaluate_orbit(coefficients, 1000.0 * date_kyr);
  append_numbers(elements, {date_kyr, orbit.ecc_cos_peri, orbit.ecc_sin_peri, eccentricity(orbit),
                            perihelion_from_moving_equinox_deg(orbit)});
  append_numbers(precession,
                 {date_kyr, radians_from_degrees(orbit.obliquity_deg), radians_from_degrees(orbit.precession_deg)});
}

}  // namespace

std::string shortest_decimal(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::size_t dates_per_half(double span_kyr, double step_kyr) {
  return static_cast<std::size_t>(std::floor(span_kyr / step_kyr * (1.0 + 1e-9))) + 1;
}

TableSet build_table_set(const SeriesCoefficients& coefficients, double span_kyr, double step_kyr) {
  TableSet tables{{{elements_negative_name, {}},
                   {precession_negative_name, {}},
                   {elements_positive_name, {}},
                   {precession_positive_name, {}}}};
  const std::size_t count = dates_per_half(span_kyr, step_kyr);
  for (std::size_t k = 0; k < count; ++k) {
    // Date 0 is written as "0", not "-0".
    const double distance_kyr = static_cast<double>(k) * step_kyr;
    append_date(tables[0].text, tables[1].text, coefficients, k == 0 ? 0.0 : -distance_kyr);
    append_date(tables[2].text, tables[3].text, coefficients, distance_kyr);
  }
  return tables;
}

}  // namespace kerbonix::tables

#include "batch/orbit_source.h"

#include <cmath>

#include "astro/degrees.h"
#include "decimal/decimal_text.h"
#include "series/orbital_series.h"

namespace kerbonix::batch {

namespace {

struct OrbitAt {
  double date_kyr;
  std::optional<Orbit> operator()(const TableOrbits& source) const {
    return source.tables.orbit_at(date_kyr, source.interpolate);
  }
  // The years of the date's decimal, exactly as the table generator forms them.
  std::optional<Orbit> operator()(const SeriesOrbits& source) const {
    return orbit_of(source.series.at(scaled_decimal(date_kyr, 3)));
  }
  std::optional<Orbit> operator()(const FixedOrbit& source) const { return source.orbit; }
};

}  // namespace

Orbit orbit_from_elements(double eccentricity, double obliquity_deg, double perihelion_deg) {
  // The Sun's perihelion is half a turn from the Earth's; with no precession, atan2 of
  // the vector plus half a turn gives it back.
  const double perihelion = radians_from_degrees(perihelion_deg);
  return {eccentricity * std::cos(perihelion), eccentricity * std::sin(perihelion), radians_from_degrees(obliquity_deg),
          0.0};
}

std::string table_description(const std::string& parameter_file, bool interpolate) {
  std::string description = "tables of " + parameter_file;
  if (interpolate) description += ", interpolated linearly between their lines";
  return description;
}

std::string series_description(std::string_view solution) { return std::string(solution) + " series"; }

std::optional<Orbit> OrbitSource::orbit_at(double date_kyr) const { return std::visit(OrbitAt{date_kyr}, source_); }

bool OrbitSource::between_table_lines(double date_kyr) const {
  const auto* tables = std::get_if<TableOrbits>(&source_);
  return tables && !tables->interpolate && !tables->tables.orbit_at(date_kyr, false) &&
         tables->tables.orbit_at(date_kyr, true);
}

}  // namespace kerbonix::batch

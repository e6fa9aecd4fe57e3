// Where the orbit of each date comes from: the tables of the parameter file held in
// memory, the series evaluated at the date, or one orbit given on the command line.
// Read-only after set-up, so any number of workers ask it at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "astro/orbit.h"
#include "solution/loaded_tables.h"
#include "series/orbital_series.h"

namespace kerbonix::batch {

struct TableOrbits {
  LoadedTables tables;
  bool interpolate = false;
};

struct SeriesOrbits {
  OrbitalSeries series;
};

struct FixedOrbit {
  Orbit orbit;
};

// The orbit of an eccentricity, an obliquity and a longitude of perihelion from the
// moving equinox (degrees), as climate-model protocols give them: the perihelion
// carried by the eccentricity vector, no precession.
Orbit orbit_from_elements(double eccentricity, double obliquity_deg, double perihelion_deg);

// The solar constant when no parameter file gives one (W/m2, as in the bundled one).
inline constexpr double default_solar_constant = 1365.0;

// The descriptions of the sources, for the output's metadata.
std::string table_description(const std::string& parameter_file, bool interpolate);
std::string series_description(std::string_view solution);

class OrbitSource {
 public:
  using Source = std::variant<TableOrbits, SeriesOrbits, FixedOrbit>;

  OrbitSource(Source source, std::string description)
      : source_(std::move(source)), description_(std::move(description)) {}

  // The orbit at a date in thousands of years after 1950; nothing for a date the tables
  // do not hold.
  std::optional<Orbit> orbit_at(double date_kyr) const;

  // Whether the date has no orbit here but lies between two lines of tables read
  // without interpolation, which would give it one.
  bool between_table_lines(double date_kyr) const;

  // Whether each date's orbit is summed from the series (and costs accordingly).
  bool evaluates_series() const { return std::holds_alternative<SeriesOrbits>(source_); }

  // How the orbits were obtained, for the output's metadata.
  const std::string& description() const { return description_; }

 private:
  Source source_;
  std::string description_;
};

}  // namespace kerbonix::batch

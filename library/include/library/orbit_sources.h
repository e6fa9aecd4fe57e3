// The orbit sources that callers of the library create: a bundled series, the tables of
// a parameter file, or one orbit as climate-model protocols give it. Each knows its
// solar constant and its description; read-only once made, so any number of threads
// ask it at once.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/orbit_source.h"
#include "batch/run_attributes.h"
#include "series/bundled_solutions.h"

namespace kerbonix::library {

class Source {
 public:
  Source(batch::OrbitSource orbits, double solar_constant, const BundledSolution* series = nullptr,
         std::optional<batch::GivenElements> given = std::nullopt)
      : orbits_(std::move(orbits)), solar_constant_(solar_constant), series_(series), given_(given) {}

  // Whether orbits depend on a date: all but a single orbit.
  bool dated() const { return !given_; }
  const batch::OrbitSource& orbits() const { return orbits_; }
  // The parameter file's so for tables, else 1365 W/m2.
  double solar_constant() const { return solar_constant_; }
  const std::string& description() const { return orbits_.description(); }

  // The warning for dates outside the span of the series, if any date is.
  std::optional<std::string> date_warning(std::span<const double> dates_kyr) const;

  // What a grid file of the row's values from this source records of them.
  std::vector<GridAttribute> file_attributes(std::string history, double so, const QuantityRow& row,
                                             const QuantitySettings& settings) const;

 private:
  batch::OrbitSource orbits_;
  double solar_constant_;
  const BundledSolution* series_;
  std::optional<batch::GivenElements> given_;
};

// The bundled series of that name from the coefficients in `directory`, else from the
// first of `defaults` (each the folder that holds the solutions' folders) that has
// them. Throws LibraryError.
Source series_source(std::string_view solution, const std::optional<std::filesystem::path>& directory,
                     const std::vector<std::filesystem::path>& defaults);

// The four tables of a parameter file (names relative to its folder); a half whose two
// names are empty stays empty. Throws LibraryError.
Source table_source(const std::filesystem::path& parameter_file, bool interpolate);

// One orbit: eccentricity in [0, 1), obliquity and longitude of perihelion from the
// moving equinox in degrees. Throws LibraryError.
Source fixed_source(double eccentricity, double obliquity_deg, double perihelion_deg);

}  // namespace kerbonix::library

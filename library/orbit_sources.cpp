/*
 * Builds a Source from a bundled series, a parameter file's tables or one set of elements, and
 * answers what a Source reports about its dates and its grid file. Each builder checks or loads
 * its input before the Source is constructed. Failures of the batch layer arrive as BatchError and
 * leave as LibraryError, after a look at the disk to tell a missing file from a bad one.
 */
#include "library/orbit_sources.h"

#include <cmath>
#include <mutex>

#include "batch/batch_error.h"
#include "batch/solution_files.h"
#include "library/library_error.h"

namespace kerbonix::library {

namespace {

// The parameter file is read through the text layer's units, which the whole process
// shares: one at a time.
std::mutex table_loading;

}  // namespace

std::optional<std::string> Source::date_warning(std::span<const double> dates_kyr) const {
  // Tables and single orbits carry no series, so they give no warning; the null test must come
  // before the dereference.
  if (!series_ || !any_beyond_span(*series_, dates_kyr)) return std::nullopt;
  return std::string(series_->beyond_span);
}

std::vector<GridAttribute> Source::file_attributes(std::string history, double so, const QuantityRow& row,
                                                   const QuantitySettings& settings) const {
  return batch::run_attributes({description(), series_, std::move(history), so, given_}, row, settings);
}

Source series_source(std::string_view solution, const std::optional<std::filesystem::path>& directory,
                     const std::vector<std::filesystem::path>& defaults) {
  const BundledSolution* series = bundled_solution(solution);
  if (!series) {
    fail_argument(batch::in_quotes(solution) + " is not a bundled series; choose " + bundled_solution_names());
  }
  std::filesystem::path chosen;
  if (directory) {
    chosen = *directory;
  } else {
    std::vector<std::filesystem::path> candidates;
    // A default folder gets the solution's name appended, whereas a directory given by the caller
    // is used as it stands.
    for (const std::filesystem::path& folder : defaults) candidates.push_back(folder / solution);
    const auto found = first_directory(candidates);
    if (!found) {
      throw LibraryError{ErrorKind::missing_file,
                         coefficients_not_beside(solution, "the library", candidates) + "; name their folder"};
    }
    chosen = *found;
  }
  try {
    return {batch::OrbitSource(batch::SeriesOrbits{OrbitalSeries(batch::load_coefficients(chosen))},
                               batch::series_description(solution)),
            batch::default_solar_constant, series};
  } catch (const batch::BatchError& error) {
    throw library_error(error, !std::filesystem::is_directory(chosen) ||
                                   any_missing({chosen / "obliquity.csv", chosen / "eccentricity.csv",
                                                chosen / "precession.csv", chosen / "constants.csv"}));
  }
}

Source table_source(const std::filesystem::path& parameter_file, bool interpolate) {
  // Held until the tables are loaded as well, and released when a throw leaves the function.
  const std::lock_guard lock(table_loading);
  try {
    const batch::ParameterFile parameters = batch::read_parameters(parameter_file.string());
    const TableNames names = batch::table_paths(parameters);
    // One name is enough to ask for a half; with both empty it is not requested.
    const bool negative = !names.negative_elements.empty() || !names.negative_precession.empty();
    const bool positive = !names.positive_elements.empty() || !names.positive_precession.empty();
    // The inner try knows the table names, so a missing table is told from a missing parameter
    // file. The LibraryError it throws passes the outer handler, which catches only BatchError.
    try {
      return {batch::OrbitSource(
                  batch::TableOrbits{batch::load_parameter_tables(parameters, negative, positive), interpolate},
                  batch::table_description(parameters.path.string(), interpolate)),
              parameters.values.so};
    } catch (const batch::BatchError& error) {
      throw library_error(error, any_missing({names.negative_elements, names.negative_precession,
                                              names.positive_elements, names.positive_precession}));
    }
  } catch (const batch::BatchError& error) {
    throw library_error(error, any_missing({parameter_file}));
  }
}

Source fixed_source(double eccentricity, double obliquity_deg, double perihelion_deg) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too; 0 passes
  // and 1 does not.
  if (!(eccentricity >= 0.0 && eccentricity < 1.0)) {
    fail_argument("the eccentricity " + number_text(eccentricity) + " is not in [0, 1)");
  }
  if (!std::isfinite(obliquity_deg) || !std::isfinite(perihelion_deg)) {
    fail_argument("the obliquity and the longitude of perihelion must be finite numbers of degrees");
  }
  const std::string given =
      number_text(eccentricity) + "," + number_text(obliquity_deg) + "," + number_text(perihelion_deg);
  // The given elements make dated() false, and the null series keeps date_warning silent.
  return {batch::OrbitSource(batch::FixedOrbit{batch::orbit_from_elements(eccentricity, obliquity_deg, perihelion_deg)},
                             "the orbit given: " + given),
          batch::default_solar_constant, nullptr, batch::GivenElements{eccentricity, obliquity_deg, perihelion_deg}};
}

}  // namespace kerbonix::library

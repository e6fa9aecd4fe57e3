/*
 * Creates the sources that C callers hold as opaque handles, and frees them. Each constructor
 * hands its factory to created, which runs it under guarded and stores the new handle through the
 * caller's pointer. The caller owns that handle until it passes it to kerbonix_free_source.
 */
#include <optional>

#include "c_calls.h"
#include "library/binary_location.h"

using kerbonix::capi::guarded;
using kerbonix::capi::require;
namespace library = kerbonix::library;

namespace {

// Clears *out before make() runs, so a failed creation leaves a null handle, which can still be
// freed. A null out fails before anything is written.
int created(kerbonix_source** out, const auto& make) {
  return guarded([&] {
    require(out, "the source pointer");
    *out = nullptr;
    *out = new kerbonix_source{make()};
  });
}

}  // namespace

extern "C" int kerbonix_series_source(const char* solution, const char* coefficient_directory,
                                      kerbonix_source** source) {
  return created(source, [&] {
    std::optional<std::filesystem::path> directory;
    // A null directory leaves the optional empty, since a path cannot be built from a null
    // pointer.
    if (coefficient_directory != nullptr) directory = coefficient_directory;
    return library::series_source(
        solution != nullptr ? solution : "berger1978", directory,
        library::coefficient_directories(KERBONIX_SOLUTIONS_INSTALLED, KERBONIX_SOLUTIONS_BUILT));
  });
}

extern "C" int kerbonix_table_source(const char* parameter_file, int interpolate, kerbonix_source** source) {
  return created(source, [&] {
    require(parameter_file, "the parameter file's name");
    return library::table_source(parameter_file, interpolate != 0);
  });
}

extern "C" int kerbonix_orbit_source(double eccentricity, double obliquity_deg, double perihelion_deg,
                                     kerbonix_source** source) {
  return created(source, [&] { return library::fixed_source(eccentricity, obliquity_deg, perihelion_deg); });
}

// Deleting null does nothing, so a handle from a failed creation may be passed.
extern "C" void kerbonix_free_source(kerbonix_source* source) { delete source; }

extern "C" double kerbonix_solar_constant(const kerbonix_source* source) {
  return source != nullptr ? source->source.solar_constant() : 0.0;
}

extern "C" const char* kerbonix_source_description(const kerbonix_source* source) {
  return source != nullptr ? source->source.description().c_str() : "";
}

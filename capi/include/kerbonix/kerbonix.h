/* Kerbonix from C: top-of-atmosphere insolation and orbital values over arrays.
 *
 * Create an orbit source (a bundled series, the tables of a parameter file, or one
 * orbit), ask for the values of a quantity over arrays, and free it. The quantities are
 * those of Kerbonix-batch, by the same names ("daily-true", "monthly", "orbit", ...),
 * each with its place axes (latitude first where it has one), its settings and its
 * fields in the order of the batch program's columns; the values are its doubles. Where
 * forms share a name ("instant"), the name of the form tells them apart
 * ("instant_at_longitude", "instant_on_day", "instant_at_utc"); every quantity also
 * answers to that name, the batch name with underscores. Instants of UTC are seconds
 * since 2000-01-01T00:00:00Z, leap seconds not counted (kerbonix_utc_seconds). Every function returns a
 * status: KERBONIX_OK, or a failure whose text kerbonix_last_error() gives in the
 * calling thread. A source is read-only once created: any number of threads may use it
 * at once. The library writes nothing to the console, installs no signal handler and
 * never ends the program.
 *
 * Units: dates in thousands of years after 1950 (negative in the past), angles in
 * degrees, insolation in W/m2. A date that the source holds no orbit for gives NaN. */
#ifndef KERBONIX_KERBONIX_H
#define KERBONIX_KERBONIX_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define KERBONIX_API __attribute__((visibility("default")))
#else
#define KERBONIX_API
#endif

enum kerbonix_status {
  KERBONIX_OK = 0,
  KERBONIX_BAD_ARGUMENT = 1, /* a value that cannot be used, or a null pointer */
  KERBONIX_NO_SUCH_FILE = 2, /* a file that is not there */
  KERBONIX_FILE_ERROR = 3,   /* a file that cannot be read or holds what it should not */
  KERBONIX_NO_MEMORY = 4,
  KERBONIX_INTERNAL_ERROR = 5
};

/* An orbit source. */
typedef struct kerbonix_source kerbonix_source;

/* The library's version, "MAJOR.MINOR.PATCH". */
KERBONIX_API const char* kerbonix_version(void);

/* The text of the calling thread's last failure; "" when there was none. Valid until the
 * thread's next call of the library. */
KERBONIX_API const char* kerbonix_last_error(void);

/* The calendars of the calendar quantities' setting "calendar", by number. */
enum kerbonix_calendar { KERBONIX_CALENDAR_NOLEAP = 0, KERBONIX_CALENDAR_360_DAY = 1, KERBONIX_CALENDAR_TROPICAL = 2 };

/* A bundled series, "berger1978" (also when solution is NULL) or "berger1990", in double
 * precision, from the coefficient files in coefficient_directory, or from those
 * installed with the library when it is NULL. */
KERBONIX_API int kerbonix_series_source(const char* solution, const char* coefficient_directory,
                                        kerbonix_source** source);

/* The four tables of a parameter file (their names relative to its folder) and its
 * solar constant. Dates match a table line within 1e-6 thousand years; with
 * interpolate non-zero, a date between two lines gets the values interpolated linearly. */
KERBONIX_API int kerbonix_table_source(const char* parameter_file, int interpolate, kerbonix_source** source);

/* One orbit, as climate-model protocols give it: eccentricity in [0, 1), obliquity and
 * longitude of perihelion from the moving equinox (degrees). It has no dates: functions
 * ignore those passed with it, which may be NULL. */
KERBONIX_API int kerbonix_orbit_source(double eccentricity, double obliquity_deg, double perihelion_deg,
                                       kerbonix_source** source);

/* Frees a source; NULL is allowed. */
KERBONIX_API void kerbonix_free_source(kerbonix_source* source);

/* The source's solar constant (W/m2): the parameter file's so, else 1365. */
KERBONIX_API double kerbonix_solar_constant(const kerbonix_source* source);

/* How the source's orbits are obtained, as the batch program's NetCDF files say it. */
KERBONIX_API const char* kerbonix_source_description(const kerbonix_source* source);

/* The seconds since 2000-01-01T00:00:00Z of an instant of UTC, YYYY-MM-DDThh:mm:ssZ. */
KERBONIX_API int kerbonix_utc_seconds(const char* text, double* seconds);

/* How many place axes, settings and fields the quantity has; any pointer may be NULL.
 * The settings array of the quantity's calls holds that many values. */
KERBONIX_API int kerbonix_quantity_shape(const char* quantity, size_t* axes, size_t* settings, size_t* fields);

/* The quantity at n points, element by element: point i at dates_kyr[i] (ignored, and
 * may be NULL, for a source of one orbit) and axes[a][i] for each of its place axes a
 * (axes may be NULL for a quantity without them). settings holds one value for each of
 * its settings, in its order, shared by every point (a calendar by its number; NaN takes
 * a setting's default; NULL takes every default). The quantities of a year ("annual",
 * "integrated", "caloric-summer", "caloric-winter", "threshold") take last the relative
 * tolerance of their integrals, as Kerbonix-batch --tolerance: 1e-14 to 1e-3 (NaN:
 * 1e-12), another is KERBONIX_BAD_ARGUMENT; threshold's settings are {level, tolerance}.
 * solar_constant: W/m2, 0 takes the source's. values receives field f of point i at
 * values[f * n + i]. On the calling thread. */
KERBONIX_API int kerbonix_quantity(const kerbonix_source* source, const char* quantity, size_t n,
                                   const double* dates_kyr, const double* const* axes, const double* settings,
                                   double solar_constant, double* values);

/* The quantity over the grid of its axes at one date: counts[a] values axes[a][...] of
 * each axis, the first outermost and the last fastest (row-major), field f after field
 * f - 1: for two axes, field f of axes[0][i] and axes[1][j] at
 * values[(f * counts[0] + i) * counts[1] + j]. In Fortran order the grid is
 * values(counts[1], counts[0], fields). Otherwise as kerbonix_quantity. */
KERBONIX_API int kerbonix_quantity_grid(const kerbonix_source* source, const char* quantity, double date_kyr,
                                        const size_t* counts, const double* const* axes, const double* settings,
                                        double solar_constant, double* values);

/* The orbital values at n dates (a single orbit is given n times), on the calling thread:
 * eccentricity, obliquity (degrees), longitude of perihelion from the moving equinox
 * (degrees, 0 to 360), climatic precession e sin(perihelion), general precession
 * (degrees, not reduced). Each output holds n values. */
KERBONIX_API int kerbonix_orbit(const kerbonix_source* source, size_t n, const double* dates_kyr, double* eccentricity,
                                double* obliquity_deg, double* perihelion_deg, double* climatic_precession,
                                double* general_precession_deg);

#ifdef __cplusplus
}
#endif

#endif

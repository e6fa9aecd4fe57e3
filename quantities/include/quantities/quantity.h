// The quantities, one row each: the name, the axes, the settings, the fields of the
// result with their names and units in the grid files, the cost class, the help and
// the function of the core that computes one point. Every program and library that
// computes a quantity takes it from its row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "astro/orbit.h"
#include "output_format/grid_files.h"
#include "quantities/settings.h"

namespace kerbonix {

// Every quantity, in the order of its row and of the help.
#define KERBONIX_QUANTITIES(X) \
  X(daily_true)                \
  X(daily_mean)                \
  X(monthly)                   \
  X(annual_global)             \
  X(orbit)                     \
  X(annual)                    \
  X(integrated)                \
  X(caloric_summer)            \
  X(caloric_winter)            \
  X(threshold)                 \
  X(day_length)                \
  X(true_longitude)            \
  X(calendar_day)              \
  X(daily_calendar)            \
  X(monthly_calendar)          \
  X(monthly_angular)           \
  X(calendar_effect)           \
  X(instant_at_longitude)      \
  X(instant_on_day)            \
  X(instant_at_utc)            \
  X(solar_position)

#define KERBONIX_QUANTITY_ENUMERATOR(name) name,
enum class Quantity { KERBONIX_QUANTITIES(KERBONIX_QUANTITY_ENUMERATOR) };
#undef KERBONIX_QUANTITY_ENUMERATOR

#define KERBONIX_QUANTITY_ONE(name) +1
inline constexpr std::size_t quantity_count = 0 KERBONIX_QUANTITIES(KERBONIX_QUANTITY_ONE);
#undef KERBONIX_QUANTITY_ONE

// What one point costs: a value per date alone, a formula per point, an integral over
// the year per point, or a monthly integration whose cost varies most.
enum class CostClass { date, point, integral, monthly };

struct QuantityField {
  GridVariable variable;                // its name and unit in the grid files
  std::string_view column;              // CSV: the quantity's name first where another has the variable
  std::string_view long_name;           // at most max_long_name characters
  std::string_view comment;             // what the long name leaves out
  std::string_view standard_name = {};  // CF, where it has one
};

// The values of a point's place axes in the quantity's order, as given: degrees north,
// degrees of longitude, month numbers; 0 past its axes.
struct Place {
  double first = 0.0;
  double second = 0.0;
  double third = 0.0;
};

// Writes field f of the point at out[f * stride]; returns true for a monthly
// integration that did not converge, a month without sunlight and a NaN apart.
using PointFunction = bool (*)(const Orbit& orbit, Place place, const QuantitySettings& settings, double so,
                               double* out, std::size_t stride);

// The values of a box's place axes in the quantity's order; an axis the quantity does
// not have is one value, 0.
struct PlaceBox {
  std::span<const double> first;
  std::span<const double> second;
  std::span<const double> third;
};

// Writes the values of one date over a box of places as the point function would at each
// place, to the same doubles, with the terms shared by a date or by a value of an axis
// formed once: first[a] x second[b] x third[c], c fastest, field f of place k at
// out[f * stride + k]. Returns the count the point function's results add up to.
using DateFunction = std::uint64_t (*)(const Orbit& orbit, const PlaceBox& places, const QuantitySettings& settings,
                                       double so, double* out, std::size_t stride);

struct QuantityRow {
  Quantity quantity;
  std::string_view name;                   // as typed on the command line
  std::span<const GridAxis> axes = {};     // the place axes, the dates apart: three at most
  std::span<const Setting> settings = {};  // each required, the others refused
  std::span<const QuantityField> fields;
  CostClass cost;
  std::string_view help;     // what a point holds, for the help
  std::string_view example;  // the arguments after the name in the help's example
  PointFunction point;
  DateFunction date = nullptr;  // where a date's box is cheaper than its points one by one
  // Integrates over the year to the settings' year_tolerance: the quantities of a year.
  bool takes_year_tolerance = false;
};

const QuantityRow& quantity_row(Quantity quantity);
std::span<const QuantityRow> all_quantity_rows();
// The first row of that name, and all of them: the forms of a quantity whose axes differ
// (instant at true longitudes, at calendar days, at instants of UTC) share a name.
const QuantityRow* quantity_named(std::string_view name);
std::span<const QuantityRow> quantity_forms(std::string_view name);
// The settings of a quantity that its grid files hold as axes (settings with an axis), in
// its order, and the axes of its files after the dates: those settings', then its place
// axes. Each such setting is one column or dimension, even for one value.
std::vector<Setting> listed_settings(const QuantityRow& row);
std::vector<GridAxis> grid_file_axes(const QuantityRow& row);
// The field of a quantity whose CSV column has that name; nullptr for none.
const QuantityField* quantity_field_of_column(std::string_view column);

}  // namespace kerbonix

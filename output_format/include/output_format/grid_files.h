// The grid files of Kerbonix-batch, CSV and NetCDF: the axes and the result variables,
// their CSV columns, NetCDF names and units (a quantity's row names its own value
// columns). The batch program writes them, the plotter reads them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "output_format/enumeration_table.h"

namespace kerbonix {

enum class GridUnit {
  thousand_years,
  degrees_north,
  degree,
  one,
  watts_per_square_metre,
  gigajoules_per_square_metre,
  day,
  hour,
  minute,
  degrees_east,
  seconds_since_2000
};

struct GridUnitDefinition {
  GridUnit unit;
  std::string_view netcdf;  // the NetCDF units attribute
};

inline constexpr GridUnitDefinition grid_units[] = {
    {GridUnit::thousand_years, "kyr"},
    {GridUnit::degrees_north, "degrees_north"},
    {GridUnit::degree, "degree"},
    {GridUnit::one, "1"},
    {GridUnit::watts_per_square_metre, "W m-2"},
    {GridUnit::gigajoules_per_square_metre, "GJ m-2"},
    {GridUnit::day, "day"},
    {GridUnit::hour, "hour"},
    {GridUnit::minute, "minute"},
    {GridUnit::degrees_east, "degrees_east"},
    {GridUnit::seconds_since_2000, "seconds since 2000-01-01 00:00:00"},
};
static_assert(rows_in_enumeration_order(grid_units, &GridUnitDefinition::unit));

// The dates, then the place axes of the quantities.
enum class GridAxis {
  time,
  latitude,
  true_longitude,
  mean_longitude,
  month,
  calendar_day,
  calendar_month,
  angular_month,
  hour,
  utc_time,
  east_longitude,
  level,
  from_longitude,
  to_longitude
};

// CF's long names are short: at most this many characters, the rest in a comment.
inline constexpr std::size_t max_long_name = 40;

struct GridAxisDefinition {
  GridAxis axis;
  std::string_view name;    // NetCDF dimension and coordinate variable
  std::string_view column;  // CSV column
  GridUnit unit;
  std::string_view long_name;
  std::string_view comment;        // what the long name leaves out
  std::string_view standard_name;  // CF, where it has one
  std::string_view cf_axis;        // CF's axis attribute: T for the dates, Y for latitudes
  bool whole_numbers;              // month numbers: integers in both files
  // Instants of UTC as seconds since 2000-01-01T00:00:00Z: ISO 8601 text in CSV, a CF
  // time of the proleptic Gregorian calendar in NetCDF.
  bool utc_instants = false;
};

inline constexpr GridAxisDefinition grid_axes[] = {
    {GridAxis::time, "time", "date_kyr", GridUnit::thousand_years, "thousands of years after 1950",
     "negative in the past; a span of time from 1950, not a date of a calendar", "", "T", false},
    {GridAxis::latitude, "latitude", "latitude_deg", GridUnit::degrees_north, "latitude", "", "latitude", "Y", false},
    {GridAxis::true_longitude, "true_longitude", "true_longitude_deg", GridUnit::degree,
     "true longitude from the vernal equinox", "the Earth's place on its orbit: 90 at the June solstice", "", "",
     false},
    {GridAxis::mean_longitude, "mean_longitude", "mean_longitude_deg", GridUnit::degree,
     "mean longitude from the vernal equinox",
     "the place on the orbit of an Earth at constant speed, proportional to time: 90 near the June solstice", "", "",
     false},
    {GridAxis::month, "month", "month", GridUnit::one, "month of 30 degrees of mean longitude",
     "not a calendar month: month 1 begins at the December solstice, month 4 at the March equinox, each a twelfth of "
     "the year in mean longitude",
     "", "", true},
    {GridAxis::calendar_day, "day", "day", GridUnit::one, "calendar day of the year",
     "day 1 begins on 1 January at 00:00", "", "", true},
    {GridAxis::calendar_month, "calendar_month", "calendar_month", GridUnit::one, "calendar month (1 is January)", "",
     "", "", true},
    {GridAxis::angular_month, "angular_month", "angular_month", GridUnit::one, "angular month (1 is January)",
     "a fixed arc of true longitude; the starts in the global attribute angular_month_starts_deg", "", "", true},
    {GridAxis::hour, "local_solar_time", "local_solar_time_hours", GridUnit::hour, "local apparent solar time",
     "hours from midnight, 12 at noon; the hour angle is 15 degrees an hour from noon", "", "", false},
    {GridAxis::utc_time, "time_utc", "time_utc", GridUnit::seconds_since_2000, "instant of UTC",
     "Coordinated Universal Time on the proleptic Gregorian calendar, leap seconds not counted", "time", "", false,
     true},
    {GridAxis::east_longitude, "east_longitude", "east_longitude_deg", GridUnit::degrees_east,
     "longitude east of Greenwich", "", "longitude", "X", false},
    {GridAxis::level, "level", "level_W_m2", GridUnit::watts_per_square_metre, "daily mean insolation of the threshold",
     "the days whose daily mean insolation reaches it count", "", "", false},
    {GridAxis::from_longitude, "from_true_longitude", "from_true_longitude_deg", GridUnit::degree,
     "true longitude where the interval begins", "", "", "", false},
    {GridAxis::to_longitude, "to_true_longitude", "to_true_longitude_deg", GridUnit::degree,
     "true longitude where the interval ends", "past 360 for an interval across the March equinox", "", "", false},
};
static_assert(rows_in_enumeration_order(grid_axes, &GridAxisDefinition::axis));

// What a grid point holds: each quantity gives one or more of these.
enum class GridVariable {
  insolation,
  energy,
  duration,
  day_length,
  eccentricity,
  obliquity,
  perihelion_longitude,
  climatic_precession,
  general_precession,
  sun_true_longitude,
  calendar_time,
  calendar_day,
  period_start,
  period_end,
  arc_start,
  arc_end,
  calendar_effect,
  cos_zenith,
  declination,
  equation_of_time,
  distance
};

struct GridVariableDefinition {
  GridVariable variable;
  std::string_view name;    // NetCDF variable
  std::string_view column;  // the end of its CSV columns: the name and the unit
  GridUnit unit;
};

inline constexpr GridVariableDefinition grid_variables[] = {
    {GridVariable::insolation, "insolation", "insolation_W_m2", GridUnit::watts_per_square_metre},
    {GridVariable::energy, "energy", "energy_GJ_m2", GridUnit::gigajoules_per_square_metre},
    {GridVariable::duration, "duration", "duration_days", GridUnit::day},
    {GridVariable::day_length, "day_length", "day_length_hours", GridUnit::hour},
    {GridVariable::eccentricity, "eccentricity", "eccentricity", GridUnit::one},
    {GridVariable::obliquity, "obliquity", "obliquity_deg", GridUnit::degree},
    {GridVariable::perihelion_longitude, "perihelion_longitude", "perihelion_longitude_deg", GridUnit::degree},
    {GridVariable::climatic_precession, "climatic_precession", "climatic_precession", GridUnit::one},
    {GridVariable::general_precession, "general_precession", "general_precession_deg", GridUnit::degree},
    {GridVariable::sun_true_longitude, "sun_true_longitude", "sun_true_longitude_deg", GridUnit::degree},
    {GridVariable::calendar_time, "calendar_time", "calendar_time_days", GridUnit::day},
    {GridVariable::calendar_day, "calendar_day", "calendar_day", GridUnit::one},
    {GridVariable::period_start, "start", "start_days", GridUnit::day},
    {GridVariable::period_end, "end", "end_days", GridUnit::day},
    {GridVariable::arc_start, "arc_start", "arc_start_deg", GridUnit::degree},
    {GridVariable::arc_end, "arc_end", "arc_end_deg", GridUnit::degree},
    {GridVariable::calendar_effect, "calendar_effect", "calendar_effect_W_m2", GridUnit::watts_per_square_metre},
    {GridVariable::cos_zenith, "cos_zenith", "cos_zenith", GridUnit::one},
    {GridVariable::declination, "declination", "declination_deg", GridUnit::degree},
    {GridVariable::equation_of_time, "equation_of_time", "equation_of_time_minutes", GridUnit::minute},
    {GridVariable::distance, "earth_sun_distance", "earth_sun_distance", GridUnit::one},
};
static_assert(rows_in_enumeration_order(grid_variables, &GridVariableDefinition::variable));

constexpr const GridUnitDefinition& grid_unit(GridUnit unit) { return grid_units[static_cast<int>(unit)]; }
constexpr const GridAxisDefinition& grid_axis(GridAxis axis) { return grid_axes[static_cast<int>(axis)]; }
constexpr const GridVariableDefinition& grid_variable(GridVariable variable) {
  return grid_variables[static_cast<int>(variable)];
}

// The axis whose CSV column has that name.
constexpr std::optional<GridAxis> grid_axis_of_column(std::string_view column) {
  for (const GridAxisDefinition& definition : grid_axes) {
    if (definition.column == column) return definition.axis;
  }
  return std::nullopt;
}

// The unit of a NetCDF units attribute; a plural ("days") reads as its singular.
constexpr std::optional<GridUnit> grid_unit_of_netcdf(std::string_view units) {
  for (const GridUnitDefinition& definition : grid_units) {
    if (units == definition.netcdf) return definition.unit;
    if (units.size() == definition.netcdf.size() + 1 && units.starts_with(definition.netcdf) && units.ends_with('s')) {
      return definition.unit;
    }
  }
  return std::nullopt;
}

}  // namespace kerbonix

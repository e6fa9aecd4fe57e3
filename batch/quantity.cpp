/*
 * Holds the fixed tables that describe each quantity: its name, place axes, output fields and
 * extra settings, with the options and units that go with them. The describe overloads index these
 * tables by enumerator, and quantity_named searches them by name. PointValues sizes its buffers
 * from the field lists and the NetCDF writer defines its variables from them, so a change here
 * must be matched in PointValues::compute.
 */
#include "batch/quantity.h"

namespace kerbonix::batch {

namespace {

// Rows must stand in the order of the AxisKind enumerators, because describe uses the enumerator
// as the index; a misplaced row would silently describe the wrong axis. The closing flag marks
// whole-number axes, which the NetCDF writer stores as integers.
constexpr AxisDescription axes[] = {
    {AxisKind::time, "time", "date_kyr", "ka", "time in thousands of years after 1950 (negative in the past)",
     "--dates", false},
    {AxisKind::latitude, "latitude", "latitude_deg", "degrees_north", "latitude", "--latitude", false},
    {AxisKind::true_longitude, "true_longitude", "true_longitude_deg", "degree",
     "true longitude from the vernal equinox (90 at the June solstice)", "--longitude", false},
    {AxisKind::mean_longitude, "mean_longitude", "mean_longitude_deg", "degree",
     "mean longitude from the vernal equinox (90 near the June solstice)", "--longitude", false},
    {AxisKind::month, "month", "month", "1",
     "month of 30 degrees of mean longitude (month 4 begins at the vernal equinox)", "--month", true},
};

// The order decides which coordinate reaches the callbacks in PointValues::compute first:
// latitude, then longitude or month. The true-longitude list also serves day-length.
constexpr AxisKind daily_true_axes[] = {AxisKind::latitude, AxisKind::true_longitude};
constexpr AxisKind daily_mean_axes[] = {AxisKind::latitude, AxisKind::mean_longitude};
constexpr AxisKind monthly_axes[] = {AxisKind::latitude, AxisKind::month};

constexpr FieldDescription daily_fields[] = {
    {"insolation", "insolation_W_m2", "W m-2", "daily mean insolation at the top of the atmosphere"}};
constexpr FieldDescription monthly_fields[] = {
    {"insolation", "insolation_W_m2", "W m-2", "monthly mean insolation at the top of the atmosphere"}};
// For the whole globe, without a latitude axis; the annual means at a latitude have their own
// list, which differs only in the long name.
constexpr FieldDescription annual_fields[] = {
    {"insolation", "insolation_W_m2", "W m-2", "annual mean insolation at the top of the atmosphere over the globe"}};
// compute writes these by position, so inserting or moving a row shifts values under the wrong
// name unless the offsets there change too.
constexpr FieldDescription orbit_fields[] = {
    {"eccentricity", "eccentricity", "1", "eccentricity of the Earth's orbit"},
    {"obliquity", "obliquity_deg", "degree", "obliquity of the ecliptic"},
    {"perihelion_longitude", "perihelion_longitude_deg", "degree",
     "longitude of perihelion from the moving vernal equinox"},
    {"climatic_precession", "climatic_precession", "1", "climatic precession, e sin(longitude of perihelion)"},
    {"general_precession", "general_precession_deg", "degree", "general precession in longitude, not reduced"},
};

constexpr AxisKind latitude_axis[] = {AxisKind::latitude};

constexpr FieldDescription annual_at_latitude_fields[] = {
    {"insolation", "insolation_W_m2", "W m-2", "annual mean insolation at the top of the atmosphere"}};
// Two fields double the buffer of each chunk. A field added here without a matching store in
// compute would be written out with whatever its part of the buffer held.
constexpr FieldDescription integrated_fields[] = {
    {"energy", "energy_GJ_m2", "GJ m-2", "insolation received between the two true longitudes"},
    {"insolation", "insolation_W_m2", "W m-2", "mean insolation between the two true longitudes"}};
constexpr FieldDescription caloric_summer_fields[] = {
    {"energy", "energy_GJ_m2", "GJ m-2", "insolation received in the caloric summer half-year"}};
constexpr FieldDescription caloric_winter_fields[] = {
    {"energy", "energy_GJ_m2", "GJ m-2", "insolation received in the caloric winter half-year"}};
constexpr FieldDescription threshold_fields[] = {
    {"energy", "energy_GJ_m2", "GJ m-2", "insolation received on the days at or above the threshold"},
    {"duration", "duration_days", "day", "days at or above the threshold"}};
constexpr FieldDescription day_length_fields[] = {
    {"day_length", "day_length_hours", "hour", "hours between sunrise and sunset, without refraction"}};

constexpr Setting interval_settings[] = {Setting::from_longitude, Setting::to_longitude};
constexpr Setting threshold_settings[] = {Setting::level};

// Indexed by the Setting enumerator, so the order of rows matters here as well. Letting the end
// pass 360 allows an interval across the vernal equinox: from 330 to 390 spans 60 degrees.
constexpr SettingDescription settings[] = {
    {Setting::from_longitude, "--from", "true longitude where the interval begins, degrees"},
    {Setting::to_longitude, "--to", "true longitude where the interval ends, degrees (may pass 360)"},
    {Setting::level, "--level", "daily mean insolation of the threshold, W/m2"},
};

// One row per quantity, in enumerator order. Empty braces mean no place axes or no extra settings,
// as for annual-global, which has one value per date. The lists named here have static storage, so
// they last as long as the program.
constexpr QuantityDescription quantities[] = {
    {Quantity::daily_true, "daily-true", daily_true_axes, daily_fields, {}},
    {Quantity::daily_mean, "daily-mean", daily_mean_axes, daily_fields, {}},
    {Quantity::monthly, "monthly", monthly_axes, monthly_fields, {}},
    {Quantity::annual_global, "annual-global", {}, annual_fields, {}},
    {Quantity::orbit, "orbit", {}, orbit_fields, {}},
    {Quantity::annual, "annual", latitude_axis, annual_at_latitude_fields, {}},
    {Quantity::integrated, "integrated", latitude_axis, integrated_fields, interval_settings},
    {Quantity::caloric_summer, "caloric-summer", latitude_axis, caloric_summer_fields, {}},
    {Quantity::caloric_winter, "caloric-winter", latitude_axis, caloric_winter_fields, {}},
    {Quantity::threshold, "threshold", latitude_axis, threshold_fields, threshold_settings},
    {Quantity::day_length, "day-length", daily_true_axes, day_length_fields, {}},
};

}  // namespace

// The index is not range-checked: each enumerator needs its row. The reference is to a static
// table, so callers may keep it.
const AxisDescription& describe(AxisKind kind) { return axes[static_cast<int>(kind)]; }

const QuantityDescription& describe(Quantity quantity) { return quantities[static_cast<int>(quantity)]; }

const SettingDescription& describe(Setting setting) { return settings[static_cast<int>(setting)]; }

std::span<const QuantityDescription> all_quantities() { return quantities; }

// Matches the whole name, case included: "annual" finds its own row and not "annual-global", and
// "Annual" finds nothing. An unknown name gives an empty result, leaving the error message to the
// caller.
std::optional<Quantity> quantity_named(std::string_view name) {
  for (const QuantityDescription& description : quantities) {
    if (description.name == name) return description.quantity;
  }
  return std::nullopt;
}

}  // namespace kerbonix::batch

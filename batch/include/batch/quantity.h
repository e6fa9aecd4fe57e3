// What the batch program computes: the quantities, the grid axes each one needs and
// the values it gives per grid point, with their names and units for the writers.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kerbonix::batch {

enum class Quantity {
  daily_true,
  daily_mean,
  monthly,
  annual_global,
  orbit,
  annual,
  integrated,
  caloric_summer,
  caloric_winter,
  threshold,
  day_length
};

// The scalar options that a quantity needs besides its axes.
enum class Setting { from_longitude, to_longitude, level };

enum class AxisKind { time, latitude, true_longitude, mean_longitude, month };

struct AxisDescription {
  AxisKind kind;
  std::string_view name;    // NetCDF dimension and coordinate variable
  std::string_view column;  // CSV column
  std::string_view units;   // NetCDF units
  std::string_view long_name;
  std::string_view option;  // the command-line option that gives it
  bool whole_numbers;       // month numbers
};

struct FieldDescription {
  std::string_view name;    // NetCDF variable
  std::string_view column;  // CSV column
  std::string_view units;
  std::string_view long_name;
};

struct QuantityDescription {
  Quantity quantity;
  std::string_view name;  // as typed on the command line
  std::span<const AxisKind> place_axes;
  std::span<const FieldDescription> fields;
  std::span<const Setting> settings;
};

// The values of the settings for one run; those the quantity does not take stay 0.
struct QuantitySettings {
  double from_deg = 0.0;
  double to_deg = 0.0;
  double level = 0.0;
};

struct SettingDescription {
  Setting setting;
  std::string_view option;  // as typed on the command line
  std::string_view meaning;
};

const SettingDescription& describe(Setting setting);

const AxisDescription& describe(AxisKind kind);
const QuantityDescription& describe(Quantity quantity);
std::span<const QuantityDescription> all_quantities();
std::optional<Quantity> quantity_named(std::string_view name);

}  // namespace kerbonix::batch

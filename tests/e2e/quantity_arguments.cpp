/*
 * Turns a quantity's row into a command line with fixed sample values. The row's axes and then its
 * settings are walked in order, each adding an option and its value as two arguments, and a
 * setting that has an axis borrows that axis's list.
 */
#include "tests/e2e/quantity_arguments.h"

#include <algorithm>
#include <optional>

#include "batch/command_line.h"

namespace kerbonix::e2e {

std::string values_of(GridAxis axis) {
  switch (axis) {
    case GridAxis::time:
      return "-1,-0.5,0";  // -0.5: between two lines of the tables
    case GridAxis::latitude:
      return "-65,0,41,65";
    case GridAxis::true_longitude:
    case GridAxis::mean_longitude:
      return "0,90,270";
    case GridAxis::calendar_day:
      return "1,80,360";
    case GridAxis::hour:
      return "0,12.5,24";
    case GridAxis::utc_time:
      // The three instants give the seconds whole, with a fraction and not at all.
      return "2025-06-21T12:00:00Z,1999-12-31T23:59:59.5Z,2000-03-20T07:35Z";
    case GridAxis::east_longitude:
      return "-75,0,120";
    case GridAxis::level:
      return "200,300";
    case GridAxis::from_longitude:
      return "0,90";
    case GridAxis::to_longitude:
      return "180,400";
    case GridAxis::month:
    case GridAxis::calendar_month:
    case GridAxis::angular_month:
      break;
  }
  // Reached by the month axes, which break out of the switch to share this list.
  return "1,7";
}

std::string value_of(Setting setting) {
  // The axis is tried first, so the last three cases of the switch, which give an empty string,
  // count only for a setting whose row has no axis.
  if (const std::optional<GridAxis> axis = setting_row(setting).axis) return values_of(*axis);
  switch (setting) {
    case Setting::calendar:
      return "360_day";
    case Setting::year_length:
      return "365.25";
    case Setting::equinox:
      return "80";
    case Setting::from_longitude:
    case Setting::to_longitude:
    case Setting::level:
      break;
  }
  return "";
}

bool takes_instants(const QuantityRow& row) {
  return std::find(row.axes.begin(), row.axes.end(), GridAxis::utc_time) != row.axes.end();
}

std::vector<std::string> arguments_of(const QuantityRow& row) {
  std::vector<std::string> arguments{std::string(row.name), "--dates",
                                     takes_instants(row) ? "0" : values_of(GridAxis::time)};
  for (GridAxis axis : row.axes)
    arguments.insert(arguments.end(), {std::string(batch::axis_option(axis).option), values_of(axis)});
  for (Setting setting : row.settings)
    arguments.insert(arguments.end(), {batch::setting_option(setting), value_of(setting)});
  return arguments;
}

}  // namespace kerbonix::e2e

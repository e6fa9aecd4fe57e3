// The scalar settings that some quantities take besides their axes, and their values
// for one computation.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "output_format/grid_files.h"

#include "astro/year_integrals.h"

namespace kerbonix {

enum class Setting { from_longitude, to_longitude, level, calendar, year_length, equinox };

struct SettingRow {
  Setting setting;
  std::string_view name;         // --from on the command line
  std::string_view placeholder;  // what the help shows for its value
  std::string_view meaning;
  // The value of a setting that may be left out; a NaN stands for a default that
  // depends on other settings. Nothing for a setting that is required.
  std::optional<double> default_value = std::nullopt;
  bool calendar_name = false;  // typed as a calendar's name, held as its CalendarKind
  // A setting that the batch program takes as a LIST of values: an axis of its files.
  std::optional<GridAxis> axis = std::nullopt;
};

inline constexpr std::size_t setting_count = 6;

const SettingRow& setting_row(Setting setting);
std::span<const SettingRow> all_setting_rows();

// One value per setting; those a quantity does not take stay 0. Besides them, the
// relative tolerance of the integrals over the year, which the quantities of the cost
// class integral take, within [finest_year_tolerance, coarsest_year_tolerance].
class QuantitySettings {
 public:
  double operator[](Setting setting) const { return values_[static_cast<std::size_t>(setting)]; }
  double& operator[](Setting setting) { return values_[static_cast<std::size_t>(setting)]; }

  double year_tolerance() const { return year_tolerance_; }
  void set_year_tolerance(double relative) { year_tolerance_ = relative; }

 private:
  std::array<double, setting_count> values_{};
  double year_tolerance_ = default_year_tolerance;
};

}  // namespace kerbonix

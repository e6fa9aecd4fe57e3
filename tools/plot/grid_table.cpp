// Units as the two file kinds write them, and the words of the names.
#include "plot/grid_table.h"

#include <array>
#include <string_view>

namespace kerbonix::plot {
namespace {

struct UnitNames {
  std::string_view column_suffix;
  std::string_view netcdf_units;
  const char* shown;
};

constexpr std::array<UnitNames, 6> units = {{
    {"_W_m2", "W m-2", "W/m²"},
    {"_GJ_m2", "GJ m-2", "GJ/m²"},
    {"_days", "day", "days"},
    {"_hours", "hour", "hours"},
    {"_deg", "degree", "°"},
    {"_kyr", "ka", "thousands of years"},
}};

std::string words_of(std::string name) {
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') name.front() = static_cast<char>(name.front() - 32);
  return name;
}

}  // namespace

ValueQuantity quantity_of_column(const std::string& column) {
  for (const UnitNames& unit : units) {
    if (column.size() > unit.column_suffix.size() && column.ends_with(unit.column_suffix)) {
      return {column.substr(0, column.size() - unit.column_suffix.size()), unit.shown};
    }
  }
  return {column, ""};
}

ValueQuantity quantity_of_variable(const std::string& name, const std::string& netcdf_units) {
  for (const UnitNames& unit : units) {
    if (netcdf_units == unit.netcdf_units || netcdf_units == std::string(unit.netcdf_units) + "s") {
      return {name, unit.shown};
    }
  }
  return {name, netcdf_units == "1" ? "" : netcdf_units};
}

std::string quantity_name(const ValueQuantity& quantity) { return words_of(quantity.name); }

std::string quantity_title(const ValueQuantity& quantity) {
  const std::string name = quantity_name(quantity);
  return quantity.unit.empty() ? name : name + " (" + quantity.unit + ")";
}

}  // namespace kerbonix::plot

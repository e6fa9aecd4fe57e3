// Units as the plotter shows them, and the words of the names.
#include "plot/grid_table.h"

#include <iterator>
#include <optional>
#include <string_view>

#include "plot/plot_error.h"
#include "quantities/quantity.h"

namespace kerbonix::plot {
namespace {

// Finds which value column is wanted and gives a quantity the name, unit and heading that the
// plots show. A CSV column is looked up among the known variables and takes name and unit from the
// definition, while a NetCDF variable keeps its own name and has only its unit translated.
// chosen_value uses the same lookup, so a column can be asked for by any name that leads to its
// variable. quantity_name and quantity_title then turn the result into words.
struct ShownUnit {
  GridUnit unit;
  const char* shown;
};

constexpr ShownUnit shown_units[] = {
    {GridUnit::thousand_years, "thousands of years"},
    {GridUnit::degrees_north, "°"},
    {GridUnit::degree, "°"},
    {GridUnit::one, ""},
    {GridUnit::watts_per_square_metre, "W/m²"},
    {GridUnit::gigajoules_per_square_metre, "GJ/m²"},
    {GridUnit::day, "days"},
    {GridUnit::hour, "hours"},
    {GridUnit::minute, "minutes"},
    {GridUnit::degrees_east, "°"},
    {GridUnit::seconds_since_2000, "seconds since 2000-01-01 UTC"},
};
// shown indexes the table by the enumerator's value, so each new unit needs its row at the
// matching place.
static_assert(std::size(shown_units) == std::size(grid_units) &&
              rows_in_enumeration_order(shown_units, &ShownUnit::unit));

const char* shown(GridUnit unit) { return shown_units[static_cast<int>(unit)].shown; }

std::string words_of(std::string name) {
  for (char& c : name) {
    if (c == '_') c = ' ';
  }
  // Only a first letter from a to z is raised, by the 32 that separates the cases in ASCII:
  // "caloric_summer_energy" becomes "Caloric summer energy".
  if (!name.empty() && name.front() >= 'a' && name.front() <= 'z') name.front() = static_cast<char>(name.front() - 32);
  return name;
}

// The variable that a CSV column or a NetCDF variable of that name holds: a quantity's
// column (caloric_summer_energy_GJ_m2), or the variable's name or the end of its columns
// (energy, energy_GJ_m2).
std::optional<GridVariable> variable_named(std::string_view name) {
  if (const QuantityField* field = quantity_field_of_column(name)) return field->variable;
  for (const GridVariableDefinition& definition : grid_variables) {
    if (name == definition.column || name == definition.name) return definition.variable;
  }
  return std::nullopt;
}

}  // namespace

std::size_t chosen_value(const std::vector<std::string>& names, const std::optional<std::string>& wanted) {
  // With no column asked for, the first is taken; the answer is 0 for an empty list too.
  if (!wanted) return 0;
  const std::optional<GridVariable> variable = variable_named(*wanted);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The first match in file order wins, even if a later name equals the wanted one exactly. The
    // test that variable is set matters: two empty optionals compare equal, so without it an
    // unknown name would match the first unknown column.
    if (names[i] == *wanted || (variable && variable_named(names[i]) == variable)) return i;
  }
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  throw PlotUsageError("--column " + *wanted + ": no such column (the file's: " + list + ")");
}

ValueQuantity quantity_of_column(const std::string& column) {
  const std::optional<GridVariable> variable = variable_named(column);
  // A column of no known variable is still plotted, under its own name and without a unit.
  if (!variable) return {column, "", ""};
  const GridVariableDefinition& definition = grid_variable(*variable);
  const QuantityField* field = quantity_field_of_column(column);
  return {std::string(definition.name), shown(definition.unit), field ? std::string(field->long_name) : ""};
}

ValueQuantity quantity_of_variable(const std::string& name, const std::string& netcdf_units) {
  const std::optional<GridUnit> unit = grid_unit_of_netcdf(netcdf_units);
  // Units that are not recognised are shown as the file spells them.
  return {name, unit ? shown(*unit) : netcdf_units, ""};
}

std::string quantity_name(const ValueQuantity& quantity) {
  return words_of(quantity.long_name.empty() ? quantity.name : quantity.long_name);
}

std::string quantity_title(const ValueQuantity& quantity) {
  const std::string name = words_of(quantity.name);
  return quantity.unit.empty() ? name : name + " (" + quantity.unit + ")";
}

}  // namespace kerbonix::plot

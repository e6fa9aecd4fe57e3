/*
 * Flattens a row's setting definitions into the list of inputs a caller can give, adding the
 * tolerance where the row takes one.
 */
#include "library/call_settings.h"

namespace kerbonix::library {

std::vector<CallSetting> call_settings(const QuantityRow& row) {
  std::vector<CallSetting> settings;
  for (Setting setting : row.settings) {
    const SettingRow& definition = setting_row(setting);
    settings.push_back({definition.name, definition.meaning, definition.default_value, definition.calendar_name});
  }
  // Comes last because RowCall expects the tolerance after the row's own settings.
  if (row.takes_year_tolerance) {
    settings.push_back({"tolerance", "relative tolerance of the integrals over the year, 1e-14 to 1e-3 (default 1e-12)",
                        default_year_tolerance});
  }
  return settings;
}

}  // namespace kerbonix::library

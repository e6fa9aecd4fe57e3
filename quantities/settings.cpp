/*
 * Holds the fixed table of the settings, with option name, value form, help text and default, and
 * hands out one row or the whole table. A row is found by using the enumerator's value as its
 * index, so the order of the rows must follow the enumeration.
 */
#include "quantities/settings.h"

#include "output_format/enumeration_table.h"

namespace kerbonix {

namespace {

// The equinox row carries NaN instead of a number because its default day depends on the calendar:
// 79.5, or 80.5 for 360_day.
constexpr SettingRow settings[] = {
    {Setting::from_longitude, "from", "LIST", "true longitude where the interval begins, degrees", std::nullopt, false,
     GridAxis::from_longitude},
    {Setting::to_longitude, "to", "LIST", "true longitude where the interval ends, degrees (may pass 360)",
     std::nullopt, false, GridAxis::to_longitude},
    {Setting::level, "level", "LIST", "daily mean insolation of the threshold, W/m2", std::nullopt, false,
     GridAxis::level},
    {Setting::calendar, "calendar", "noleap|360_day|tropical", "the calendar (default noleap)", 0.0, true},
    {Setting::year_length, "year-length", "DAYS", "the orbit's year, days (default 365.2422)", 365.2422},
    {Setting::equinox, "equinox", "DAYS",
     "calendar time of the March equinox, days since 1 January 00:00 (default 21 March noon: 79.5, 80.5 for 360_day)",
     std::numeric_limits<double>::quiet_NaN()},
};
// Stops the build when a row is absent or out of order, since setting_row indexes without a
// search.
static_assert(std::size(settings) == setting_count && rows_in_enumeration_order(settings, &SettingRow::setting));

}  // namespace

const SettingRow& setting_row(Setting setting) { return settings[static_cast<std::size_t>(setting)]; }

std::span<const SettingRow> all_setting_rows() { return settings; }

}  // namespace kerbonix

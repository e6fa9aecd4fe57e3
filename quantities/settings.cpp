#include "quantities/settings.h"

#include "output_format/enumeration_table.h"

namespace kerbonix {

namespace {

constexpr SettingRow settings[] = {
    {Setting::from_longitude, "from", "L1", "true longitude where the interval begins, degrees"},
    {Setting::to_longitude, "to", "L2", "true longitude where the interval ends, degrees (may pass 360)"},
    {Setting::level, "level", "W", "daily mean insolation of the threshold, W/m2"},
};
static_assert(std::size(settings) == setting_count && rows_in_enumeration_order(settings, &SettingRow::setting));

}  // namespace

const SettingRow& setting_row(Setting setting) { return settings[static_cast<std::size_t>(setting)]; }

std::span<const SettingRow> all_setting_rows() { return settings; }

}  // namespace kerbonix

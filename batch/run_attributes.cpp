/*
 * Gathers the attributes that tell how a run was made, in a fixed order: texts, solar constant,
 * any orbit given, then those of the calendar.
 */
#include "batch/run_attributes.h"

#include "quantities/calendar_settings.h"

namespace kerbonix::batch {

std::vector<GridAttribute> run_attributes(const RunRecord& record, const QuantityRow& row,
                                          const QuantitySettings& settings) {
  // An attribute holds either a text or numbers; the other part stays empty.
  std::vector<GridAttribute> attributes{{"solution", record.solution, {}}};
  // The series is null unless the orbits come from one, and then no reference is written.
  if (record.series) attributes.push_back({"references", std::string(record.series->reference), {}});
  attributes.push_back({"history", record.history, {}});
  attributes.push_back({"solar_constant_W_m2", "", {record.so}});
  if (record.given) {
    attributes.push_back({"orbit_eccentricity", "", {record.given->eccentricity}});
    attributes.push_back({"orbit_obliquity_deg", "", {record.given->obliquity_deg}});
    attributes.push_back({"orbit_perihelion_deg", "", {record.given->perihelion_deg}});
  }
  const std::vector<GridAttribute> calendar = calendar_attributes(row, settings);
  attributes.insert(attributes.end(), calendar.begin(), calendar.end());
  return attributes;
}

}  // namespace kerbonix::batch

#include "batch/quantity.h"

namespace kerbonix::batch {

namespace {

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

constexpr AxisKind daily_true_axes[] = {AxisKind::latitude, AxisKind::true_longitude};
constexpr AxisKind daily_mean_axes[] = {AxisKind::latitude, AxisKind::mean_longitude};
constexpr AxisKind monthly_axes[] = {AxisKind::latitude, AxisKind::month};

constexpr FieldDescription daily_fields[] = {
    {"insolation", "insolation_W_m2", "W m-2", "daily mean insolation at the top of the atmosphere"}};
constexpr FieldDescription monthly_fields[] = {
    {"insolation", "insolation_W_m2", "W m-2", "monthly mean insolation at the top of the atmosphere"}};
constexpr FieldDescription annual_fields[] = {
    {"insolation", "insolation_W_m2", "W m-2", "annual mean insolation at the top of the atmosphere over the globe"}};
constexpr FieldDescription orbit_fields[] = {
    {"eccentricity", "eccentricity", "1", "eccentricity of the Earth's orbit"},
    {"obliquity", "obliquity_deg", "degree", "obliquity of the ecliptic"},
    {"perihelion_longitude", "perihelion_longitude_deg", "degree",
     "longitude of perihelion from the moving vernal equinox"},
    {"climatic_precession", "climatic_precession", "1", "climatic precession, e sin(longitude of perihelion)"},
    {"general_precession", "general_precession_deg", "degree", "general precession in longitude, not reduced"},
};

constexpr QuantityDescription quantities[] = {
    {Quantity::daily_true, "daily-true", daily_true_axes, daily_fields},
    {Quantity::daily_mean, "daily-mean", daily_mean_axes, daily_fields},
    {Quantity::monthly, "monthly", monthly_axes, monthly_fields},
    {Quantity::annual_global, "annual-global", {}, annual_fields},
    {Quantity::orbit, "orbit", {}, orbit_fields},
};

}  // namespace

const AxisDescription& describe(AxisKind kind) { return axes[static_cast<int>(kind)]; }

const QuantityDescription& describe(Quantity quantity) { return quantities[static_cast<int>(quantity)]; }

std::span<const QuantityDescription> all_quantities() { return quantities; }

std::optional<Quantity> quantity_named(std::string_view name) {
  for (const QuantityDescription& description : quantities) {
    if (description.name == name) return description.quantity;
  }
  return std::nullopt;
}

}  // namespace kerbonix::batch

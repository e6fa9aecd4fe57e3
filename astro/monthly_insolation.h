// Monthly mean insolation: the daily insolation averaged over 30 degrees of mean
// longitude, placed relative to the vernal equinox.
#pragma once

#include <cstdint>

namespace kerbonix {

// The orbit and place of the integral in progress, read by every integrand call.
struct MonthlyIntegrandState {
  double eccentricity = 0.0;
  double perihelion_longitude = 0.0;
  double latitude = 0.0;
  double obliquity = 0.0;
};

extern MonthlyIntegrandState monthly_integrand_state;

// Month 4 begins at the vernal equinox; any month number is accepted, m + 12 being
// month m a year later. Latitude in radians; result in the unit of `so`.
double monthly_mean_insolation(std::int32_t month, double ecc_cos_peri, double ecc_sin_peri,
                               double obliquity, double precession, double latitude_rad);

// The daily insolation at mean longitude x for the orbit in monthly_integrand_state.
double monthly_integrand(const double& x);

}  // namespace kerbonix

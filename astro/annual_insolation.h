// Annual mean insolation over the whole globe, which depends on the eccentricity alone.
#pragma once

namespace kerbonix {

// so / (sqrt(1 - e^2) * 4), in the unit of the solar constant `so`.
double annual_mean_insolation(double ecc_cos_peri, double ecc_sin_peri);

}  // namespace kerbonix

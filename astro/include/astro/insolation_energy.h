// The energy a latitude receives while the Sun moves between two true longitudes: the
// daily insolation integrated over time, exactly in the true longitude.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

// Whether the integrals over the year are defined: a finite orbit with e < 1, a
// latitude within the poles and a finite so >= 0.
bool year_integrals_defined(const SunOrbit& sun, double latitude, double so);

// Integral of W dt from lambda1 to lambda2 (radians; negative when lambda2 < lambda1), in
// the unit of so times seconds: J/m2 for so in W/m2. NaN where the integration fails.
double insolation_energy_between(double lambda1, double lambda2, const SunOrbit& sun, double latitude, double so);

}  // namespace kerbonix

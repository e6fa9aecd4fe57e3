// Where the integrals over the year are defined.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

// Whether the integrals over the year are defined: a finite orbit with e < 1, a
// latitude within the poles and a finite so >= 0.
bool year_integrals_defined(const SunOrbit& sun, double latitude, double so);

}  // namespace kerbonix

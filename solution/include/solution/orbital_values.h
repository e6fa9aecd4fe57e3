// The four orbital values of one date as the table lookups deliver them (32-bit
// reals), and their widening to double precision for the computations.
#pragma once

#include <limits>

#include "astro/orbit.h"

namespace kerbonix {

struct OrbitalValues {
  // NaN until a lookup has found a date: no orbit is known yet.
  float ecc_cos_peri = std::numeric_limits<float>::quiet_NaN();
  float ecc_sin_peri = std::numeric_limits<float>::quiet_NaN();
  float obliquity = std::numeric_limits<float>::quiet_NaN();
  float precession = std::numeric_limits<float>::quiet_NaN();
};

inline Orbit widen(const OrbitalValues& v) { return {v.ecc_cos_peri, v.ecc_sin_peri, v.obliquity, v.precession}; }

}  // namespace kerbonix

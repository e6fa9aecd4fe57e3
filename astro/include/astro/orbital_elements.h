// The orbital values of one date as people read them: eccentricity, obliquity and
// longitude of perihelion in degrees, climatic and general precession.
#pragma once

#include "astro/orbit.h"

namespace kerbonix {

struct OrbitalElements {
  double eccentricity;
  double obliquity_deg;
  double perihelion_deg;  // of the Earth, from the moving equinox, in [0, 360)
  double climatic_precession;
  double general_precession_deg;  // not reduced
};

OrbitalElements orbital_elements(const Orbit& orbit);

}  // namespace kerbonix

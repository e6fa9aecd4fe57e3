// The caloric half-years: the half of the year, in time, whose days receive more
// insolation than any day of the other half, and that other half.
#pragma once

#include "astro/orbit.h"
#include "astro/year_integrals.h"

namespace kerbonix {

struct CaloricHalfYears {
  double summer_GJ_m2;  // for so in W/m2
  double winter_GJ_m2;
};

// Their energies at a latitude in radians; the two add up to the year's energy. Where
// polar night lasts half the year or more, the winter is dark and receives 0. NaN beyond
// the poles, for so < 0 or an orbit that is not one.
CaloricHalfYears caloric_half_years(YearIntegrals& year, double latitude_rad);
// The summer alone, the same double as caloric_half_years gives, without the year's energy
// where the winter is lit.
double caloric_summer(YearIntegrals& year, double latitude_rad);
CaloricHalfYears caloric_half_years(const Orbit& orbit, double latitude_rad, double so);

}  // namespace kerbonix

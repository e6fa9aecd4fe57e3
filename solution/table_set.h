// The orbital tables of one run: the element and precession files of each half
// (units 11, 12 for dates up to 0; 13, 14 after 0), opened on first need, and the
// two lookups that find the orbit of a date in them.
#pragma once

#include "solution/orbital_values.h"

namespace kerbonix {

inline constexpr int negative_elements_unit = 11;
inline constexpr int negative_precession_unit = 12;
inline constexpr int positive_elements_unit = 13;
inline constexpr int positive_precession_unit = 14;

class TableSet {
 public:
  // Looks up the orbit of t (years): opens t's pair on its first need in this run
  // (t <= 0: the negative-time files), then runs that half's lookup. Returns false
  // when the tables do not hold t; the record then holds NaN.
  bool look_up(double t, OrbitalValues& record);

  // Closes units 11, 12, 13 and 14 in this order; units this run did not open are skipped.
  void close();

  // ... lookup state per half (private) ...
};

}  // namespace kerbonix

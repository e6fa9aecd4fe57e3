// The daily insolation at one latitude over one turn of true longitude, cut at its
// turning points into segments where it rises or falls steadily, so that the longitudes
// where it reaches a level can be found by root finding.
#pragma once

#include <vector>

#include "astro/daily_insolation.h"
#include "astro/orbit.h"

namespace kerbonix {

struct LongitudeInterval {
  double from;  // radians
  double to;
};

class DailyInsolationYear {
 public:
  // Latitude in radians, within the poles; so >= 0; the values in the unit of so.
  DailyInsolationYear(const SunOrbit& sun, double latitude, double so);

  const SunOrbit& sun() const { return sun_; }
  double latitude() const { return latitude_; }
  double so() const { return so_; }

  // The daily insolation at true longitude lambda, at least 0.
  double at(double lambda) const;

  // The largest daily insolation of the year.
  double largest() const;

  // The parts of the turn from 0 to 2 pi where the daily insolation is at least level,
  // in increasing order; parts that touch are joined.
  std::vector<LongitudeInterval> at_or_above(double level) const;

 private:
  SunOrbit sun_;
  double latitude_;
  double so_;
  DailyFixedTerms fixed_;
  // The segments' ends, from 0 to 2 pi: the starts and ends of polar day and night and
  // every turning point; the daily insolation is monotonic between two of them.
  std::vector<double> ends_;
  std::vector<double> values_;  // at each end
};

}  // namespace kerbonix

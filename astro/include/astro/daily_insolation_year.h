// The daily insolation at one latitude over one turn of true longitude, cut at its
// turning points into segments where it rises or falls steadily, so that the longitudes
// where it reaches a level can be found by root finding.
#pragma once

#include <vector>

#include "astro/year_integrals.h"
#include "astro/year_integrand.h"

namespace kerbonix {

struct LongitudeInterval {
  double from;  // radians
  double to;
};

class DailyInsolationYear {
 public:
  // Latitude in radians, within the poles; the values in the unit of so.
  DailyInsolationYear(YearIntegrals& year, double latitude);

  YearIntegrals& integrals() const { return year_; }
  const YearPlace& place() const { return place_; }

  // The daily insolation at true longitude lambda, at least 0, and its slope.
  DailyValue at(double lambda) const;

  // The largest daily insolation of the year.
  double largest() const;

  // The parts of the turn from 0 to 2 pi where the daily insolation is at least level,
  // in increasing order; parts that touch are joined.
  std::vector<LongitudeInterval> at_or_above(double level) const;

 private:
  struct Sample {
    double lambda;
    DailyValue daily;
  };

  // Where the daily insolation crosses level inside segment i, whose ends lie on both
  // sides of it.
  double crossing(std::size_t i, double level) const;

  YearIntegrals& year_;
  YearPlace place_;
  // The segments' ends, from 0 to 2 pi: the starts and ends of polar day and night and
  // every turning point; the daily insolation is monotonic between two of them.
  std::vector<Sample> ends_;
  // At the days every latitude of the date shares, 0 to 2 pi.
  std::vector<Sample> samples_;
};

}  // namespace kerbonix

// The daily insolation at one latitude over one turn of true longitude, cut at its
// turning points into segments where it rises or falls steadily, so that the longitudes
// where it reaches a level can be found by root finding.
#pragma once

#include <cstddef>
#include <vector>

#include "astro/orbital_time.h"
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
  // The days at or above the level from crossings where the cubic through the shared days
  // around each (their values and slopes) reaches the level, with the mean anomaly there
  // from the cubic through theirs: without an evaluation, and good to about 1e-7 rad away
  // from the starts and ends of polar day and night.
  double estimated_days_at_or_above(double level) const;

 private:
  struct Sample {
    double lambda;
    DailyValue daily;
  };

  struct Step {
    Sample left;
    Sample right;
    // Their indices among the shared days; -1 for the segment's own end.
    std::ptrdiff_t left_day;
    std::ptrdiff_t right_day;
  };
  // The step between shared days inside segment i, whose ends lie on both sides of the
  // level, where the level is crossed; a segment's end stands for the shared day beyond it.
  Step crossing_step(std::size_t i, double level) const;
  // Where the daily insolation crosses level inside segment i, exactly.
  double crossing(std::size_t i, double level) const;
  // Calls add(from, to) for each part at or above the level in increasing order, the
  // ends given by end_at(j) for the segments' end j and crossing_at(i) for a crossing
  // inside segment i.
  template <class EndAt, class CrossingAt, class Add>
  void for_each_part(double level, EndAt&& end_at, CrossingAt&& crossing_at, Add&& add) const;

  YearIntegrals& year_;
  YearPlace place_;
  // The segments' ends, from 0 to 2 pi: the starts and ends of polar day and night and
  // every turning point; the daily insolation is monotonic between two of them.
  std::vector<Sample> ends_;
  // At the days every latitude of the date shares, 0 to 2 pi.
  std::vector<Sample> samples_;
  // The mean anomalies at the segments' ends, formed on first use.
  mutable std::vector<MeanAnomaly> end_anomalies_;
};

}  // namespace kerbonix

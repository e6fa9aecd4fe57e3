// Two ways through the points, to the same doubles: a box per date where every
// dimension of the result carries one kind of input alone (the dates and settings, or
// one place axis), else point by point.
#include "library/row_values.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "astro/utc_instant.h"
#include "library/array_threads.h"
#include "library/library_error.h"
#include "quantities/calendar_settings.h"
#include "quantities/date_values.h"
#include "quantities/year_tolerance.h"

namespace kerbonix::library {

namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The inputs in one list: the date, the axes, then the settings.
std::vector<const StridedInput*> inputs_of(const RowCall& call) {
  std::vector<const StridedInput*> inputs{&call.date};
  for (const StridedInput& axis : call.axes) inputs.push_back(&axis);
  for (const StridedInput& setting : call.settings) inputs.push_back(&setting);
  return inputs;
}

// Walks the indices of the result in C order from a flat index, keeping each input's
// offset.
class Walk {
 public:
  Walk(const RowCall& call, const std::vector<const StridedInput*>& inputs, std::size_t flat)
      : call_(call), inputs_(inputs), index_(call.shape.size()), offsets_(inputs.size()) {
    for (std::size_t d = call.shape.size(); d-- > 0;) {
      index_[d] = flat % call.shape[d];
      flat /= call.shape[d];
      for (std::size_t i = 0; i < inputs.size(); ++i) {
        offsets_[i] += static_cast<std::ptrdiff_t>(index_[d]) * inputs[i]->steps[d];
      }
    }
  }

  double value(std::size_t input) const { return inputs_[input]->values[offsets_[input]]; }
  std::ptrdiff_t offset(std::size_t input) const { return offsets_[input]; }

  void next() {
    for (std::size_t d = call_.shape.size(); d-- > 0;) {
      if (++index_[d] < call_.shape[d]) {
        for (std::size_t i = 0; i < inputs_.size(); ++i) offsets_[i] += inputs_[i]->steps[d];
        return;
      }
      index_[d] = 0;
      for (std::size_t i = 0; i < inputs_.size(); ++i) {
        offsets_[i] -= static_cast<std::ptrdiff_t>(call_.shape[d] - 1) * inputs_[i]->steps[d];
      }
    }
  }

 private:
  const RowCall& call_;
  const std::vector<const StridedInput*>& inputs_;
  std::vector<std::size_t> index_;
  std::vector<std::ptrdiff_t> offsets_;
};

// The most settings a call gives a row: the row's own and a tolerance.
constexpr std::size_t most_call_settings = setting_count + 1;

// The settings of one point, of the `count` given, with the defaults of those given as
// NaN; nothing when one is no finite number (a NaN whose default is NaN aside: it stands
// for a default that depends on the others). A tolerance that is not given, or NaN, is
// the default; any other is kept for the checks to refuse.
std::optional<QuantitySettings> point_settings(const QuantityRow& row, const double* given, std::size_t count) {
  QuantitySettings settings;
  for (std::size_t s = 0; s < row.settings.size(); ++s) {
    const SettingRow& definition = setting_row(row.settings[s]);
    double value = given[s];
    if (std::isnan(value) && definition.default_value) value = *definition.default_value;
    if (!std::isfinite(value) && !(std::isnan(value) && definition.default_value)) return std::nullopt;
    settings[row.settings[s]] = value;
  }
  const std::size_t tolerance = row.settings.size();
  if (row.takes_year_tolerance && count > tolerance && !std::isnan(given[tolerance])) {
    settings.set_year_tolerance(given[tolerance]);
  }
  return settings;
}

// The instants that the calendar of UTC holds: years 1 to 9999.
bool within_utc_years(double seconds) {
  static const double first = seconds_since_2000(UtcInstant{1, 1, 1, 0, 0, 0});
  static const double end = seconds_since_2000(UtcInstant{9999, 12, 31, 0, 0, 0}) + 86400;
  return seconds >= first && seconds < end;
}

// The settings of a point checked as the batch program checks them, and their calendar.
// Throws LibraryError.
Calendar checked_calendar(const QuantityRow& row, const QuantitySettings& settings) {
  if (row.takes_year_tolerance) {
    const std::string fault = year_tolerance_fault(settings.year_tolerance(), number_text(settings.year_tolerance()));
    if (!fault.empty()) fail_argument(fault);
  }
  if (!takes_calendar(row)) return calendar_of(settings);
  const double kind = settings[Setting::calendar];
  if (kind != 0.0 && kind != 1.0 && kind != 2.0) fail_argument("the calendar " + number_text(kind) + " is no calendar");
  const std::string fault = calendar_settings_fault(settings);
  if (!fault.empty()) fail_argument(fault);
  return calendar_of(settings);
}

// What the batch program refuses in a point's places. Throws LibraryError.
void check_places(const QuantityRow& row, const Calendar& calendar, Place place) {
  const double places[] = {place.first, place.second, place.third};
  for (std::size_t a = 0; a < row.axes.size(); ++a) {
    const GridAxisDefinition& axis = grid_axis(row.axes[a]);
    const double value = places[a];
    if (axis.whole_numbers && (value != std::trunc(value) || value < -2147483648.0 || value > 2147483647.0)) {
      fail_argument(std::string(axis.name) + " " + number_text(value) + " is not a whole number");
    }
    if (axis.utc_instants && !within_utc_years(value)) {
      fail_argument(std::string(axis.name) + " " + number_text(value) +
                    " s after 2000 is not an instant of UTC of the years 1 to 9999");
    }
    const std::string fault = calendar_place_fault(row.axes[a], value, calendar);
    if (!fault.empty()) fail_argument(fault);
  }
}

// The days and months of the calendars are whole numbers.
bool checks_places(const QuantityRow& row) {
  return takes_calendar(row) || std::any_of(row.axes.begin(), row.axes.end(), [](GridAxis axis) {
           return grid_axis(axis).whole_numbers || grid_axis(axis).utc_instants || axis == GridAxis::hour;
         });
}

// A tolerance of the integrals lies within its range, whatever the places.
bool needs_checks(const QuantityRow& row) { return checks_places(row) || row.takes_year_tolerance; }

bool same_settings(const QuantityRow& row, const QuantitySettings& a, const QuantitySettings& b) {
  return a.year_tolerance() == b.year_tolerance() &&
         std::all_of(row.settings.begin(), row.settings.end(),
                     [&](Setting s) { return a[s] == b[s] || (std::isnan(a[s]) && std::isnan(b[s])); });
}

struct Point {
  const Orbit* orbit = nullptr;
  Place place;
  std::optional<QuantitySettings> settings;
  bool finite = true;
};

Point point_at(const RowCall& call, const std::vector<std::optional<Orbit>>& orbits, const Walk& walk) {
  Point point;
  const std::optional<Orbit>& orbit = orbits[static_cast<std::size_t>(walk.offset(0))];
  point.orbit = orbit ? &*orbit : nullptr;
  const std::size_t axes = call.axes.size();
  double* const place[] = {&point.place.first, &point.place.second, &point.place.third};
  for (std::size_t a = 0; a < axes; ++a) {
    *place[a] = walk.value(1 + a);
    point.finite = point.finite && std::isfinite(*place[a]);
  }
  double given[most_call_settings];
  for (std::size_t s = 0; s < call.settings.size(); ++s) given[s] = walk.value(1 + axes + s);
  point.settings = point_settings(*call.row, given, call.settings.size());
  return point;
}

std::uint64_t point_by_point(const RowCall& call, const std::vector<std::optional<Orbit>>& orbits, std::size_t count,
                             std::span<double* const> fields, unsigned threads) {
  const std::vector<const StridedInput*> inputs = inputs_of(call);
  const QuantityRow& row = *call.row;
  if (needs_checks(row)) {
    const bool places_checked = checks_places(row);
    Walk walk(call, inputs, 0);
    std::optional<QuantitySettings> checked;
    Calendar calendar;
    for (std::size_t k = 0; k < count; ++k, walk.next()) {
      const Point point = point_at(call, orbits, walk);
      if (!point.finite || !point.settings) continue;
      if (!checked || !same_settings(row, *checked, *point.settings)) {
        calendar = checked_calendar(row, *point.settings);
        checked = point.settings;
      }
      if (places_checked) check_places(row, calendar, point.place);
    }
  }
  std::atomic<std::uint64_t> unconverged{0};
  for_each_block(count, threads, [&](std::size_t begin, std::size_t end) {
    Walk walk(call, inputs, begin);
    std::vector<double> values(fields.size());
    std::uint64_t block_unconverged = 0;
    for (std::size_t k = begin; k < end; ++k, walk.next()) {
      const Point point = point_at(call, orbits, walk);
      if (!point.orbit || !point.finite || !point.settings) {
        for (double* field : fields) field[k] = none;
        continue;
      }
      if (row.point(*point.orbit, point.place, *point.settings, call.so, values.data(), 1)) ++block_unconverged;
      for (std::size_t f = 0; f < fields.size(); ++f) fields[f][k] = values[f];
    }
    unconverged += block_unconverged;
  });
  return unconverged;
}

// The dimensions of the result that carry each kind of input: dates and settings, then
// each place axis. Nothing when a dimension carries two kinds.
using Separation = std::vector<std::vector<std::size_t>>;

std::optional<Separation> separate(const RowCall& call) {
  Separation separation(1 + call.axes.size());
  for (std::size_t d = 0; d < call.shape.size(); ++d) {
    if (call.shape[d] == 1) continue;
    std::vector<bool> carries(separation.size());
    carries[0] = call.date.steps[d] != 0;
    for (const StridedInput& setting : call.settings) carries[0] = carries[0] || setting.steps[d] != 0;
    for (std::size_t a = 0; a < call.axes.size(); ++a) carries[1 + a] = call.axes[a].steps[d] != 0;
    const auto kinds = std::count(carries.begin(), carries.end(), true);
    if (kinds > 1) return std::nullopt;
    // A dimension along which nothing varies goes with the dates: their boxes repeat.
    if (kinds == 0) carries[0] = true;
    for (std::size_t kind = 0; kind < carries.size(); ++kind) {
      if (carries[kind]) separation[kind].push_back(d);
    }
  }
  return separation;
}

// The C-order offsets in the result, and in each input, of the indices over some dimensions.
struct Positions {
  std::vector<std::size_t> result;
  std::vector<std::vector<std::ptrdiff_t>> inputs;
};

Positions positions(const RowCall& call, const std::vector<std::size_t>& dimensions,
                    const std::vector<const StridedInput*>& inputs) {
  std::vector<std::size_t> result_steps(call.shape.size(), 1);
  for (std::size_t d = call.shape.size(); d-- > 1;) result_steps[d - 1] = result_steps[d] * call.shape[d];
  std::size_t count = 1;
  for (std::size_t d : dimensions) count *= call.shape[d];
  Positions out{std::vector<std::size_t>(count), std::vector<std::vector<std::ptrdiff_t>>(inputs.size())};
  for (auto& offsets : out.inputs) offsets.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    std::size_t rest = k;
    for (std::size_t j = dimensions.size(); j-- > 0;) {
      const std::size_t d = dimensions[j];
      const std::size_t i = rest % call.shape[d];
      rest /= call.shape[d];
      out.result[k] += i * result_steps[d];
      for (std::size_t n = 0; n < inputs.size(); ++n) {
        out.inputs[n][k] += static_cast<std::ptrdiff_t>(i) * inputs[n]->steps[d];
      }
    }
  }
  return out;
}

// An axis' values over its dimensions, with their offsets in the result: one 0 for an
// axis that the row lacks.
struct AxisPoints {
  std::vector<double> values{0.0};
  std::vector<std::size_t> result{0};
};

AxisPoints axis_points(const RowCall& call, const Separation& separation, std::size_t axis) {
  if (axis >= call.axes.size()) return {};
  const Positions at = positions(call, separation[1 + axis], {&call.axes[axis]});
  AxisPoints points{{}, at.result};
  points.values.reserve(at.result.size());
  for (std::ptrdiff_t offset : at.inputs[0]) points.values.push_back(call.axes[axis].values[offset]);
  return points;
}

bool all_finite(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::size_t count_of(const std::vector<std::size_t>& shape) {
  std::size_t count = 1;
  for (std::size_t extent : shape) count *= extent;
  return count;
}

// Whether the places of the three axes lie one after the other in the result, the last
// fastest, and the fields `count` values apart.
bool laid_out_in_order(const AxisPoints (&axes)[3], std::span<double* const> fields, std::size_t count) {
  std::size_t step = 1;
  for (std::size_t a = 3; a-- > 0;) {
    for (std::size_t i = 0; i < axes[a].result.size(); ++i) {
      if (axes[a].result[i] != i * step) return false;
    }
    step *= axes[a].result.size();
  }
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (fields[f] != fields[0] + f * count) return false;
  }
  return true;
}

// Boxes small enough to share among the threads and to keep a box's values in cache.
constexpr std::size_t largest_box = 1 << 16;

std::optional<std::uint64_t> box_by_box(const RowCall& call, const std::vector<std::optional<Orbit>>& orbits,
                                        std::size_t count, std::span<double* const> fields, unsigned threads) {
  const std::optional<Separation> separation = separate(call);
  if (!separation) return std::nullopt;
  std::vector<const StridedInput*> date_inputs{&call.date};
  for (const StridedInput& setting : call.settings) date_inputs.push_back(&setting);
  const Positions dates = positions(call, (*separation)[0], date_inputs);
  const AxisPoints axes[] = {axis_points(call, *separation, 0), axis_points(call, *separation, 1),
                             axis_points(call, *separation, 2)};
  for (const AxisPoints& axis : axes) {
    if (!all_finite(axis.values)) return std::nullopt;
  }
  const std::vector<double>& first = axes[0].values;
  const std::size_t per_first = axes[1].values.size() * axes[2].values.size();

  const QuantityRow& row = *call.row;
  const bool settings_checked = needs_checks(row);
  const bool places_checked = checks_places(row);
  std::vector<std::optional<QuantitySettings>> settings(dates.result.size());
  // The places are the same at every date: checked again only for other settings.
  std::optional<QuantitySettings> checked;
  for (std::size_t t = 0; t < settings.size(); ++t) {
    double given[most_call_settings];
    for (std::size_t s = 0; s < call.settings.size(); ++s) given[s] = call.settings[s].values[dates.inputs[1 + s][t]];
    settings[t] = point_settings(row, given, call.settings.size());
    if (!settings[t] || !settings_checked) continue;
    if (checked && same_settings(row, *checked, *settings[t])) continue;
    checked = settings[t];
    const Calendar calendar = checked_calendar(row, *settings[t]);
    if (!places_checked) continue;
    for (std::size_t a = 0; a < 3; ++a) {
      for (double value : axes[a].values) {
        Place place{axes[0].values[0], axes[1].values[0], axes[2].values[0]};
        (a == 0 ? place.first : a == 1 ? place.second : place.third) = value;
        check_places(row, calendar, place);
      }
    }
  }

  const std::size_t threads_used = thread_count(threads);
  std::size_t parts = std::max<std::size_t>(1, (4 * threads_used + dates.result.size() - 1) / dates.result.size());
  parts = std::max(parts, (first.size() * per_first + largest_box - 1) / largest_box);
  parts = std::min(parts, first.size());
  const std::size_t rows_per_part = (first.size() + parts - 1) / parts;
  parts = (first.size() + rows_per_part - 1) / rows_per_part;
  // A box may go straight into the result where it is one run of it: the axes innermost
  // in their order, every field a fixed stride after the one before.
  const bool in_place = laid_out_in_order(axes, fields, count);
  std::vector<std::uint64_t> unconverged(dates.result.size() * parts);
  for_each_block(
      dates.result.size() * parts, threads,
      [&](std::size_t begin, std::size_t end) {
        std::vector<double> box(in_place ? 0 : rows_per_part * per_first * fields.size());
        for (std::size_t unit = begin; unit < end; ++unit) {
          const std::size_t t = unit / parts;
          const std::size_t from = (unit % parts) * rows_per_part;
          const std::size_t rows = std::min(rows_per_part, first.size() - from);
          const std::size_t points = rows * per_first;
          double* const out = in_place ? fields[0] + dates.result[t] + from * per_first : box.data();
          const std::size_t stride = in_place ? count : points;
          const std::optional<Orbit>& orbit = orbits[static_cast<std::size_t>(dates.inputs[0][t])];
          if (orbit && settings[t]) {
            const PlaceBox places{std::span(first).subspan(from, rows), axes[1].values, axes[2].values};
            unconverged[unit] = date_values(row, &*orbit, places, *settings[t], call.so, out, stride);
          } else {
            for (std::size_t f = 0; f < fields.size(); ++f) std::fill_n(out + f * stride, points, none);
          }
          if (in_place) continue;
          for (std::size_t f = 0; f < fields.size(); ++f) {
            const double* values = box.data() + f * points;
            for (std::size_t i = 0; i < rows; ++i) {
              double* place = fields[f] + dates.result[t] + axes[0].result[from + i];
              for (std::size_t b : axes[1].result) {
                for (std::size_t c : axes[2].result) place[b + c] = *values++;
              }
            }
          }
        }
      },
      1);
  std::uint64_t total = 0;
  for (std::uint64_t n : unconverged) total += n;
  return total;
}

}  // namespace

std::uint64_t row_values(const Source& source, const RowCall& call, std::span<double* const> fields, unsigned threads) {
  const std::size_t count = count_of(call.shape);
  if (count == 0) return 0;
  std::vector<std::optional<Orbit>> orbits(call.dates.size());
  for_each_block(
      orbits.size(), threads,
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          if (std::isfinite(call.dates[i])) orbits[i] = source.orbits().orbit_at(call.dates[i]);
        }
      },
      8);
  if (const auto unconverged = box_by_box(call, orbits, count, fields, threads)) return *unconverged;
  return point_by_point(call, orbits, count, fields, threads);
}

}  // namespace kerbonix::library

// The quantities' rows over C arrays: element by element, or over the grid of the two
// axes at one date; the orbit's five values as one of them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "batch/batch_error.h"
#include "c_calls.h"
#include "library/call_settings.h"
#include "library/row_names.h"
#include "library/row_values.h"
#include "batch/date_file.h"

using kerbonix::capi::guarded;
using kerbonix::capi::require;
namespace library = kerbonix::library;

namespace {

// Stands in for the date when the source is undated. Calls keep its address, so it needs to
// outlive them.
const double no_date = 0.0;

const kerbonix::QuantityRow& row_named(const char* quantity) {
  require(quantity, "the quantity's name");
  const kerbonix::QuantityRow* row = library::row_called(quantity);
  if (!row) library::fail_argument("unknown quantity " + kerbonix::batch::in_quotes(quantity));
  return *row;
}

// The call's settings, each shared by every point; NULL gives each its default.
std::vector<library::StridedInput> shared_settings(const kerbonix::QuantityRow& row, const double* settings,
                                                   std::size_t dimensions) {
  // Static because the returned inputs point to it after this function ends.
  static const double use_default = std::nan("");
  std::vector<library::StridedInput> inputs;
  const std::vector<library::CallSetting> definitions = library::call_settings(row);
  for (std::size_t s = 0; s < definitions.size(); ++s) {
    // Without a settings array, a setting that has no default fails the call by its meaning. A
    // given array is not checked here.
    if (settings == nullptr && !definitions[s].default_value) {
      library::fail_argument(std::string(row.name) + " needs its settings: " + std::string(definitions[s].meaning));
    }
    // Steps of 0 in every dimension make all points read the same element. The input points into
    // the caller's array, which must last until the computation ends.
    inputs.push_back({settings != nullptr ? settings + s : &use_default, std::vector<std::ptrdiff_t>(dimensions, 0)});
  }
  return inputs;
}

// A call of the quantity from the source, its inputs still to come.
library::RowCall call_of(const kerbonix_source* source, const char* quantity, double solar_constant,
                         const double* values) {
  require(source, "the source");
  library::RowCall call;
  call.row = &row_named(quantity);
  require(values, "the values array");
  // Zero or NaN selects the source's own solar constant.
  call.so = solar_constant == 0.0 || std::isnan(solar_constant) ? source->source.solar_constant() : solar_constant;
  return call;
}

// Lays the fields out one after another in values, each a block of one value per point: on a 3 by
// 4 grid the second field starts at values + 12. The caller's array must hold fields times points
// values; an extent of 0 makes no points.
void compute(const kerbonix_source& source, const library::RowCall& call, double* values) {
  std::size_t points = 1;
  for (std::size_t extent : call.shape) points *= extent;
  std::vector<double*> fields;
  for (std::size_t f = 0; f < call.row->fields.size(); ++f) fields.push_back(values + f * points);
  library::row_values(source.source, call, fields, 1);
}

}  // namespace

extern "C" int kerbonix_utc_seconds(const char* text, double* seconds) {
  return guarded([&] {
    require(text, "the instant's text");
    require(seconds, "the seconds' pointer");
    const std::optional<double> read = kerbonix::batch::read_instant(text);
    // Failing here leaves *seconds as it was.
    if (!read) {
      library::fail_argument(kerbonix::batch::in_quotes(text) + " is not an instant of UTC YYYY-MM-DDThh:mm:ssZ");
    }
    *seconds = *read;
  });
}

// Gives the sizes a caller needs for its arrays; a null output pointer just skips that size.
extern "C" int kerbonix_quantity_shape(const char* quantity, size_t* axes, size_t* settings, size_t* fields) {
  return guarded([&] {
    const kerbonix::QuantityRow& row = row_named(quantity);
    if (axes) *axes = row.axes.size();
    if (settings) *settings = library::call_settings(row).size();
    if (fields) *fields = row.fields.size();
  });
}

extern "C" int kerbonix_quantity(const kerbonix_source* source, const char* quantity, size_t n, const double* dates_kyr,
                                 const double* const* axes, const double* settings, double solar_constant,
                                 double* values) {
  return guarded([&] {
    library::RowCall call = call_of(source, quantity, solar_constant, values);
    const kerbonix::QuantityRow& row = *call.row;
    call.shape = {n};
    // A dated source reads one date per element. An undated one shares a single date through a
    // step of 0, so dates_kyr is not read and may be null.
    if (source->source.dated()) {
      if (n > 0) require(dates_kyr, "the dates array");
      call.dates = {dates_kyr, n};
      call.date = {dates_kyr, {1}};
    } else {
      call.dates = {&no_date, 1};
      call.date = {&no_date, {0}};
    }
    if (!row.axes.empty()) require(axes, "the axes' arrays");
    for (std::size_t a = 0; a < row.axes.size(); ++a) {
      // With n = 0 the single axis pointers may be null, but the array of them is still required.
      if (n > 0) require(axes[a], "an axis' array");
      call.axes.push_back({axes[a], {1}});
    }
    call.settings = shared_settings(row, settings, 1);
    compute(*source, call, values);
  });
}

extern "C" int kerbonix_quantity_grid(const kerbonix_source* source, const char* quantity, double date_kyr,
                                      const size_t* counts, const double* const* axes, const double* settings,
                                      double solar_constant, double* values) {
  return guarded([&] {
    library::RowCall call = call_of(source, quantity, solar_constant, values);
    const kerbonix::QuantityRow& row = *call.row;
    // A quantity without axes still gets one dimension, of extent 1, and so yields one point.
    const std::size_t dimensions = std::max<std::size_t>(1, row.axes.size());
    call.shape.assign(dimensions, 1);
    // The call holds this local's address, so compute must finish before the lambda returns.
    const double date = source->source.dated() ? date_kyr : no_date;
    call.dates = {&date, 1};
    call.date = {&date, std::vector<std::ptrdiff_t>(dimensions, 0)};
    if (!row.axes.empty()) {
      require(counts, "the axes' counts");
      require(axes, "the axes' arrays");
    }
    for (std::size_t a = 0; a < row.axes.size(); ++a) {
      call.shape[a] = counts[a];
      if (counts[a] > 0) require(axes[a], "an axis' array");
      // Each axis moves by one along its own dimension and stands still along the others. With two
      // axes, the first has steps {1, 0} and the second {0, 1}.
      std::vector<std::ptrdiff_t> steps(dimensions, 0);
      steps[a] = 1;
      call.axes.push_back({axes[a], steps});
    }
    call.settings = shared_settings(row, settings, dimensions);
    compute(*source, call, values);
  });
}

// Computes into a scratch array and copies only after success, so a failure leaves the outputs
// untouched. All five outputs are required, even when n is 0.
extern "C" int kerbonix_orbit(const kerbonix_source* source, size_t n, const double* dates_kyr, double* eccentricity,
                              double* obliquity_deg, double* perihelion_deg, double* climatic_precession,
                              double* general_precession_deg) {
  // The order must match that of the orbit quantity's fields, as the copy below pairs them by
  // position.
  double* const outputs[] = {eccentricity, obliquity_deg, perihelion_deg, climatic_precession, general_precession_deg};
  for (double* output : outputs) {
    // The check runs inside guarded so that its exception becomes a status and an error text
    // instead of leaving this C function.
    if (output == nullptr) return guarded([] { require(nullptr, "an output array"); });
  }
  std::vector<double> values;
  // Guarded as well, since the allocation can throw.
  const int status = guarded([&] { values.resize(5 * n); });
  if (status != KERBONIX_OK) return status;
  // This call has its own guard, so its status and error text pass on unchanged, also for a null
  // source.
  const int computed = kerbonix_quantity(source, "orbit", n, dates_kyr, nullptr, nullptr, 0.0, values.data());
  if (computed != KERBONIX_OK) return computed;
  // Field f of date i lies at f * n + i: with three dates, the second date's obliquity is
  // values[4].
  for (std::size_t f = 0; f < 5; ++f) {
    for (std::size_t i = 0; i < n; ++i) outputs[f][i] = values[f * n + i];
  }
  return KERBONIX_OK;
}

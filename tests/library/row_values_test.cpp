/*
 * Holds row_values to the point function of the same QuantityRow, called for one place at a time
 * as the reference. The helpers lay out a RowCall over a grid, give it output arrays and run it on
 * a chosen number of threads. A RowCall keeps pointers to its dates, axes and settings, so the
 * arrays behind them must outlive the run. Results are compared as exact doubles, because neither
 * layout nor threads may change a single bit of the arithmetic.
 */
#include "library/row_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "library/library_error.h"

namespace kerbonix::library {
namespace {

// One orbit as the protocols give it: the row's point function at each place is what
// every layout of the inputs must give.
const Source source = fixed_source(0.0167, 23.44, 102.04);
// Must have the same three elements as the source above; otherwise the expected values belong to
// another orbit.
const Orbit orbit = batch::orbit_from_elements(0.0167, 23.44, 102.04);
constexpr double so = 1361.0;

// One value for each field of the row, under default settings. For a quantity of latitude alone
// the callers pass 0 as the second input.
std::vector<double> point_values(const QuantityRow& row, double first, double second) {
  std::vector<double> out(row.fields.size());
  row.point(orbit, {first, second}, {}, so, out.data(), 1);
  return out;
}

const std::vector<double> latitudes{-90, -45.5, 0, 30, 65, 90};
const std::vector<double> longitudes{0, 90, 180.5, 270};
const std::vector<double> months{1, 4, 7, 12};
// At namespace scope because grid_call returns a call that still points to it; a local date would
// be gone by then.
const double one_date = 0.0;

// A call over latitude x second, the latitude outermost unless transposed.
RowCall grid_call(const QuantityRow& row, const std::vector<double>& second, bool transposed) {
  // Each input is a pointer with one stride for each dimension of the shape. Untransposed, the
  // shape is {6, 4} for longitudes, and element (i, j) takes latitudes[i * 1 + j * 0] and second[i
  // * 0 + j * 1]. The date has stride 0 in both, so one date serves the whole grid.
  RowCall call;
  call.row = &row;
  call.so = so;
  call.dates = {&one_date, 1};
  call.date = {&one_date, {0, 0}};
  if (transposed) {
    call.shape = {second.size(), latitudes.size()};
    call.axes = {{latitudes.data(), {0, 1}}, {second.data(), {1, 0}}};
  } else {
    call.shape = {latitudes.size(), second.size()};
    call.axes = {{latitudes.data(), {1, 0}}, {second.data(), {0, 1}}};
  }
  return call;
}

std::vector<double> computed(const RowCall& call, unsigned threads, std::size_t fields) {
  std::size_t count = 1;
  for (std::size_t extent : call.shape) count *= extent;
  std::vector<double> values(fields * count);
  std::vector<double*> outputs;
  // Each field gets a block of its own: field f at place k is values[f * count + k], the index the
  // tests read back.
  for (std::size_t f = 0; f < fields; ++f) outputs.push_back(values.data() + f * count);
  row_values(source, call, outputs, threads);
  return values;
}

TEST(RowValues, EveryLayoutOnAnyCountOfThreadsGivesThePointFunctionsDoubles) {
  for (Quantity quantity : {Quantity::daily_true, Quantity::monthly, Quantity::monthly_angular}) {
    const QuantityRow& row = quantity_row(quantity);
    const std::vector<double>& second = quantity == Quantity::daily_true ? longitudes : months;
    const std::size_t fields = row.fields.size(), n = latitudes.size() * second.size();
    for (bool transposed : {false, true}) {
      for (unsigned threads : {1u, 7u}) {
        const std::vector<double> values = computed(grid_call(row, second, transposed), threads, fields);
        for (std::size_t i = 0; i < latitudes.size(); ++i) {
          for (std::size_t j = 0; j < second.size(); ++j) {
            const std::vector<double> expected = point_values(row, latitudes[i], second[j]);
            // The place in the output, last dimension fastest. For i = 2, j = 1 and four
            // longitudes it is 2 * 4 + 1 = 9; transposed, with six latitudes, it is 1 * 6 + 2 = 8.
            const std::size_t k = transposed ? j * latitudes.size() + i : i * second.size() + j;
            for (std::size_t f = 0; f < fields; ++f) {
              ASSERT_EQ(values[f * n + k], expected[f]) << row.name << " " << latitudes[i] << " " << second[j];
            }
          }
        }
      }
    }
    // Point by point: both axes along one dimension.
    std::vector<double> first_points, second_points;
    // Pushed with the latitude outermost, the order of the untransposed grid, so the two results
    // can be compared whole.
    for (double a : latitudes) {
      for (double b : second) {
        first_points.push_back(a);
        second_points.push_back(b);
      }
    }
    RowCall call;
    call.row = &row;
    call.so = so;
    call.shape = {n};
    call.dates = {&one_date, 1};
    call.date = {&one_date, {0}};
    call.axes = {{first_points.data(), {1}}, {second_points.data(), {1}}};
    EXPECT_EQ(computed(call, 3, fields), computed(grid_call(row, second, false), 1, fields)) << row.name;
  }
}

TEST(RowValues, ADimensionAlongWhichNothingVariesRepeatsItsValues) {
  const QuantityRow& row = quantity_row(Quantity::annual);
  RowCall call;
  call.row = &row;
  call.so = so;
  // No input has a stride along the first dimension, so the row of six latitudes must appear three
  // times, starting at 0, 6 and 12.
  call.shape = {3, latitudes.size()};
  call.dates = {&one_date, 1};
  call.date = {&one_date, {0, 0}};
  call.axes = {{latitudes.data(), {0, 1}}};
  const std::vector<double> values = computed(call, 2, 1);
  for (std::size_t r = 0; r < 3; ++r) {
    for (std::size_t i = 0; i < latitudes.size(); ++i) {
      EXPECT_EQ(values[r * latitudes.size() + i], point_values(row, latitudes[i], 0)[0]);
    }
  }
}

TEST(RowValues, NaNForAPlaceOrDateThatIsNoNumberAndRefusalsWithTheirMessage) {
  const QuantityRow& row = quantity_row(Quantity::daily_true);
  // The second point has no latitude and the third an infinite longitude. Both must give NaN
  // without spoiling the first, computed in the same call.
  const std::vector<double> first{65, std::nan(""), 65}, second{90, 90, INFINITY};
  RowCall call;
  call.row = &row;
  call.so = so;
  call.shape = {3};
  call.dates = {&one_date, 1};
  call.date = {&one_date, {0}};
  call.axes = {{first.data(), {1}}, {second.data(), {1}}};
  const std::vector<double> values = computed(call, 1, 1);
  EXPECT_EQ(values[0], point_values(row, 65, 90)[0]);
  EXPECT_TRUE(std::isnan(values[1]));
  EXPECT_TRUE(std::isnan(values[2]));

  const Source series = series_source("berger1978", std::nullopt, {KERBONIX_DATA_DIRECTORY});
  const std::vector<double> dates{std::nan(""), 0.0};
  call.dates = dates;
  call.date = {dates.data(), {1}};
  call.shape = {2};
  // Stride 0 holds both points at latitude 65 and longitude 90, so only the date can make the
  // first result NaN.
  call.axes = {{first.data(), {0}}, {second.data(), {0}}};
  std::vector<double> out(2);
  double* field = out.data();
  row_values(series, call, {&field, 1}, 1);
  EXPECT_TRUE(std::isnan(out[0]));
  EXPECT_FALSE(std::isnan(out[1]));

  const QuantityRow& monthly = quantity_row(Quantity::monthly);
  const double month = 2.5;
  // The same call with a monthly row. Unlike a NaN place, a fractional month is an error for the
  // caller and not a NaN in the output.
  call.row = &monthly;
  call.axes = {{first.data(), {0}}, {&month, {0}}};
  try {
    row_values(series, call, {&field, 1}, 1);
    FAIL() << "a month of 2.5 computed";
  } catch (const LibraryError& error) {
    EXPECT_EQ(error.kind, ErrorKind::argument);
    EXPECT_EQ(error.message, "month 2.5 is not a whole number");
  }
}

// The tolerance of the integrals over the year, the last input of a year quantity: each
// point takes its own, NaN or none given is the default, and one out of range is refused.
TEST(RowValues, AYearQuantityTakesTheToleranceOfItsIntegralsLast) {
  const QuantityRow& row = quantity_row(Quantity::caloric_summer);
  QuantitySettings coarse;
  coarse.set_year_tolerance(1e-6);
  // The reference for one latitude under given settings, computed without row_values.
  const auto at = [&](double latitude, const QuantitySettings& settings) {
    double value = 0.0;
    row.point(orbit, {latitude}, settings, so, &value, 1);
    return value;
  };
  const std::vector<double> places{65.0, -40.0, 65.0};
  // The first and last points share latitude 65 but not the tolerance, so a tolerance applied to
  // the whole call instead of point by point would show.
  const std::vector<double> tolerances{1e-6, 1e-6, std::nan("")};
  ASSERT_NE(at(65.0, coarse), at(65.0, {})) << "the tolerance makes no difference: the test proves nothing";
  RowCall call;
  call.row = &row;
  call.so = so;
  call.shape = {places.size()};
  call.dates = {&one_date, 1};
  call.date = {&one_date, {0}};
  call.axes = {{places.data(), {1}}};
  for (unsigned threads : {1u, 3u}) {
    call.settings = {{tolerances.data(), {1}}};
    EXPECT_EQ(computed(call, threads, 1), (std::vector<double>{at(65.0, coarse), at(-40.0, coarse), at(65.0, {})}));
    call.settings = {};
    EXPECT_EQ(computed(call, threads, 1), (std::vector<double>{at(65.0, {}), at(-40.0, {}), at(65.0, {})}));
  }
  // Each refused as the shortest decimal that reads back as it.
  const struct {
    // One value above the range, one just below it and one infinite: NaN alone stands for the
    // default, other values outside the range are refused.
    double tolerance;
    const char* text;
  } refused[] = {{1e-2, "0.01"}, {0.99e-14, "9.9e-15"}, {-INFINITY, "-inf"}};
  for (const auto& c : refused) {
    // Points into the table, which works because the loop takes its cases by reference; stride 0
    // gives all three places the same tolerance.
    call.settings = {{&c.tolerance, {0}}};
    try {
      computed(call, 2, 1);
      FAIL() << "a tolerance of " << c.text << " taken";
    } catch (const LibraryError& error) {
      EXPECT_EQ(error.kind, ErrorKind::argument);
      EXPECT_EQ(error.message,
                "--tolerance " + std::string(c.text) + ": the relative tolerance lies between 1e-14 and 1e-3");
    }
  }
}

}  // namespace
}  // namespace kerbonix::library

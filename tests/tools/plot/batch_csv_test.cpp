// Reading Kerbonix-batch CSV: any header of axis columns and value columns, missing
// values, line ends and byte order marks, and the files that are refused.
#include "plot/batch_csv.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/plot_error.h"

namespace kerbonix::plot {
namespace {

// Hands CSV text from string literals to parse_batch_csv and checks the GridTable it returns or
// the exception it throws. The table is held as parallel columns: entry i of an axis and entry i
// of values come from the same data row. The header decides which column is an axis, what the
// drawn quantity is called and its unit. A column asked for but absent is expected as a
// PlotUsageError, malformed text as a PlotError that names the line. The tests share no state.
TEST(BatchCsv, ReadsAxesAndTheFirstValueColumn) {
  const GridTable table = parse_batch_csv(
      "date_kyr,latitude_deg,energy_GJ_m2,mean_W_m2\n"
      "-21,65,1.5,300\n"
      "-21,-65,NaN,200\n"
      "0,65,2.25,310\n");
  ASSERT_EQ(table.axes.size(), 2u);
  EXPECT_EQ(table.axes[0].kind, GridAxis::time);
  EXPECT_EQ(table.axes[1].kind, GridAxis::latitude);
  // One entry per row, so -21 stays twice; reducing the axis to distinct dates would break the
  // pairing with values.
  EXPECT_EQ(table.axes[0].values, (std::vector<double>{-21, -21, 0}));
  EXPECT_EQ(table.axes[1].values, (std::vector<double>{65, -65, 65}));
  EXPECT_EQ(table.quantity.name, "energy");
  EXPECT_EQ(table.quantity.unit, "GJ/m²");
  ASSERT_EQ(table.values.size(), 3u);
  EXPECT_EQ(table.values[0], 1.5);
  // NaN compares unequal to itself, so EXPECT_EQ could not check this entry.
  EXPECT_TRUE(std::isnan(table.values[1]));
  EXPECT_EQ(table.values[2], 2.25);
}

// --column by the CSV column or by the NetCDF variable of the grid files' definition.
TEST(BatchCsv, KeepsTheColumnThatIsNamedAlone) {
  const char* const threshold =
      "date_kyr,latitude_deg,energy_GJ_m2,duration_days\n"
      "-21,65,1.5,30\n"
      "0,65,2.25,NaN\n";
  for (const char* name : {"duration_days", "duration"}) {
    const GridTable table = parse_batch_csv(threshold, name);
    EXPECT_EQ(table.quantity.name, "duration");
    EXPECT_EQ(table.quantity.unit, "days");
    ASSERT_EQ(table.values.size(), 2u);
    EXPECT_EQ(table.values[0], 30);
    EXPECT_TRUE(std::isnan(table.values[1]));
    EXPECT_EQ(table.axes[0].values, (std::vector<double>{-21, 0}));
  }
  // Naming the first value column gives only that column; the NaN in duration_days leaves no trace
  // in it.
  EXPECT_EQ(parse_batch_csv(threshold, "energy").values, (std::vector<double>{1.5, 2.25}));
  try {
    parse_batch_csv(threshold, "mean");
    ADD_FAILURE() << "accepted a column the file lacks";
  } catch (const PlotUsageError& error) {
    EXPECT_STREQ(error.what(), "--column mean: no such column (the file's: energy_GJ_m2, duration_days)");
  }
}

TEST(BatchCsv, AcceptsCrLfAByteOrderMarkAndAValueBeforeTheAxes) {
  // The byte order mark is a literal of its own because a hex escape takes in as many hex digits
  // as follow: joined to the next literal, \xBF would swallow the "ecc" of eccentricity.
  const GridTable table = parse_batch_csv(
      "\xEF\xBB\xBF"
      "eccentricity,date_kyr\r\n0.0167,0\r\n0.0187,-10\r\n\r\n");
  ASSERT_EQ(table.axes.size(), 1u);
  // The axis is found by its name though it stands second, and the blank last line adds no row.
  EXPECT_EQ(table.axes[0].values, (std::vector<double>{0, -10}));
  EXPECT_EQ(table.values, (std::vector<double>{0.0167, 0.0187}));
  EXPECT_EQ(table.quantity.unit, "");
}

TEST(BatchCsv, RefusesWhatIsNotSuchAFile) {
  const struct {
    const char* bytes;
    const char* message;
  } cases[] = {
      {"", "line 1: no header row"},
      {"date_kyr,latitude_deg\n0,1\n", "line 1: no value column beside the axes"},
      {"date_kyr,date_kyr,insolation_W_m2\n", "line 1: the column date_kyr twice"},
      {"date_kyr,insolation_W_m2\n0,1,2\n", "line 2: 3 fields where the header names 2"},
      {"date_kyr,insolation_W_m2\n0,1\nx,2\n", "line 3: \"x\" is not a number"},
      {"date_kyr,insolation_W_m2\nNaN,1\n", "line 2: an axis value that is not finite"},
      {"date_kyr,insolation_W_m2\n0,\n", "line 2: \"\" is not a number"},
  };
  for (const auto& c : cases) {
    try {
      parse_batch_csv(c.bytes);
      // Reached only when nothing was thrown; without it an accepted file would pass unnoticed.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const PlotError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace kerbonix::plot

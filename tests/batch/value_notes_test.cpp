// The notes of a run gathered chunk after chunk: the counts add up, the first points
// that did not converge are those first in the grid, and the lines name them by their
// CSV columns.
#include "batch/value_notes.h"

#include <gtest/gtest.h>

namespace kerbonix::batch {
namespace {

TEST(ValueNotes, ChunksAddUpInGridOrder) {
  ValueNotes first;
  first.add_without_orbit(1, 6);
  first.add_unconverged({0, 0, 1, 0}, 2.5);
  first.add_unconverged({0, 1, 0, 0}, 0.5);
  ValueNotes second;
  second.add_without_orbit(3, 6);
  second.add_unconverged({2, 0, 0, 0}, 7.0);
  second.add_unconverged({2, 1, 1, 0}, 1.0);
  first.add(second);
  EXPECT_EQ(first.without_orbit, 12u);
  EXPECT_EQ(first.first_date_without_orbit, 1u);
  EXPECT_EQ(first.unconverged, 4u);
  EXPECT_EQ(first.first_unconverged, (std::vector<GridBox>{{0, 0, 1, 0}, {0, 1, 0, 0}, {2, 0, 0, 0}}));  // three named
  EXPECT_EQ(first.largest_unconverged, 7.0);
}

TEST(ValueNotes, LinesNameThePointsByTheirColumns) {
  Grid grid;
  grid.time.values = {-21, -20.5, 0};
  grid.places = {{GridAxis::latitude, {89.5, 90}}, {GridAxis::month, {3, 4}}};
  ValueNotes notes;
  EXPECT_TRUE(note_lines(notes, grid, quantity_row(Quantity::monthly), "use the series").empty());
  notes.add_without_orbit(1, 4);
  notes.add_unconverged({0, 1, 0, 0}, 0.25);
  notes.add_unconverged({2, 0, 1, 0}, 1e-7);
  EXPECT_EQ(note_lines(notes, grid, quantity_row(Quantity::monthly), "use the series"),
            (std::vector<std::string>{
                "4 points are NaN: the tables hold no orbit for their dates, the first -20.5; use the series",
                "2 monthly values did not converge, the first at date_kyr=-21 latitude_deg=90 month=3 and "
                "date_kyr=0 latitude_deg=89.5 month=4; the largest of their values 0.25 W m-2"}));
}

}  // namespace
}  // namespace kerbonix::batch

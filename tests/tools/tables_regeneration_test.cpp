// A drift guard, not a reference: the committed default tables are the generator's own
// output of an earlier build, and it still writes them with its defaults, number by
// number within a relative 1e-14 (another mathematical library may change a last digit,
// so the texts need not be byte for byte the same). The published values of the orbit
// are checked in tables_reference_values_test.cpp and tests/series/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/support/scratch_directory.h"
#include "tests/tools/table_test_support.h"

namespace kerbonix::tables {
namespace {

using testing::PrintTo;

bool nearly_equal(double a, double b) {
  return a == b || std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b));
}

struct TableName {
  const char* name;  // the test name
  const char* file_name;
};

class TablesRegenerationDriftGuard : public ::testing::TestWithParam<TableName> {};

TEST_P(TablesRegenerationDriftGuard, MatchesTheCommittedTable) {
  const kerbonix::testing::ScratchDirectory output;
  const auto run = testing::run_generator(
      {"--coefficients", testing::bundled_coefficients_directory().string(), "--out", output.path().string()});
  ASSERT_EQ(run.status, 0) << run.error_output;

  const auto generated = testing::read_table(output.path() / GetParam().file_name);
  const auto committed = testing::read_table(testing::default_tables_directory() / GetParam().file_name);
  ASSERT_EQ(generated.size(), committed.size());
  ASSERT_EQ(generated.size(), 1001u);
  for (std::size_t line = 0; line < generated.size(); ++line) {
    ASSERT_EQ(generated[line].size(), committed[line].size()) << "line " << line + 1;
    for (std::size_t column = 0; column < generated[line].size(); ++column) {
      EXPECT_PRED2(nearly_equal, generated[line][column], committed[line][column])
          << "line " << line + 1 << ", number " << column + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, TablesRegenerationDriftGuard,
                         ::testing::Values(TableName{"ElementsPast", "elements-neg.dat"},
                                           TableName{"PrecessionPast", "precession-neg.dat"},
                                           TableName{"ElementsFuture", "elements-pos.dat"},
                                           TableName{"PrecessionFuture", "precession-pos.dat"}),
                         testing::NamedCase{});

}  // namespace
}  // namespace kerbonix::tables

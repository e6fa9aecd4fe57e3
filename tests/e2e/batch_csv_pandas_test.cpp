// Every quantity's CSV read by pandas without options, as a newcomer reads it: the
// header's columns, numbers in every column (integers for the month and day numbers,
// NaN where a value is missing; instants of UTC as their ISO 8601 text), and any two files joined on the axes they
// share without a value column of one taking the name of the other's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quantities/quantity.h"
#include "tests/e2e/batch_run.h"
#include "tests/e2e/quantity_arguments.h"

namespace kerbonix::e2e {
namespace {

// Arguments: the axis columns (NAME=i for whole numbers, NAME=t for instants written as
// ISO 8601 text, NAME=f), "--", then the files. Prints one line per fault.
constexpr const char* pandas_check = R"(
import sys, itertools, pandas
split = sys.argv.index("--")
axes = dict(a.split("=") for a in sys.argv[1:split])
paths = sys.argv[split + 1:]
kinds = {"i": "i", "t": "O", "f": "if"}
frames = {}
for path in paths:
    frame = pandas.read_csv(path)
    header = open(path).readline().rstrip("\n").split(",")
    if list(frame.columns) != header:
        print(path, "columns", list(frame.columns), "against the header", header)
    for column in frame.columns:
        kind = frame[column].dtype.kind
        if kind not in kinds[axes.get(column, "f")]:
            print(path, column, "read as", frame[column].dtype)
    frames[path] = frame
for (a, first), (b, second) in itertools.combinations(frames.items(), 2):
    shared = set(first.columns) & set(second.columns)
    if shared - axes.keys():
        print(a, b, "share the value columns", sorted(shared - axes.keys()))
    elif shared:
        joined = first.merge(second, on=sorted(shared))
        if any(str(c).endswith(("_x", "_y")) for c in joined.columns):
            print(a, b, "joined with renamed columns", list(joined.columns))
)";

TEST(BatchCsvPandas, EveryQuantitysCsvReadsWithoutOptionsAndJoinsWithTheOthers) {
  testing::ScratchDirectory dir;
  copy_default_data(dir.path());
  std::vector<std::string> arguments{"-c", pandas_check};
  for (const GridAxisDefinition& axis : grid_axes) {
    arguments.push_back(std::string(axis.column) + (axis.whole_numbers ? "=i" : axis.utc_instants ? "=t" : "=f"));
  }
  arguments.emplace_back("--");
  for (const QuantityRow& row : all_quantity_rows()) {
    std::vector<std::string> run = arguments_of(row);
    const std::string file = std::string(row.name) + ".csv";
    run.insert(run.end(), {"-o", file});
    const BatchOutcome outcome = run_batch(dir.path(), run);
    ASSERT_EQ(outcome.status, 0) << row.name << ": " << outcome.error_output;
    arguments.push_back(file);
  }
  const testing::ChildOutcome pandas =
      testing::run_child({.program = KERBONIX_PYTHON, .arguments = arguments, .directory = dir.path()});
  EXPECT_EQ(pandas.status, 0) << pandas.error_output;
  EXPECT_EQ(pandas.output, "");
}

}  // namespace
}  // namespace kerbonix::e2e

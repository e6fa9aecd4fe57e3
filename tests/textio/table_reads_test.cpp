// The reads of table lines against read_list, the general reading they stand for: on the
// same bytes both give the same values, the same end-of-file branch, the same failure and
// the same position afterwards, for plain lines and for every form that goes the general
// way (repeat counts, nulls, D exponents, letters in a discarded column, slashes, quotes).
#include "textio/table_reads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "text_test_support.h"
#include "textio/file_position.h"
#include "textio/file_statements.h"
#include "textio/io_failure.h"
#include "textio/list_input.h"

namespace kerbonix {
namespace {

constexpr int fast_unit = 11;
constexpr int general_unit = 13;
constexpr double unset = -12345.0;

// What one read gave: its result or its failure, the values and the position after it.
struct Outcome {
  bool read = false;
  std::optional<IoFailure> failure;
  std::vector<double> values;
  std::uint64_t position = 0;
};

bool same(const Outcome& a, const Outcome& b) {
  if (a.read != b.read || a.failure.has_value() != b.failure.has_value() || a.values.size() != b.values.size()) {
    return false;
  }
  if (a.failure && (a.failure->message != b.failure->message || a.failure->unit != b.failure->unit ||
                    a.failure->statement != b.failure->statement)) {
    return false;
  }
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    if (std::memcmp(&a.values[i], &b.values[i], sizeof(double)) != 0) return false;  // -0 and NaN too
  }
  return a.failure || a.position == b.position;
}

std::string describe(const Outcome& o) {
  std::string text = o.failure ? "failure '" + o.failure->message + "'" : (o.read ? "read" : "end of file");
  for (double v : o.values) text += " " + std::to_string(v);
  return text + " at " + std::to_string(o.position);
}

// Which of n real targets a read wants: a bit per target.
struct Pattern {
  std::size_t count;
  unsigned wanted;
};

std::vector<double*> targets_of(const Pattern& pattern, std::vector<double>& values) {
  values.assign(pattern.count, unset);
  std::vector<double*> targets;
  for (std::size_t i = 0; i < pattern.count; ++i)
    targets.push_back((pattern.wanted >> i & 1) != 0 ? &values[i] : nullptr);
  return targets;
}

// The table read, through read_reals (or reread_reals).
Outcome fast_read(const Pattern& pattern, bool again) {
  Outcome o;
  std::vector<double*> t = targets_of(pattern, o.values);
  const auto call = [&](std::initializer_list<double*> list) {
    return again ? reread_reals(fast_unit, list) : read_reals(fast_unit, list);
  };
  try {
    switch (pattern.count) {
      case 1:
        o.read = call({t[0]});
        break;
      case 3:
        o.read = call({t[0], t[1], t[2]});
        break;
      default:
        o.read = call({t[0], t[1], t[2], t[3], t[4]});
        break;
    }
  } catch (const IoFailure& failure) {
    o.failure = failure;
    o.failure->unit = general_unit;
  }
  for (std::size_t i = 0; i < pattern.count; ++i) {
    if ((pattern.wanted >> i & 1) == 0) o.values[i] = unset;
  }
  if (!o.failure) o.position = read_position(fast_unit);
  return o;
}

// The same read as the program made it before: read_list of every target (after a backspace).
Outcome general_read(const Pattern& pattern, bool again) {
  Outcome o;
  o.values.assign(pattern.count, unset);
  std::vector<double> all(pattern.count, unset);
  try {
    if (again) backspace_line(general_unit);
    switch (pattern.count) {
      case 1:
        o.read = read_list(general_unit, {all[0]}, AtEnd::branch);
        break;
      case 3:
        o.read = read_list(general_unit, {all[0], all[1], all[2]}, AtEnd::branch);
        break;
      default:
        o.read = read_list(general_unit, {all[0], all[1], all[2], all[3], all[4]}, AtEnd::branch);
        break;
    }
  } catch (const IoFailure& failure) {
    o.failure = failure;
  }
  for (std::size_t i = 0; i < pattern.count; ++i) {
    if ((pattern.wanted >> i & 1) != 0) o.values[i] = all[i];
  }
  if (!o.failure) o.position = read_position(general_unit);
  return o;
}

class TableReadsTest : public testing::TextLayerTest {};

TEST_F(TableReadsTest, EveryLineReadsAsReadListReadsIt) {
  const std::vector<std::string> lines = {
      // plain lines
      "0 0.1 0.2 0.3 0.4", "-1, 0.11, 0.21 , 0.31,0.41", " 1\t2\t3\t4\t5", "1 2 3 4 5\r", "+1 -2 .5 5. 1e5",
      "1.5E-3 2e+05 -0 00012 1234567890123456789", "-0.0030891143771768176 0.016436158530627663 7 8 9",
      "0." + std::string(400, '3') + " 2 3 4 5", "0 0.1 0.2 0.3 0.4 junk after the last", "1 2 3 4 5,",
      // repeat counts, nulls, D exponents, letters in a discarded column, slashes, quotes
      "0 0.1 0.2 2*0.3", "2*0 0.3 0.4 0.5", "0 0.1 0.2 , 0.4", "0 0.1,, 0.3 0.4 0.5", ", 1 2 3 4 5", "0 0.1D0 0.2 0 0",
      "0 0.1 0.2 1d3 0", "0 0.1 0.2 abc 0", "0 0.1 0.2 0.3 x", "0x 1 2 3 4", "0 0.1 / 0.3", "0 0.1 0.2 0.3 0.4/",
      "0 '0.1' 0.2 0.3 0.4", "0 0.1 0.2 0.3 0.4 'quoted",
      // too few values: the read goes on in the next line
      "0 0.1", "", "   ", "0 0.1 0.2 0.3,", "\t",
      // forms only the general reading takes
      "1+5 2 3 4 5", "--1 2 3 4 5", "+-1 2 3 4 5", ". 2 3 4 5", "1e 2 3 4 5", "1.2.3 2 3 4 5", "1e400 1e-400 3 4 5",
      "inf nan 3 4 5", "1e5e5 2 3 4 5", "- + 3 4 5", "1 2e99999 3 4 5"};
  const Pattern patterns[] = {{1, 0b0}, {1, 0b1}, {3, 0b110}, {5, 0b00110}, {5, 0b11111}};
  for (const std::string& line : lines) {
    for (bool last_line : {false, true}) {
      const std::string bytes = last_line ? line : line + "\n9 8 7 6 5\n";
      scratch.write("table.dat", bytes);
      for (const Pattern& pattern : patterns) {
        open_unit(fast_unit, (scratch / "table.dat").string(), OpenStatus::old);
        open_unit(general_unit, (scratch / "table.dat").string(), OpenStatus::old);
        for (bool again : {false, true, false}) {
          const Outcome fast = fast_read(pattern, again);
          const Outcome general = general_read(pattern, again);
          EXPECT_TRUE(same(fast, general))
              << "line '" << line << "', " << pattern.count << " targets, wanted " << pattern.wanted
              << (again ? ", read again" : "") << ": fast " << describe(fast) << ", general " << describe(general);
          if (fast.failure || general.failure) break;
        }
        close_unit(fast_unit);
        close_unit(general_unit);
      }
    }
  }
}

}  // namespace
}  // namespace kerbonix

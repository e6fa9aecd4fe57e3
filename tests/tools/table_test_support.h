// Helpers of the table generator tests: running the built generator, the data
// directories, and reading table files back as rows of numbers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/child_process.h"

namespace kerbonix::tables::testing {

using TableRows = std::vector<std::vector<double>>;

// Prints a parameterized case as its `name` field; test files bring it into
// their own namespace with a using-declaration so that GoogleTest finds it.
template <class Case>
requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Names parameterized cases after the `name` field of their parameter.
struct NamedCase {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// Runs the built generator with the given arguments (each passed as one word).
kerbonix::testing::ChildOutcome run_generator(const std::vector<std::string>& arguments);

std::filesystem::path data_directory();  // data/ of the source tree
std::filesystem::path bundled_coefficients_directory();
std::filesystem::path default_tables_directory();

// Every line of the file as its blank-separated numbers; a token that is not a
// number, or a line that does not end in LF, fails the current test.
TableRows read_table(const std::filesystem::path& path);

}  // namespace kerbonix::tables::testing

// What the table generator tests share: running the built generator, the data
// directories, and reading table files back as rows of numbers.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/named_cases.h"

namespace kerbonix::tables::testing {

using TableRows = std::vector<std::vector<double>>;

using kerbonix::testing::NamedCase;
using kerbonix::testing::PrintTo;

// The built generator.
std::filesystem::path generator_program();

// Runs the built generator with the given arguments (each passed as one word).
kerbonix::testing::ChildOutcome run_generator(const std::vector<std::string>& arguments);

// The coefficients of a bundled solution in the source tree.
std::filesystem::path bundled_coefficients_directory(std::string_view solution = "berger1978");
std::filesystem::path default_tables_directory();

// Every line of the file as its blank-separated numbers; a token that is not a
// number, or a line that does not end in LF, fails the current test.
TableRows read_table(const std::filesystem::path& path);

}  // namespace kerbonix::tables::testing

// The generator runs as a child process; table files are parsed token by token
// so that every malformed number is reported with its line.
#include "tests/tools/table_test_support.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "tests/support/file_bytes.h"

namespace kerbonix::tables::testing {

// Starts the generator as a child process, finds the data directories from paths fixed at build
// time, and reads a table back into rows of doubles. Faults in a table are recorded with EXPECT,
// so read_table carries on past them and still returns its rows to the calling test.
std::filesystem::path generator_program() { return KERBONIX_TABLES_EXECUTABLE; }

kerbonix::testing::ChildOutcome run_generator(const std::vector<std::string>& arguments) {
  return kerbonix::testing::run_child({.program = generator_program(), .arguments = arguments});
}

std::filesystem::path bundled_coefficients_directory(std::string_view solution) {
  return std::filesystem::path(KERBONIX_DATA_DIRECTORY) / solution;
}

std::filesystem::path default_tables_directory() { return std::filesystem::path(KERBONIX_DATA_DIRECTORY) / "default"; }

TableRows read_table(const std::filesystem::path& path) {
  const std::string text = kerbonix::testing::read_file(path);
  EXPECT_FALSE(text.empty()) << path;
  // An empty file has failed the check above already, and back() needs at least one character.
  EXPECT_TRUE(text.empty() || text.back() == '\n') << path << " does not end with LF";
  TableRows rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<double> row;
    std::istringstream tokens(line);
    std::string token;
    while (tokens >> token) {
      double value = 0.0;
      const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
      EXPECT_TRUE(result.ec == std::errc{} && result.ptr == token.data() + token.size())
          << path << " line " << rows.size() + 1 << ": \"" << token << "\" is not a number";
      // A token that failed is still added, as 0.0 or as the number it starts with, so the row
      // keeps its count.
      row.push_back(value);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace kerbonix::tables::testing

/*
 * Runs the batch program as a child process and turns the CSV text it prints into numbers for
 * tests to compare. value_rows and last_column both split the text with lines_of, skip the header
 * at index 0 and split each remaining line with fields_of. A missing final LF, or a field
 * last_column can't read, is recorded as a non-fatal gtest failure, so the caller still gets a
 * result and should check its size before indexing.
 */
#include "tests/e2e/batch_run.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace kerbonix::e2e {

std::string batch_program() { return KERBONIX_BATCH_PROGRAM; }

BatchOutcome run_batch(const std::filesystem::path& directory, const std::vector<std::string>& arguments) {
  return testing::run_child({.program = batch_program(), .arguments = arguments, .directory = directory});
}

void copy_default_data(const std::filesystem::path& directory) {
  // copy_file without options throws if the target exists, so the directory must not yet hold
  // files of these names.
  for (const auto& entry : std::filesystem::directory_iterator(KERBONIX_DEFAULT_DATA)) {
    std::filesystem::copy_file(entry.path(), directory / entry.path().filename());
  }
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) {
      // The unfinished line is dropped: "a\nb" returns only "a".
      ADD_FAILURE() << "a last line without LF: " << text.substr(from);
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = line.find(',', from);
    // Empty fields are kept: "a,,b" gives three, and an empty line gives one empty field, so
    // back() in last_column has an element.
    fields.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return fields;
    from = comma + 1;
  }
}

std::vector<std::vector<double>> value_rows(const BatchOutcome& outcome) {
  EXPECT_EQ(outcome.status, 0) << outcome.error_output;
  std::vector<std::vector<double>> values;
  const std::vector<std::string> lines = lines_of(outcome.output);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<double> row;
    for (const std::string& field : fields_of(lines[i])) {
      // Instants are skipped, so a row can be shorter than the header and its indices shift left.
      if (!field.ends_with('Z')) row.push_back(std::stod(field));
    }
    values.push_back(row);
  }
  return values;
}

std::vector<double> last_column(const std::string& csv) {
  std::vector<double> values;
  const std::vector<std::string> lines = lines_of(csv);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string field = fields_of(lines[i]).back();
    double value = 0;
    if (field == "NaN") {
      value = std::nan("");
    } else if (std::from_chars(field.data(), field.data() + field.size(), value).ptr != field.data() + field.size()) {
      ADD_FAILURE() << "not a number: " << field;
    }
    // Pushed even after a failure, so value i - 1 still belongs to line i; "12x" fails but pushes
    // 12.
    values.push_back(value);
  }
  return values;
}

}  // namespace kerbonix::e2e

// Kerbonix-coefficients: converts the Berger and Loutre (1991) series from the file
// in which its authors distribute them into the project's coefficient files:
//   Kerbonix-coefficients BER90.IN DIRECTORY
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/early_status.h"
#include "cli/one_line.h"
#include "coefficients/ber90_layout.h"
#include "coefficients/coefficient_files.h"
#include "coefficients/command_line.h"
#include "files/file_error.h"
#include "files/interrupt_cleanup.h"
#include "series/series_coefficients.h"
#include "tables/table_output.h"

namespace {

constexpr int usage_status = 2;
constexpr int failure_status = 1;

std::string file_text(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  if (!stream || stream.bad()) kerbonix::files::fail_file(path, "cannot be read", errno);
  return text.str();
}

void report(const std::string& message) {
  std::cerr << kerbonix::cli::program_message("Kerbonix-coefficients", message);
}

void convert(const kerbonix::coefficients::ConversionOptions& options) {
  const kerbonix::tables::TableDirectory directory(options.output_directory);
  // The files are replaced whenever they are there; the source is never one of them.
  directory.check_outputs(kerbonix::series_coefficient_file_names, std::span(&options.source, 1), true);
  const auto series = kerbonix::coefficients::read_ber90(file_text(options.source), options.source.string());
  directory.write(kerbonix::coefficients::ber90_coefficient_files(series));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kerbonix::coefficients;
  kerbonix::files::remove_unfinished_files_on_signals();
  const ParsedCommandLine parsed = parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto status = kerbonix::cli::early_status(parsed, report, failure_status, usage_status)) return *status;
  try {
    convert(std::get<ConversionOptions>(parsed));
  } catch (const std::exception& error) {
    report(error.what());
    return failure_status;
  }
  return 0;
}

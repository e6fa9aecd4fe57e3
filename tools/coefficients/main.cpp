// Kerbonix-coefficients: converts the Berger and Loutre (1991) series from the file
// in which its authors distribute them into the project's coefficient files:
//   Kerbonix-coefficients BER90.IN DIRECTORY
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>

#include "coefficients/ber90_layout.h"
#include "coefficients/coefficient_files.h"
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
  if (!stream || stream.bad()) throw std::runtime_error(path.string() + ": cannot be read");
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  kerbonix::files::remove_unfinished_files_on_signals();
  if (argc != 3) {
    std::cerr << "usage: Kerbonix-coefficients BER90.IN DIRECTORY\n"
                 "Writes obliquity.csv, eccentricity.csv, precession.csv and constants.csv into DIRECTORY.\n";
    return usage_status;
  }
  try {
    const std::filesystem::path source = argv[1];
    const kerbonix::tables::TableDirectory directory(argv[2]);
    // The files are replaced whenever they are there; the source is never one of them.
    directory.check_outputs(kerbonix::series_coefficient_file_names, std::span(&source, 1), true);
    const auto series = kerbonix::coefficients::read_ber90(file_text(source), source.string());
    directory.write(kerbonix::coefficients::ber90_coefficient_files(series));
  } catch (const std::exception& error) {
    std::cerr << "Kerbonix-coefficients: " << error.what() << '\n';
    return failure_status;
  }
  return 0;
}

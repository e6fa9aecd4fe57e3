// Kerbonix-coefficients: converts the Berger and Loutre (1991) series from the file
// in which its authors distribute them into the project's coefficient files:
//   Kerbonix-coefficients BER90.IN DIRECTORY
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "coefficients/ber90_layout.h"
#include "coefficients/coefficient_files.h"
#include "tables/table_output.h"

namespace {

constexpr int usage_status = 2;
constexpr int failure_status = 1;

std::string file_text(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  if (!stream || stream.bad()) throw std::runtime_error(path + ": cannot be read");
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: Kerbonix-coefficients BER90.IN DIRECTORY\n"
                 "Writes obliquity.csv, eccentricity.csv, precession.csv and constants.csv into DIRECTORY.\n";
    return usage_status;
  }
  try {
    const std::string source = argv[1];
    const auto series = kerbonix::coefficients::read_ber90(file_text(source), source);
    kerbonix::tables::write_files(argv[2], kerbonix::coefficients::ber90_coefficient_files(series));
  } catch (const std::exception& error) {
    std::cerr << "Kerbonix-coefficients: " << error.what() << '\n';
    return failure_status;
  }
  return 0;
}

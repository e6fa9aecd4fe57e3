// Small parameter files and orbital tables for whole-session tests, and the console
// texts that every session shows.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace kerbonix::e2e {

// The orbit written on one table line.
struct TableOrbit {
  double ecc_cos_peri;
  double ecc_sin_peri;
  double obliquity;
  double precession;
};

// An orbit that varies with the date (thousands of years), within the usual ranges.
TableOrbit varying_orbit(double date_kyr);

// Writes the four tables: negative files with dates 0, -1, ... -span_kyr, positive ones
// with 0, 1, ... span_kyr, as elements-neg.dat, precession-neg.dat, elements-pos.dat,
// precession-pos.dat.
void write_tables(const std::filesystem::path& directory, int span_kyr,
                  const std::function<TableOrbit(double)>& orbit = varying_orbit);

// A Kerbonix.par naming those four tables with the given grid and solar constant.
void write_parameter_file(const std::filesystem::path& directory, double datedebut, double datefin, double pas,
                          double so = 1365.0);

// The paths of the two programs under test.
std::string headed_program();
std::string bare_program();

// The banner and the menu as the console shows them.
std::string banner_text();
std::string menu_text();

}  // namespace kerbonix::e2e

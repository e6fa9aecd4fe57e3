// Fixtures of the plotting tests: output file lines as the insolation programs
// write them, and runs of the plotting program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace kerbonix::plot::testing {

inline constexpr const char* true_longitude_heading = " Latitude(\xB0)       True Longitude in \xB0";
inline constexpr const char* mean_longitude_heading = " Latitude(\xB0)       Mean Longitude(\xB0)";
inline constexpr const char* month_heading = " Latitude(\xB0)       Month";
inline constexpr const char* column_heading = " Year(x10^3)       Insolation(W/m^2)";

// The lines joined, each ended by CR LF.
std::string crlf_lines(const std::vector<std::string>& lines);

// A headed data line: blank, date in thousands of years F10.0, value F20.2.
std::string data_line(double kyr, double value);

// The number line of a header: latitude F10.0, 5X, longitude or month F15.0.
std::string number_line(double latitude, double second);

// A bare data line: the value F20.2.
std::string bare_line(double value);

// The header of a true-longitude run at latitude 65 and longitude 90.
std::vector<std::string> true_longitude_header();

// The built Kerbonix-plot.
std::filesystem::path plot_program();

// Runs Kerbonix-plot with the arguments; its output and status are captured.
kerbonix::testing::ChildOutcome run_plot_program(const std::vector<std::string>& arguments);

// True when the file is well-formed XML, as python3's parser judges it.
bool is_well_formed_xml(const std::filesystem::path& path);

}  // namespace kerbonix::plot::testing

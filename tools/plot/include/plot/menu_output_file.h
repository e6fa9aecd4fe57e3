// Reading an output file of the menu programs (Kerbonix, Kerbonix-bare): its layout, the
// run it describes and its series of (time or line number, insolation) samples.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kerbonix::plot {

enum class Layout {
  headed,  // header lines, then a date and a value per line
  bare,    // a value per line, no header and no date
};

struct Sample {
  double x;  // thousands of years (headed) or line number (bare)
  double y;  // W/m²; not finite where the file holds no value for the date
};

struct MenuOutputFile {
  Layout layout = Layout::bare;
  std::string description;         // UTF-8 text such as "65° N, month 7"; empty when bare
  std::vector<Sample> samples;     // in file order
  std::size_t too_wide_count = 0;  // data lines skipped because a field was all asterisks
  // Headed: two data lines in a row give the same date, as a run at steps under the
  // thousand years of the date column's resolution writes them.
  bool dates_repeat = false;
};

// The content of a file; throws PlotError when it is not an output file.
MenuOutputFile parse_menu_output_file(std::string_view bytes);

// Reads and parses a file; throws PlotError naming the file when it cannot be
// read, is not an output file, or has no finite value at all.
MenuOutputFile read_menu_output_file(const std::filesystem::path& path);

}  // namespace kerbonix::plot

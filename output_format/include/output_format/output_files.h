// The output files of the menu programs: the kinds of run, the header texts and the
// fixed-width fields of the headed and the bare layout.
#pragma once

#include <string_view>

namespace kerbonix {

// The four computations of the menu.
enum class RunKind { true_longitude, mean_longitude, monthly, annual_global };

// Kerbonix writes header lines and a date column; Kerbonix-bare the values alone.
enum class OutputLayout { headed, bare };

// Texts in the single-byte character set: \xB0 is the degree sign. In the file each text
// is a record of one blank followed by the text.
inline constexpr std::string_view column_titles = "Year(x10^3)       Insolation(W/m^2)";

// The first header line of a run at a place; the annual run has none.
constexpr std::string_view place_title(RunKind kind) {
  switch (kind) {
    case RunKind::true_longitude:
      return "Latitude(\xB0)       True Longitude in \xB0";
    case RunKind::mean_longitude:
      return "Latitude(\xB0)       Mean Longitude(\xB0)";
    case RunKind::monthly:
      return "Latitude(\xB0)       Month";
    case RunKind::annual_global:
      break;
  }
  return {};
}

// One right-justified fixed-point field Fw.d after some blank columns.
struct OutputField {
  int blanks_before;
  int width;
  int decimals;
};

// The place line: the latitude as typed, then the longitude or the month.
inline constexpr OutputField place_latitude_field{0, 10, 0};
inline constexpr OutputField place_second_field{5, 15, 0};

// Data lines: the headed layout has the date in thousands of years before the value.
inline constexpr OutputField date_field{1, 10, 0};
inline constexpr OutputField value_field{0, 20, 2};
inline constexpr double thousand_years_per_year = 0.001;

}  // namespace kerbonix

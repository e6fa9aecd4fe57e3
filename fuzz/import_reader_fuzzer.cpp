// Fuzz target: the reader of the columns files of an import, and the grid of its
// parameter file, on arbitrary text. Byte 0 chooses one of eight --columns
// specifications (its low three bits); the rest is the file.
// Properties: the dates read are strictly monotone and every value lies in its range;
// the first date of the grid times 1,000,000 is the oldest date in years or a trace
// before it; a refusal names the file, and a line of it.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "decimal/decimal_text.h"
#include "tables/column_spec.h"
#include "tables/import_grid.h"
#include "tables/orbit_columns.h"

namespace kerbonix::fuzz {
namespace {

constexpr const char* column_choices[8] = {
    "time=1:kyr,eccentricity=2,obliquity=3:deg,perihelion=4:deg",
    "time=1:yr:past-positive,eccentricity=2,obliquity=3:rad,perihelion=4:rad:sun",
    "time=t:Myr,eccentricity=e,obliquity=obl:deg,perihelion=peri:deg",
    "perihelion=1:rad,time=4:kyr:past-positive,eccentricity=3,obliquity=2:rad",
    "time=1:kyr,eccentricity=1,obliquity=1:rad,perihelion=1:deg:earth",
    "time=age:yr,eccentricity=2,obliquity=3:deg,perihelion=lp:deg:sun",
    "time=2:Myr:past-negative,eccentricity=5,obliquity=1:deg,perihelion=3:rad",
    "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:rad",
};

constexpr std::string_view source = "input";

void check_refusal(const std::string& message, std::size_t line_count) {
  if (message.starts_with(std::string(source) + ": ")) return;
  const std::string line_prefix = std::string(source) + ", line ";
  if (!message.starts_with(line_prefix)) finding("a refusal that does not name the file");
  std::size_t at = line_prefix.size();
  std::size_t line = 0;
  while (at < message.size() && message[at] >= '0' && message[at] <= '9') line = line * 10 + (message[at++] - '0');
  if (line == 0 || line > line_count) finding("a refusal that names a line the file does not have");
  if (!message.substr(at).starts_with(": ")) finding("a refusal without its message after the line");
}

void check_dates(const std::vector<kerbonix::tables::ImportedOrbit>& dates) {
  if (dates.empty()) finding("an import without a date");
  const bool increasing = dates.size() < 2 || dates[1].date_kyr > dates[0].date_kyr;
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const auto& date = dates[i];
    if (!std::isfinite(date.date_kyr) || !std::isfinite(date.perihelion_rad)) finding("a value that is not finite");
    if (!(date.eccentricity >= 0.0 && date.eccentricity < 1.0)) finding("an eccentricity outside [0, 1)");
    if (!(date.obliquity_rad >= 0.0 && date.obliquity_rad <= 1.5707963267948966))
      finding("an obliquity beyond 90 degrees");
    if (i == 0) continue;
    if (date.line <= dates[i - 1].line) finding("lines out of order");
    if ((date.date_kyr > dates[i - 1].date_kyr) != increasing || date.date_kyr == dates[i - 1].date_kyr) {
      finding("dates that are not strictly monotone");
    }
  }
}

// Far from the edges of the doubles, where a date in years and in millions of years are both plain numbers.
bool ordinary(double kyr) { return kyr == 0.0 || (std::fabs(kyr) >= 1e-6 && std::fabs(kyr) <= 1e12); }

void check_grid(const std::vector<kerbonix::tables::ImportedOrbit>& dates) {
  const double oldest = std::min(dates.front().date_kyr, dates.back().date_kyr);
  if (oldest > 0.0 || !ordinary(oldest)) return;
  const kerbonix::tables::ImportGrid grid = kerbonix::tables::import_grid(dates);
  const double first_years = grid.datedebut_myr * 1000000.0;
  const double oldest_years = kerbonix::scaled_decimal(oldest, 3);
  if (!(first_years <= oldest_years && oldest_years - first_years <= 1e-14 * std::fabs(oldest_years))) {
    finding("a first date of the grid away from the oldest date");
  }
  if (!(grid.pas_years > 0.0)) finding("a step of the grid that is not positive");
}

}  // namespace
}  // namespace kerbonix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kerbonix;
  if (size == 0) return 0;
  const tables::ColumnSpec chosen = tables::parse_column_spec(fuzz::column_choices[data[0] & 7]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<tables::ImportedOrbit> dates;
  try {
    dates = tables::read_orbit_columns(text, chosen, fuzz::source).dates;
  } catch (const std::runtime_error& error) {
    const std::size_t line_count = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    fuzz::check_refusal(error.what(), line_count);
    return 0;
  }
  fuzz::check_dates(dates);
  fuzz::check_grid(dates);
  return 0;
}

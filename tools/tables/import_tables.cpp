// The imported dates come in either order; the past half of the tables runs from
// the most recent date back, the future half forward, and a date 0 is in both.
// With ϖ from the moving equinox the precession ψ of the tables is 0.
#include "tables/import_tables.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

#include "decimal/decimal_text.h"
#include "files/file_error.h"
#include "tables/import_grid.h"
#include "tables/orbit_columns.h"
#include "tables/table_output.h"
#include "tables/table_text.h"

namespace kerbonix::tables {
namespace {

// Turns the columns file of another solution into four tables and a parameter file. import_tables
// reads the whole text, has it parsed into dates, cuts them to the chosen span and derives the
// time grid, the warnings and the report from what is left. Only then are the dates put in
// increasing order for tables_of, which splits them into a past and a future half. The directory
// is written last, so an error in reading, parsing or the span leaves it as it was.
std::string read_whole_file(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::string text;
  constexpr std::size_t chunk = 1 << 20;
  // Each pass grows the text by 1 MiB and cuts it back to the bytes that arrived. The last, short
  // read sets eof and ends the loop. A file that did not open skips the loop with eof unset, so
  // the test below reports it as well.
  while (stream) {
    const std::size_t size = text.size();
    text.resize(size + chunk);
    stream.read(text.data() + size, chunk);
    text.resize(size + static_cast<std::size_t>(stream.gcount()));
  }
  if (stream.bad() || !stream.eof()) files::fail_file(path, "cannot be read", errno);
  return text;
}

std::string kyr_text(double kyr) { return shortest_decimal(kyr) + " thousand years"; }

// Both bounds are inclusive, and a missing one becomes an infinity that excludes nothing. Erasing
// keeps the order of the rest, so the dates stay strictly monotone. The throw on an empty result
// lets import_tables call front() and back() afterwards.
void keep_span(std::vector<ImportedOrbit>& dates, const ImportOptions& options, const std::string& source) {
  const double from = options.span_from_kyr.value_or(-std::numeric_limits<double>::infinity());
  const double to = options.span_to_kyr.value_or(std::numeric_limits<double>::infinity());
  std::erase_if(dates, [&](const ImportedOrbit& date) { return date.date_kyr < from || date.date_kyr > to; });
  if (dates.empty()) throw std::runtime_error(source + ": no date lies in the span of --span-from and --span-to");
}

// The orbit is stored as e·cos ϖ and e·sin ϖ: an eccentricity of 0.02 with ϖ = π/2 gives about 0
// and 0.02.
TableEntry entry_of(const ImportedOrbit& date) {
  const OrbitAtTime orbit{.ecc_cos_peri = date.eccentricity * std::cos(date.perihelion_rad),
                          .ecc_sin_peri = date.eccentricity * std::sin(date.perihelion_rad)};
  return table_entry(date.date_kyr, orbit, date.obliquity_rad);
}

// dates: increasing.
TableTexts tables_of(const std::vector<ImportedOrbit>& dates) {
  TableTexts tables = empty_table_texts();
  // Room for the longest lines: five and three numbers of 24 characters at most.
  const auto past = static_cast<std::size_t>(
      std::count_if(dates.begin(), dates.end(), [](const ImportedOrbit& date) { return date.date_kyr <= 0.0; }));
  const auto future = static_cast<std::size_t>(
      std::count_if(dates.begin(), dates.end(), [](const ImportedOrbit& date) { return date.date_kyr >= 0.0; }));
  // Tables 0 and 1 are the past pair, 2 and 3 the future pair; the even ones hold elements. Each
  // number takes 24 characters and a separator, so five need 125 and three need 75.
  for (std::size_t i = 0; i < tables.size(); ++i)
    tables[i].text.reserve((i < 2 ? past : future) * (i % 2 == 0 ? 125 : 75));
  // Walking the increasing dates backwards puts the most recent past date first, as the past
  // tables require.
  for (auto date = dates.rbegin(); date != dates.rend(); ++date) {
    if (date->date_kyr <= 0.0) append_table_entry(tables[0], tables[1], entry_of(*date));
  }
  for (const ImportedOrbit& date : dates) {
    if (date.date_kyr >= 0.0) append_table_entry(tables[2], tables[3], entry_of(date));
  }
  return tables;
}

// The index is that of the date after the gap, in the order of the file. For dates 0, -1, -2, -5
// it is 3, and the text gives the line of -5, a step of 3 and a spacing of 1.
std::string gap_warning(const std::vector<ImportedOrbit>& dates, const ImportGrid& grid, const std::string& source) {
  if (!grid.first_gap) return {};
  const std::size_t i = *grid.first_gap;
  const double step = intended_decimal(std::fabs(dates[i].date_kyr - dates[i - 1].date_kyr), 0.0);
  return source + ", line " + std::to_string(dates[i].line) + ": a step of " + kyr_text(step) +
         " where the dates before it are " + kyr_text(grid.spacing_kyr) +
         " apart; the run of Kerbonix.par steps by the latter and misses dates beyond here (first gap only)";
}

// Ages counted positive into the past read as dates after 1950, so that the run of
// Kerbonix.par holds the date 0 alone.
std::string future_warning(double newest, const ColumnSpec& columns, const std::string& source) {
  // Position 0 means that the column was chosen by its header name, so the advice repeats the
  // choice as the user can type it.
  const std::string time =
      "time=" + (columns.time.position > 0 ? std::to_string(columns.time.position) : columns.time.name);
  return source + ": no date lies before 1950 (the dates run from 0 to " + kyr_text(newest) +
         " after it), so Kerbonix.par runs on the date 0 alone; " +
         (columns.past_positive ? "for times counted negative into the past, leave :past-positive out of " + time
                                : "for ages counted positive into the past, give " + time + ":UNIT:past-positive");
}

}  // namespace

ImportSummary import_tables(const ImportOptions& options, const TableDirectory& directory) {
  std::vector<std::string_view> names = {parameter_file_name};
  names.insert(names.end(), table_names.begin(), table_names.end());
  // The input is passed along so that an import cannot replace the very file it reads.
  directory.check_outputs(names, std::span(&options.input_file, 1), options.force);
  const std::string source = options.input_file.string();
  OrbitColumns read = read_orbit_columns(read_whole_file(options.input_file), options.columns, source);
  std::vector<ImportedOrbit>& dates = read.dates;
  keep_span(dates, options, source);
  // The dates are strictly monotone in either direction, so the two ends are the extremes.
  const double oldest = std::min(dates.front().date_kyr, dates.back().date_kyr);
  const double newest = std::max(dates.front().date_kyr, dates.back().date_kyr);
  if (oldest > 0.0) {
    throw std::runtime_error(source +
                             ": every date lies after 0, but the tables need one at or before 0 "
                             "(the program reads the past element table at start-up)");
  }
  // The grid and the gap warning must both see the dates before the reversal below, since
  // first_gap is an index into this order.
  const ImportGrid grid = import_grid(dates);
  ImportSummary summary{dates.size(), {}, {}};
  if (std::string gap = gap_warning(dates, grid, source); !gap.empty()) summary.warnings.push_back(std::move(gap));
  // With 0 as the oldest date the grid starts and ends at 0, however many future dates the tables
  // hold.
  if (oldest == 0.0 && newest > 0.0) summary.warnings.push_back(future_warning(newest, options.columns, source));
  summary.warnings.insert(summary.warnings.end(), read.warnings.begin(), read.warnings.end());
  summary.report = std::to_string(dates.size()) + (dates.size() == 1 ? " date, " : " dates from ") +
                   (dates.size() == 1 ? "" : shortest_decimal(oldest) + " to ") + kyr_text(newest) +
                   " after 1950, imported into " + options.output_directory.string();
  const WrittenDates written{.writer = "--import", .count = dates.size(), .oldest_kyr = oldest, .newest_kyr = newest};
  std::vector<TableFile> files = {{parameter_file_name, parameter_file_text(grid, written, options.solar_constant)}};

  // As the dates are strictly monotone, the first two settle the direction, and a single date
  // needs no reversal.
  if (dates.size() >= 2 && dates[1].date_kyr < dates[0].date_kyr) std::reverse(dates.begin(), dates.end());
  TableTexts tables = tables_of(dates);
  // The tables go ahead of the parameter file, the same order that generated_files gives.
  files.insert(files.begin(), std::make_move_iterator(tables.begin()), std::make_move_iterator(tables.end()));
  directory.write(files);
  return summary;
}

}  // namespace kerbonix::tables

// Lines end at LF (a CR before it is dropped), fields at commas; numbers are read with
// std::from_chars, so "NaN" reads as a missing value. A UTF-8 byte order mark is skipped.
#include "plot/batch_csv.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/utc_instant.h"
#include "plot/plot_error.h"
#include "plot/read_file_bytes.h"

namespace kerbonix::plot {
namespace {

// Reads a CSV grid into a GridTable whose value list and axis lists run in parallel, entry i of
// each belonging to data row i. The header sorts the columns into axes and values and settles
// which value column is drawn; each later row is then converted field by field, and the first
// fault throws. The split parts are views into the caller's bytes, which must outlive the parse.
// Splitting keeps empty parts: "a,,b" gives three and an empty text gives one.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::optional<double> number_of(std::string_view field) {
  double value = 0;
  const char* first = field.data();
  const char* last = field.data() + field.size();
  // std::from_chars accepts a minus but no leading plus, so "+5" is read from the 5.
  if (first != last && *first == '+') ++first;
  const auto result = std::from_chars(first, last, value);
  // The whole field must be used up: "12abc" stops before last and is refused. So are an empty
  // field, a lone "+" and a number outside the range of double.
  if (result.ec != std::errc() || result.ptr != last || first == last) return std::nullopt;
  return value;
}

// An instant of UTC in ISO 8601, as seconds since 2000-01-01T00:00:00Z.
std::optional<double> utc_seconds_of(std::string_view field) {
  const std::optional<UtcInstant> instant = read_utc_instant(field);
  if (!instant) return std::nullopt;
  return seconds_since_2000(*instant);
}

[[noreturn]] void reject(std::size_t line, const std::string& what) {
  throw PlotError("not a Kerbonix-batch CSV file (line " + std::to_string(line) + ": " + what + ")");
}

}  // namespace

GridTable parse_batch_csv(std::string_view bytes, const std::optional<std::string>& column) {
  // Left in place, the mark would become part of the first column's name, which would then not be
  // recognised as an axis.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<std::string_view> lines = split(bytes, '\n');
  for (std::string_view& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Blank lines at the end are gone by now, so an empty file arrives here with no lines. A blank
  // line between rows stays and is refused below, by its field count or as no number.
  if (lines.empty()) reject(1, "no header row");

  const std::vector<std::string_view> header = split(lines.front(), ',');
  GridTable table;
  // Index into table.axes for each column, or -1 for a value column: axis, value, axis gives {0,
  // -1, 1}.
  std::vector<int> axis_of_column(header.size(), -1);
  std::vector<std::size_t> value_columns;
  std::vector<std::string> value_names;
  for (std::size_t c = 0; c < header.size(); ++c) {
    const std::string name(header[c]);
    const std::optional<GridAxis> kind = grid_axis_of_column(name);
    if (kind) {
      for (const GridAxisColumn& axis : table.axes) {
        if (axis.kind == *kind) reject(1, "the column " + name + " twice");
      }
      axis_of_column[c] = static_cast<int>(table.axes.size());
      table.axes.push_back({*kind, {}});
    } else {
      if (name.empty()) reject(1, "an empty column name");
      value_columns.push_back(c);
      value_names.push_back(name);
    }
  }
  if (value_columns.empty()) reject(1, "no value column beside the axes");
  // The choice counts value columns only and is mapped back to a file column: with axis, value,
  // axis, value, choice 1 is column 3.
  const std::size_t chosen = chosen_value(value_names, column);
  const std::size_t value_column = value_columns[chosen];
  table.quantity = quantity_of_column(value_names[chosen]);

  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = split(lines[i], ',');
    if (fields.size() != header.size()) {
      reject(i + 1, std::to_string(fields.size()) + " fields where the header names " + std::to_string(header.size()));
    }
    for (std::size_t c = 0; c < fields.size(); ++c) {
      // Value columns that are not drawn are passed over unread, so text or gaps in them do not
      // refuse the file.
      if (axis_of_column[c] < 0 && c != value_column) continue;
      const bool instant = axis_of_column[c] >= 0 && grid_axis(table.axes[axis_of_column[c]].kind).utc_instants;
      const std::optional<double> number = instant ? utc_seconds_of(fields[c]) : number_of(fields[c]);
      if (!number) reject(i + 1, "\"" + std::string(fields[c]) + "\" is not a number");
      // A value may be NaN, which marks a missing point, but an axis position must be finite. Each
      // accepted row adds one entry to the values and one to each axis, which keeps the lists
      // equally long.
      if (c == value_column) {
        table.values.push_back(*number);
      } else if (!std::isfinite(*number)) {
        reject(i + 1, "an axis value that is not finite");
      } else {
        table.axes[axis_of_column[c]].values.push_back(*number);
      }
    }
  }
  return table;
}

// Puts the path in front of the parser's messages. Each error is thrown again as its own type, so
// the caller can still tell a usage error from a bad file.
GridTable read_batch_csv(const std::filesystem::path& path, const std::optional<std::string>& column) {
  const std::string bytes = read_file_bytes(path);
  try {
    return parse_batch_csv(bytes, column);
  } catch (const PlotUsageError& error) {
    throw PlotUsageError(path.string() + ": " + error.what());
  } catch (const PlotError& error) {
    throw PlotError(path.string() + ": " + error.what());
  }
}

}  // namespace kerbonix::plot

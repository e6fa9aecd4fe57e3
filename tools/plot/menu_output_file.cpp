// Lines end at LF, with the CR before it dropped. The layout is told by the
// first line: a known header text, or a 20-character value field.
#include "plot/menu_output_file.h"

#include <cmath>

#include "output_format/output_files.h"
#include "plot/fixed_field.h"
#include "plot/header_lines.h"
#include "plot/plot_error.h"
#include "plot/read_file_bytes.h"

namespace kerbonix::plot {
namespace {

// Turns the bytes of a file into a MenuOutputFile: split_lines cuts them into lines, the first
// line selects the headed or the bare reader, and both readers store their samples through
// add_sample. A line that does not fit the layout ends the parse with a PlotError from
// reject_line, which counts lines from 1. read_menu_output_file puts the file name before that
// message and also demands a finite sample. The lines are views, so the bytes must stay alive
// until the parse is over.
constexpr std::size_t bare_line_width = value_field.width;
constexpr std::size_t date_start = date_field.blanks_before;
constexpr std::size_t date_width = date_field.width;
constexpr std::size_t headed_line_width = date_start + date_width + bare_line_width;

std::vector<std::string_view> split_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  // A last line without LF is kept, and a final LF adds no empty line: "a\nb" and "a\nb\n" both
  // give two lines, while "a\n\n" gives "a" and an empty one.
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

[[noreturn]] void reject_line(std::size_t line_index, const char* expected) {
  throw PlotError("not an output file (line " + std::to_string(line_index + 1) + " is not " + expected + ")");
}

// Adds the sample of one data line, or counts it when a field was too wide.
void add_sample(MenuOutputFile& file, const FieldValue& x, const FieldValue& y) {
  // A skipped line leaves no sample, so the curve joins its neighbours across it, whereas a stored
  // non-finite value makes split_into_runs break the curve.
  if (x.kind == FieldKind::too_wide || y.kind == FieldKind::too_wide) {
    ++file.too_wide_count;
    return;
  }
  file.samples.push_back({x.number, y.number});
}

void read_bare_lines(const std::vector<std::string_view>& lines, MenuOutputFile& file) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<FieldValue> value =
        lines[i].size() == bare_line_width ? parse_fixed_field(lines[i]) : std::nullopt;
    if (!value) {
      reject_line(i, i == 0 ? "a header line or a value field of 20 characters" : "a value field of 20 characters");
    }
    // x comes from the line index, not from the number of samples, so the samples after a skipped
    // line keep their true line numbers.
    add_sample(file, FieldValue{FieldKind::number, static_cast<double>(i + 1)}, *value);
  }
}

void read_data_lines(const std::vector<std::string_view>& lines, std::size_t first, MenuOutputFile& file) {
  std::optional<FieldValue> previous_date;
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // The length is tested first: front() needs a line that is not empty, and the substr calls
    // below need the full width.
    if (line.size() != headed_line_width || line.front() != ' ') reject_line(i, "a data line of 31 characters");
    const std::optional<FieldValue> date = parse_fixed_field(line.substr(date_start, date_width));
    const std::optional<FieldValue> value = parse_fixed_field(line.substr(date_start + date_width));
    if (!date || !value) reject_line(i, "a date and a value");
    add_sample(file, *date, *value);
    // Only neighbouring lines are compared: dates 5, 5 set the flag, 5, 6, 5 do not. A line that
    // add_sample skipped for its value still takes part with its date.
    if (previous_date && previous_date->kind == FieldKind::number && date->kind == FieldKind::number &&
        previous_date->number == date->number) {
      file.dates_repeat = true;
    }
    previous_date = date;
  }
}

// Returns the index of the first data line.
std::size_t read_header(const std::vector<std::string_view>& lines, RunKind kind, MenuOutputFile& file) {
  if (kind == RunKind::annual_global) {
    file.description = *describe_run(kind, {});
    return 1;
  }
  const std::optional<std::string> description = lines.size() > 1 ? describe_run(kind, lines[1]) : std::nullopt;
  if (!description) reject_line(1, "the latitude and longitude or month of the run");
  if (lines.size() < 3 || !is_column_heading(lines[2])) reject_line(2, "the column heading");
  file.description = *description;
  return 3;
}

}  // namespace

MenuOutputFile parse_menu_output_file(std::string_view bytes) {
  const std::vector<std::string_view> lines = split_lines(bytes);
  MenuOutputFile file;
  // Empty input is no error here and gives a bare file without samples; read_menu_output_file then
  // refuses it for want of a finite value.
  if (lines.empty()) return file;

  if (const std::optional<RunKind> kind = run_kind_of_first_line(lines.front())) {
    file.layout = Layout::headed;
    read_data_lines(lines, read_header(lines, *kind, file), file);
  } else {
    file.layout = Layout::bare;
    read_bare_lines(lines, file);
  }
  return file;
}

MenuOutputFile read_menu_output_file(const std::filesystem::path& path) {
  const std::string name = path.string();
  const std::string bytes = read_file_bytes(path);
  MenuOutputFile file;
  try {
    file = parse_menu_output_file(bytes);
  } catch (const PlotError& format_error) {
    throw PlotError(name + ": " + format_error.what());
  }
  // One finite sample is enough, and it gives the chart the point that frame_for requires.
  for (const Sample& sample : file.samples) {
    if (std::isfinite(sample.x) && std::isfinite(sample.y)) return file;
  }
  throw PlotError(name + ": no value to plot (the file holds no finite insolation value)");
}

}  // namespace kerbonix::plot

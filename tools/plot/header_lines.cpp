// Header texts are one blank then the text; the degree sign is the single
// byte 0xB0, though a file re-encoded to UTF-8 is recognised as well.
#include "plot/header_lines.h"

#include <array>
#include <charconv>
#include <cmath>

#include "plot/fixed_field.h"
#include "plot/latitude_text.h"

namespace kerbonix::plot {
namespace {

constexpr std::array<RunKind, 4> run_kinds = {RunKind::true_longitude, RunKind::mean_longitude, RunKind::monthly,
                                              RunKind::annual_global};

// A header text as its record holds it: one blank, then the text.
std::string text_record(std::string_view text) { return " " + std::string(text); }

// The first header line of a run: its place title, or the column titles alone.
std::string first_line_of(RunKind kind) {
  return text_record(kind == RunKind::annual_global ? column_titles : place_title(kind));
}

std::string with_single_byte_degrees(std::string_view line) {
  std::string result;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.substr(i, 2) == "\xC2\xB0") {
      result += '\xB0';
      ++i;
    } else {
      result += line[i];
    }
  }
  return result;
}

// "65." shows as "65"; asterisks and words stay as written.
std::optional<std::string> field_text(std::string_view field) {
  if (!parse_fixed_field(field)) return std::nullopt;
  std::string_view word = field.substr(field.find_first_not_of(' '));
  if (word.size() > 1 && word.back() == '.') word.remove_suffix(1);
  return std::string(word);
}

// "65° N" or "65° S" for the latitude field's text; a word such as "NaN" stays as written.
std::string latitude_phrase(const std::string& text) {
  double degrees = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), degrees);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(degrees)) {
    return "Latitude " + text + "°";
  }
  return latitude_text(degrees);
}

}  // namespace

std::optional<RunKind> run_kind_of_first_line(std::string_view line) {
  const std::string normalised = with_single_byte_degrees(line);
  for (RunKind kind : run_kinds) {
    if (normalised == first_line_of(kind)) return kind;
  }
  return std::nullopt;
}

bool is_column_heading(std::string_view line) { return line == text_record(column_titles); }

std::optional<std::string> describe_run(RunKind kind, std::string_view number_line) {
  if (kind == RunKind::annual_global) return "Global annual mean";

  // The latitude, blank columns, then the longitude or month.
  constexpr std::size_t gap_start = place_latitude_field.width;
  constexpr std::size_t second_start = gap_start + place_second_field.blanks_before;
  constexpr std::size_t length = second_start + place_second_field.width;
  if (number_line.size() != length ||
      number_line.substr(gap_start, place_second_field.blanks_before).find_first_not_of(' ') !=
          std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::string> latitude = field_text(number_line.substr(0, place_latitude_field.width));
  const std::optional<std::string> second = field_text(number_line.substr(second_start, place_second_field.width));
  if (!latitude || !second) return std::nullopt;

  const std::string prefix = latitude_phrase(*latitude) + ", ";
  switch (kind) {
    case RunKind::true_longitude:
      return prefix + "true longitude " + *second + "°";
    case RunKind::mean_longitude:
      return prefix + "mean longitude " + *second + "°";
    case RunKind::monthly:
      return prefix + "month " + *second;
    case RunKind::annual_global:
      break;
  }
  return std::nullopt;
}

}  // namespace kerbonix::plot

// Header texts are one blank then the text; the degree sign is the single
// byte 0xB0, though a file re-encoded to UTF-8 is recognised as well.
#include "tools/plot/header_lines.h"

#include <array>

#include "tools/plot/fixed_field.h"

namespace kerbonix::plot {
namespace {

constexpr std::string_view column_heading = " Year(x10^3)       Insolation(W/m^2)";

struct HeaderText {
  std::string_view text;
  RunKind kind;
};

constexpr std::array<HeaderText, 4> first_lines = {{
    {" Latitude(\xB0)       True Longitude in \xB0", RunKind::true_longitude},
    {" Latitude(\xB0)       Mean Longitude(\xB0)", RunKind::mean_longitude},
    {" Latitude(\xB0)       Month", RunKind::month},
    {column_heading, RunKind::global_annual_mean},
}};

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

}  // namespace

std::optional<RunKind> run_kind_of_first_line(std::string_view line) {
  const std::string normalised = with_single_byte_degrees(line);
  for (const HeaderText& header : first_lines) {
    if (normalised == header.text) return header.kind;
  }
  return std::nullopt;
}

bool is_column_heading(std::string_view line) { return line == column_heading; }

std::optional<std::string> describe_run(RunKind kind, std::string_view number_line) {
  if (kind == RunKind::global_annual_mean) return "Global annual mean";

  // Columns 1-10 the latitude, 11-15 blank, 16-30 the longitude or month.
  if (number_line.size() != 30 || number_line.substr(10, 5) != "     ") return std::nullopt;
  const std::optional<std::string> latitude = field_text(number_line.substr(0, 10));
  const std::optional<std::string> second = field_text(number_line.substr(15, 15));
  if (!latitude || !second) return std::nullopt;

  const std::string prefix = "Latitude " + *latitude + "°, ";
  switch (kind) {
    case RunKind::true_longitude:
      return prefix + "true longitude " + *second + "°";
    case RunKind::mean_longitude:
      return prefix + "mean longitude " + *second + "°";
    case RunKind::month:
      return prefix + "month " + *second;
    case RunKind::global_annual_mean:
      break;
  }
  return std::nullopt;
}

}  // namespace kerbonix::plot

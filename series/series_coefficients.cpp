// Reader of the coefficient CSV files: one comment line starting with "#", one
// header line naming the columns, then one row per term or constant.
#include "series/series_coefficients.h"

#include <cerrno>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "decimal/decimal_text.h"

namespace kerbonix {
namespace {

// Reads a coefficient file line by line and remembers its path and position, so that the functions
// below can report a fault where they find it.
class CsvFile {
 public:
  explicit CsvFile(const std::filesystem::path& path) : path_(path), stream_(path) {
    // reason() reads errno, so it has to be called before another library call can overwrite the
    // value.
    if (!stream_) fail_at_file("cannot be opened: " + reason());
  }

  // The next line that is neither blank nor a "#" comment, without its line end;
  // nullopt at the end of the file.
  std::optional<std::string> next_line() {
    std::string line;
    while (std::getline(stream_, line)) {
      // Blank and comment lines are counted too, so a message gives the line number that an editor
      // shows.
      ++line_number_;
      // Without this, a file with CRLF line ends would fail the header comparison, and a line
      // holding only the carriage return would not count as blank.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && !line.starts_with('#')) return line;
    }
    // getline stops both at the end of the file and on a read error; this test keeps a file that
    // was cut short by an error from passing as complete.
    if (stream_.bad()) fail_at_file("cannot be read: " + reason());
    return std::nullopt;
  }

  // Refers to the line that next_line read last, so a fault must be reported before reading on.
  [[noreturn]] void fail_at_line(const std::string& what) const {
    throw std::runtime_error(path_.string() + ", line " + std::to_string(line_number_) + ": " + what);
  }

  [[noreturn]] void fail_at_file(const std::string& what) const {
    throw std::runtime_error(path_.string() + ": " + what);
  }

 private:
  // The system's reason for the failure of the last operation on the stream.
  static std::string reason() { return std::generic_category().message(errno); }

  std::filesystem::path path_;
  std::ifstream stream_;
  int line_number_ = 0;
};

// The fields are views into the caller's line, which must outlive them. Empty fields are kept:
// "a,,b" gives three. Quotes have no special meaning, so a comma inside them still splits.
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const auto comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

double parse_number(const CsvFile& file, std::string_view text) {
  const auto value = read_decimal(text);
  if (!value) file.fail_at_line("\"" + std::string(text) + "\" is not a number");
  return *value;
}

void expect_header(CsvFile& file, std::string_view expected) {
  const auto header = file.next_line();
  if (!header) file.fail_at_file("has no header line");
  // The header must match to the letter because the fields are later taken by position, not by
  // column name.
  if (*header != expected) file.fail_at_line("header should be \"" + std::string(expected) + "\"");
}

std::vector<SeriesTerm> read_series(const std::filesystem::path& path, std::string_view header) {
  CsvFile file(path);
  expect_header(file, header);
  std::vector<SeriesTerm> terms;
  while (const auto line = file.next_line()) {
    const auto fields = split_fields(*line);
    if (fields.size() != 4) file.fail_at_line("expected 4 comma-separated fields");
    parse_number(file, fields[0]);  // the term's number: checked, not needed
    // The order follows the members of SeriesTerm: amplitude, rate, phase.
    terms.push_back({parse_number(file, fields[1]), parse_number(file, fields[2]), parse_number(file, fields[3])});
  }
  // An empty series would otherwise sum to zero without any sign of trouble.
  if (terms.empty()) file.fail_at_file("holds no terms");
  return terms;
}

struct NamedConstant {
  std::string_view name;
  std::string_view unit;
  double SeriesCoefficients::*member;
};

// A row added here makes a constant compulsory in constants.csv; read_constants needs no other
// change.
constexpr NamedConstant required_constants[] = {
    {"obliquity_constant", "deg", &SeriesCoefficients::obliquity_constant},
    {"precession_rate", "arcsec/yr", &SeriesCoefficients::precession_rate},
    {"precession_constant", "deg", &SeriesCoefficients::precession_constant},
};

void read_constants(const std::filesystem::path& path, SeriesCoefficients& coefficients) {
  CsvFile file(path);
  expect_header(file, "name,value,unit,description");
  bool found[std::size(required_constants)] = {};
  while (const auto line = file.next_line()) {
    const auto fields = split_fields(*line);
    // More than four fields are accepted, as a description may contain commas; only the first
    // three are used.
    if (fields.size() < 4) file.fail_at_line("expected name,value,unit,description");
    for (std::size_t i = 0; i < std::size(required_constants); ++i) {
      const NamedConstant& constant = required_constants[i];
      // A row whose name matches no entry is passed over without an error. If a name is repeated,
      // the last row wins.
      if (fields[0] != constant.name) continue;
      // The units are fixed by the formulas: OrbitalSeries::at divides the rate by 3600, so a rate
      // given in degrees would come out 3600 times too small.
      if (fields[2] != constant.unit) {
        file.fail_at_line(std::string(constant.name) + " should be in " + std::string(constant.unit));
      }
      coefficients.*constant.member = parse_number(file, fields[1]);
      found[i] = true;
    }
  }
  for (std::size_t i = 0; i < std::size(required_constants); ++i) {
    if (!found[i]) file.fail_at_file("lacks the constant " + std::string(required_constants[i].name));
  }
}

}  // namespace

SeriesCoefficients read_series_coefficients(const std::filesystem::path& directory) {
  SeriesCoefficients coefficients;
  // The first column is i, j or k according to the file, so two series files swapped by mistake
  // fail the header check even where their units agree.
  coefficients.obliquity = read_series(directory / "obliquity.csv", "i,amplitude_arcsec,rate_arcsec_per_yr,phase_deg");
  coefficients.eccentricity = read_series(directory / "eccentricity.csv", "j,amplitude,rate_arcsec_per_yr,phase_deg");
  coefficients.precession =
      read_series(directory / "precession.csv", "k,amplitude_arcsec,rate_arcsec_per_yr,phase_deg");
  read_constants(directory / "constants.csv", coefficients);
  return coefficients;
}

}  // namespace kerbonix

// Rows are read line by line: four numbers for an eccentricity or inclination term,
// five for an obliquity or precession term. The obliquity terms end where the term
// numbers start again from 1, the precession terms at the line of the two row counts.
#include "coefficients/ber90_layout.h"

#include <charconv>
#include <stdexcept>

#include "decimal/decimal_text.h"
#include "decimal/number_fields.h"
#include "tables/column_text.h"

namespace kerbonix::coefficients {
namespace {

class Ber90Lines {
 public:
  Ber90Lines(std::string_view text, std::string_view source) : lines_(text), source_(source) {}

  // The fields of the next line that holds something; false at the end of the text.
  bool next(std::vector<std::string_view>& fields) {
    std::string_view line;
    if (!lines_.next(line_number_, line)) return false;
    split_fields(line, fields);
    return true;
  }

  std::vector<std::string_view> next_required(std::string_view what) {
    std::vector<std::string_view> fields;
    if (!next(fields)) throw std::runtime_error(std::string(source_) + ": ends before " + std::string(what));
    return fields;
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw std::runtime_error(std::string(source_) + ", line " + std::to_string(line_number_) + ": " + what);
  }

  std::string number(std::string_view field) const {
    if (!read_decimal(field)) fail("\"" + std::string(field) + "\" is not a number");
    return std::string(field);
  }

  std::size_t count(std::string_view field) const {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size()) {
      fail("\"" + std::string(field) + "\" is not a whole number");
    }
    return value;
  }

 private:
  tables::ContentLines lines_;
  std::string_view source_;
  std::size_t line_number_ = 0;
};

constexpr std::size_t header_fields = 8;
constexpr std::size_t short_row_fields = 4;  // number, amplitude, rate, phase
constexpr std::size_t long_row_fields = 5;   // and the period
constexpr std::size_t broken_tail_fields = 2;

TermText term_of(const Ber90Lines& lines, const std::vector<std::string_view>& fields, std::size_t expected_index) {
  if (lines.count(fields[0]) != expected_index) {
    lines.fail("term " + std::string(fields[0]) + " where term " + std::to_string(expected_index) + " was due");
  }
  return {std::string(fields[0]), lines.number(fields[1]), lines.number(fields[2]), lines.number(fields[3])};
}

std::vector<TermText> read_short_rows(Ber90Lines& lines, std::size_t count, std::string_view what) {
  std::vector<TermText> terms;
  for (std::size_t index = 1; index <= count; ++index) {
    const auto fields = lines.next_required(what);
    if (fields.size() != short_row_fields) lines.fail("expected 4 numbers of " + std::string(what));
    terms.push_back(term_of(lines, fields, index));
  }
  return terms;
}

// The fields of a five-number row; a row that stops inside its phase continues on
// the next line with the phase's last digits and the period.
std::vector<std::string> joined_long_row(Ber90Lines& lines, const std::vector<std::string_view>& fields) {
  std::vector<std::string> row(fields.begin(), fields.end());
  if (row.size() == short_row_fields) {
    const auto tail = lines.next_required("the end of a broken row");
    if (tail.size() != broken_tail_fields) lines.fail("expected the end of the phase and the period");
    row[3] += tail[0];
    row.emplace_back(tail[1]);
  }
  if (row.size() != long_row_fields) lines.fail("expected 5 numbers of a term");
  lines.number(row[4]);
  return row;
}

TermText long_term(const Ber90Lines& lines, const std::vector<std::string>& row, std::size_t expected_index) {
  return term_of(lines, {row.begin(), row.end()}, expected_index);
}

}  // namespace

Ber90Series read_ber90(std::string_view text, std::string_view source) {
  Ber90Lines lines(text, source);
  Ber90Series series;
  const auto header = lines.next_required("the first line");
  if (header.size() != header_fields) lines.fail("expected the 8 numbers of the first line");
  const std::size_t eccentricity_terms = lines.count(header[0]);
  series.inclination_terms = lines.count(header[1]);
  lines.count(header[2]);  // the nominal sizes of the obliquity and precession tables
  lines.count(header[3]);
  series.obliquity_constant = lines.number(header[4]);
  series.first_precession_rate = lines.number(header[5]);
  series.precession_rate = lines.number(header[6]);
  series.precession_constant = lines.number(header[7]);

  series.eccentricity = read_short_rows(lines, eccentricity_terms, "an eccentricity term");
  read_short_rows(lines, series.inclination_terms, "an inclination term");

  auto fields = lines.next_required("the obliquity terms");
  std::vector<TermText>* terms = &series.obliquity;
  while (fields.size() != broken_tail_fields) {
    const auto row = joined_long_row(lines, fields);
    if (terms == &series.obliquity && !terms->empty() && row[0] == "1") terms = &series.precession;
    terms->push_back(long_term(lines, row, terms->size() + 1));
    fields = lines.next_required("the row counts");
  }
  if (series.precession.empty()) lines.fail("no precession terms before the row counts");
  if (lines.count(fields[0]) != series.obliquity.size() || lines.count(fields[1]) != series.precession.size()) {
    lines.fail("the row counts " + std::string(fields[0]) + " and " + std::string(fields[1]) + " are not the " +
               std::to_string(series.obliquity.size()) + " obliquity and " + std::to_string(series.precession.size()) +
               " precession rows read");
  }
  return series;
}

}  // namespace kerbonix::coefficients

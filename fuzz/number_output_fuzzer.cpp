// Fuzz target: write_fixed and write_list on arbitrary doubles, written into a file and
// read back through list-directed input. Each chunk of 12 bytes is one record: a double
// (8 bytes), a 32-bit integer part (2 bytes: blank columns, or the integer's high half
// with the double's low bits), the field width and the number of decimals.
// Properties: a field is exactly w characters; a value written without asterisks reads
// back within half a unit of its last decimal; an integer written and read back is unchanged.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "fuzz/memory_file.h"
#include "textio/fixed_output.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/file_statements.h"

namespace kerbonix::fuzz {
namespace {

constexpr int output_unit = 22;
constexpr int input_unit = 23;
constexpr std::size_t chunk_size = 12;

// Digits beyond the 17th of a value count as 0; in a fixed field integer digits beyond
// the 16th are written as 0. Add the error of reading the text back.
constexpr double list_slack = 4e-16;
constexpr double field_slack = 1.2e-15;

enum class Form { fixed_field, skip_and_field, list_real, list_integer, list_mixed };

struct Entry {
  Form form;
  double value;
  std::int32_t integer;
  int width;
  int decimals;
  int skip;
};

Entry decode(const std::uint8_t* chunk) {
  Entry e{};
  std::memcpy(&e.value, chunk, sizeof e.value);
  std::uint16_t extra = 0;
  std::memcpy(&extra, chunk + 8, sizeof extra);
  const std::uint8_t w = chunk[10];
  e.form = static_cast<Form>(chunk[11] % 5);
  e.width = w < 224 ? 1 + w % 48 : 300 + (w - 224);  // now and then wide enough for 10^308
  e.decimals = (chunk[11] / 5) % 40;
  e.skip = extra % 8;
  std::uint32_t low = 0;
  std::memcpy(&low, chunk, sizeof low);
  e.integer = static_cast<std::int32_t>((std::uint32_t{extra} << 16) ^ low);
  return e;
}

void write_entry(const Entry& e) {
  switch (e.form) {
    case Form::fixed_field:
      write_fixed(output_unit, {F(e.width, e.decimals)}, {e.value});
      break;
    case Form::skip_and_field:
      write_fixed(output_unit, {X(e.skip), F(e.width, e.decimals)}, {e.value});
      break;
    case Form::list_real:
      write_list(output_unit, {e.value});
      break;
    case Form::list_integer:
      write_list(output_unit, {e.integer});
      break;
    case Form::list_mixed:
      write_list(output_unit, {"v=", e.value, e.integer});
      break;
  }
}

// Half a unit of the last decimal of a number's text: 10^(exponent - decimals) / 2.
double half_unit(std::string_view number) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) finding("a number without its point");
  const std::size_t e = number.find('E');
  const std::size_t decimals = (e == std::string_view::npos ? number.size() : e) - point - 1;
  int exponent = 0;
  if (e != std::string_view::npos) {
    const std::string_view digits = number.substr(e + 2);
    if (digits.size() != 3) finding("an exponent without three digits");
    exponent = std::stoi(std::string(digits)) * (number[e + 1] == '-' ? -1 : 1);
  }
  return 0.5 * std::pow(10.0, exponent - static_cast<int>(decimals)) * (1.0 + 1e-12);
}

void expect_read_back(double read, double written, std::string_view text, double slack) {
  if (std::isnan(written)) {
    if (!std::isnan(read)) finding("a NaN read back as a number");
    return;
  }
  if (std::isinf(written)) {
    if (read != written) finding("an infinity read back differently");
    return;
  }
  const double half = half_unit(text);
  // Rounded up to its last decimal, a value near the largest double may name a number
  // beyond it, which reads as an infinity.
  if (std::isinf(read) && std::signbit(read) == std::signbit(written) &&
      std::fabs(written) >= std::numeric_limits<double>::max() - 2.0 * half) {
    return;
  }
  if (!(std::fabs(read - written) <= half + std::fabs(written) * slack)) {
    finding("a value read back further than half a unit of its last decimal");
  }
}

bool all_asterisks(std::string_view field) { return field.find_first_not_of('*') == std::string_view::npos; }

// The digits of a list-directed real item: after its two leading characters, up to a blank or the record end.
std::string_view list_real_text(std::string_view item) {
  if (item.size() < 3 || item[0] != ' ' || (item[1] != ' ' && item[1] != '-'))
    finding("a list item without its leading blanks");
  std::string_view text = item.substr(2);
  return text.substr(0, text.find(' '));
}

void check_entry(const Entry& e, std::string_view record) {
  double read = 0.0;
  std::int32_t integer = 0;
  switch (e.form) {
    case Form::fixed_field:
    case Form::skip_and_field: {
      const std::size_t skip = e.form == Form::skip_and_field ? static_cast<std::size_t>(e.skip) : 0;
      if (record.size() != skip + static_cast<std::size_t>(e.width)) finding("a field that is not w characters");
      if (record.find_first_not_of(' ') < skip) finding("nX columns that are not blank");
      const std::string_view field = record.substr(skip);
      if (all_asterisks(field)) {
        std::array<char, 1> ignored{};
        read_text_field(input_unit, ignored);
        return;
      }
      read_list(input_unit, {read});
      if (std::isfinite(e.value)) {
        const std::string_view number = field.substr(field.find_first_not_of(' '));
        if (number.size() - (number.find('.') + 1) != static_cast<std::size_t>(e.decimals))
          finding("a field without d decimals");
        expect_read_back(read, e.value, number, field_slack);
      } else {
        expect_read_back(read, e.value, {}, field_slack);
      }
      return;
    }
    case Form::list_real:
      read_list(input_unit, {read});
      // The record's own leading blank comes first.
      expect_read_back(read, e.value, std::isfinite(e.value) ? list_real_text(record.substr(1)) : std::string_view{},
                       list_slack);
      return;
    case Form::list_integer:
      read_list(input_unit, {integer});
      if (integer != e.integer) finding("an integer read back changed");
      return;
    case Form::list_mixed: {
      std::array<char, 2> text{};
      read_list(input_unit, {std::span<char>(text), read, integer});
      if (std::string_view(text.data(), 2) != "v=") finding("a text item read back changed");
      const std::size_t real_at = record.find('=') + 1;
      expect_read_back(read, e.value,
                       std::isfinite(e.value) ? list_real_text(record.substr(real_at)) : std::string_view{},
                       list_slack);
      if (integer != e.integer) finding("an integer after a real read back changed");
      return;
    }
  }
}

void write_and_read_back(const std::uint8_t* data, std::size_t size) {
  std::vector<Entry> entries;
  for (std::size_t at = 0; at + chunk_size <= size; at += chunk_size) entries.push_back(decode(data + at));

  static MemoryFile file;
  file.assign({});
  run_statements([&] {
    open_unit(output_unit, file.name(), OpenStatus::none);
    for (const Entry& e : entries) write_entry(e);
    close_unit(output_unit);

    const std::string contents = file.contents();
    open_unit(input_unit, file.name(), OpenStatus::old);
    std::size_t at = 0;
    for (const Entry& e : entries) {
      const std::size_t end = contents.find("\r\n", at);
      if (end == std::string::npos) finding("a record without CR LF");
      check_entry(e, std::string_view(contents).substr(at, end - at));
      at = end + 2;
    }
    if (at != contents.size()) finding("more records than statements");
  });
}

}  // namespace
}  // namespace kerbonix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kerbonix::fuzz::write_and_read_back(data, size);
  return 0;
}

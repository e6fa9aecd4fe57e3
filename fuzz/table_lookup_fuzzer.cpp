// Fuzz target: the table lookups of one run on arbitrary table bytes. The first four bytes
// choose the dates; the rest holds the four tables, separated by "%%\n", in the order
// negative elements, negative precession, positive elements, positive precession.
// A byte 0xFE followed by k stands for k * 1024 blanks (k = 0: the byte 0xFE itself),
// so that short inputs reach lines far longer than the reader's window.
//   byte 0: number of dates (0 to 31)
//   byte 1: first date, a signed byte in thousands of years
//   byte 2: step, a signed byte in units of 250 years
//   byte 3: first date's fraction of a thousand years, in 1/256
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_session.h"
#include "fuzz/memory_file.h"
#include "solution/orbital_values.h"
#include "solution/table_set.h"

namespace kerbonix::fuzz {
namespace {

constexpr std::string_view separator = "%%\n";
constexpr unsigned char padding_escape = 0xFE;
// Blanks stop coming once a table has grown this long: enough for lines of several
// windows of the reader, and lookups that stay quick.
constexpr std::size_t padding_limit = 512 * 1024;

std::string expand_padding(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c != padding_escape || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    const auto k = static_cast<unsigned char>(text[++i]);
    if (k == 0) {
      out.push_back(text[i - 1]);
    } else {
      const std::size_t room = padding_limit - std::min(out.size(), padding_limit);
      out.append(std::min(std::size_t{k} * 1024, room), ' ');
    }
  }
  return out;
}

bool has_no_value(const OrbitalValues& o) {
  return std::isnan(o.ecc_cos_peri) && std::isnan(o.ecc_sin_peri) && std::isnan(o.obliquity) &&
         std::isnan(o.precession);
}

void run_dates(std::string_view plan, std::string_view tables) {
  static MemoryFile files[4];
  TableNames table_names;
  std::string* names[4] = {&table_names.negative_elements, &table_names.negative_precession,
                           &table_names.positive_elements, &table_names.positive_precession};
  for (int i = 0; i < 4; ++i) {
    const std::size_t end = i == 3 ? std::string_view::npos : tables.find(separator);
    files[i].assign(expand_padding(tables.substr(0, end)));
    tables = end == std::string_view::npos ? std::string_view{} : tables.substr(end + separator.size());
    *names[i] = files[i].name();
  }

  const int count = static_cast<unsigned char>(plan[0]) % 32;
  const double step = static_cast<signed char>(plan[2]) * 250.0;
  double t = static_cast<signed char>(plan[1]) * 1000.0 + static_cast<unsigned char>(plan[3]) * (1000.0 / 256.0);
  run_statements([&] {
    TableSet tables_of_run(table_names);
    OrbitalValues orbit;
    for (int i = 0; i < count; ++i) {
      if (!tables_of_run.look_up(t, orbit) && !has_no_value(orbit)) finding("a date not found kept a value");
      t = t + step;
    }
    tables_of_run.close();
  });
}

}  // namespace
}  // namespace kerbonix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kerbonix::fuzz::run_dates(bytes.substr(0, 4), bytes.substr(4));
  return 0;
}

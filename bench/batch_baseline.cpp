// Kerbonix-batch-baseline: the plain program that the batch bench races against. One
// thread, three nested loops over dates, latitudes and longitudes or months calling
// the same functions of the core, each row written with std::to_chars into a buffer
// flushed with fwrite: the same CSV bytes as Kerbonix-batch, without its grid, chunks
// or threads. Reads Kerbonix.par of the current directory and its tables.
// Usage: Kerbonix-batch-baseline field|monthly FIRST-DATE LAST-DATE OUTPUT
//   field:   daily-true, latitudes -90..90 by 1, true longitudes 0..359 by 1
//   monthly: latitudes -90..90 by 5, months 1..12
// Dates FIRST..LAST by 1 thousand years.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "astro/daily_insolation.h"
#include "astro/monthly_insolation.h"
#include "solution/loaded_tables.h"
#include "solution/parameter_file.h"

namespace {

using namespace kerbonix;

class CsvOut {
 public:
  explicit CsvOut(std::FILE* file) : file_(file) {}
  ~CsvOut() { flush(); }

  void number(double value) {
    if (std::isnan(value)) {
      std::memcpy(at_, "NaN", 3);
      at_ += 3;
    } else {
      at_ = std::to_chars(at_, at_ + 32, value).ptr;
    }
  }
  void whole(int value) { at_ = std::to_chars(at_, at_ + 16, value).ptr; }
  void put(char c) { *at_++ = c; }
  void text(const char* s) {
    const std::size_t n = std::strlen(s);
    std::memcpy(at_, s, n);
    at_ += n;
  }
  // Writes out the buffer once it holds more than a row's worth less than its size.
  void end_row() {
    *at_++ = '\n';
    if (at_ > buffer_ + sizeof buffer_ - 256) flush();
  }

 private:
  void flush() {
    std::fwrite(buffer_, 1, static_cast<std::size_t>(at_ - buffer_), file_);
    at_ = buffer_;
  }

  std::FILE* file_;
  char buffer_[1 << 16];
  char* at_ = buffer_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: Kerbonix-batch-baseline field|monthly FIRST-DATE LAST-DATE OUTPUT\n");
    return 2;
  }
  const bool monthly = std::strcmp(argv[1], "monthly") == 0;
  const int first = std::atoi(argv[2]), last = std::atoi(argv[3]);
  const ParameterValues parameters = read_parameter_file();
  // The names as the parameter file holds them, blank-padded to their field.
  TableNames names = table_names_of(parameters);
  for (std::string* name :
       {&names.negative_elements, &names.negative_precession, &names.positive_elements, &names.positive_precession}) {
    name->erase(name->find_last_not_of(' ') + 1);
  }
  const LoadedTables tables = load_tables(names, first <= 0, last > 0);
  const double so = parameters.so;

  std::FILE* file = std::fopen(argv[4], "wb");
  if (!file) return 1;
  {
    CsvOut out(file);
    out.text(monthly ? "date_kyr,latitude_deg,month,monthly_insolation_W_m2"
                     : "date_kyr,latitude_deg,true_longitude_deg,daily_true_insolation_W_m2");
    out.end_row();
    for (int date = first; date <= last; ++date) {
      const Orbit orbit = *tables.orbit_at(date, false);
      for (int latitude = -90; latitude <= 90; latitude += monthly ? 5 : 1) {
        const double phi = latitude * 3.141592653589793 / 180.0;
        for (int second = monthly ? 1 : 0; second <= (monthly ? 12 : 359); ++second) {
          const double value = monthly ? monthly_mean_insolation(orbit, second, phi, so).value
                                       : daily_insolation_true(orbit, second, phi, so);
          out.number(date);
          out.put(',');
          out.whole(latitude);
          out.put(',');
          out.whole(second);
          out.put(',');
          out.number(value <= 0.0 ? 0.0 : value);  // none below 0, and no -0, as the rows write
          out.end_row();
        }
      }
    }
  }
  return std::fclose(file) == 0 ? 0 : 1;
}

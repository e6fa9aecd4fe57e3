// Kerbonix-baseline: the plain program that the whole-process bench runs race
// against. It reads the element and precession files once, in lockstep, with
// getline and strtod (every number of each line), rounds the four orbital values
// to float like the program's lookups, computes the same value with the same
// formula and writes the same F20.2 line with snprintf. A run that walks forward
// in time over the negative-time files handles the dates from the oldest one and
// writes its lines in reverse order at the end.
// Usage: Kerbonix-baseline <elements> <precession> <output> <first-date-years>
//                          <step-years> <date-count> <so> annual|monthly [<lat-deg> <month>]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/plain_insolation.h"
#include "bench/run_arguments.h"

namespace {

using namespace kerbonix::plain;
using namespace kerbonix::bench;

// Every number of a line, parsed with strtod; returns how many were found.
int parse_numbers(const std::string& line, double* numbers, int capacity) {
  const char* p = line.c_str();
  int count = 0;
  for (;;) {
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) break;
    if (count < capacity) numbers[count] = v;
    ++count;
    p = end;
    while (*p == ',') ++p;
  }
  return count;
}

struct TableLine {
  double date;
  float ecc_cos_peri, ecc_sin_peri, obliquity, precession;
};

class Tables {
 public:
  Tables(const char* elements, const char* precession) : elements_(elements), precession_(precession) {}
  // The next line pair; false at the end of either file.
  bool next(TableLine& line) {
    if (!std::getline(elements_, e_text_) || !std::getline(precession_, p_text_)) return false;
    double e[8], p[8];
    parse_numbers(e_text_, e, 8);
    parse_numbers(p_text_, p, 8);
    line = {p[0], static_cast<float>(e[1]), static_cast<float>(e[2]), static_cast<float>(p[1]),
            static_cast<float>(p[2])};
    return true;
  }

 private:
  std::ifstream elements_, precession_;
  std::string e_text_, p_text_;
};

double compute(const Request& r, const TableLine& l) {
  const double c = l.ecc_cos_peri, s = l.ecc_sin_peri, eps = l.obliquity, psi = l.precession;
  return r.monthly ? monthly_mean_insolation(r.month, c, s, eps, psi, r.latitude_rad, r.so)
                   : annual_mean_insolation(c, s, r.so);
}

// One F20.2 line with its CR LF; a date absent from the tables gives NaN.
int format_line(char* out, std::size_t size, bool found, double value) {
  return found ? std::snprintf(out, size, "%20.2f\r\n", value) : std::snprintf(out, size, "%20s\r\n", "NaN");
}

}  // namespace

int main(int argc, char** argv) {
  RunArguments run;
  if (!parse_run_arguments(argc, argv, "Kerbonix-baseline", run)) return 2;
  double t = run.first;
  Tables tables(run.elements, run.precession);
  std::FILE* out = std::fopen(run.output, "wb");
  if (out == nullptr) {
    std::perror(run.output);
    return 1;
  }
  std::string reversed_lines;
  TableLine line{};
  bool have = tables.next(line);
  char text[64];
  for (long k = 0; k < run.count; ++k) {
    const double date = run.date_of_line(k, t);
    const double x = date / 1000.0;
    while (have && line.date > x) have = tables.next(line);
    const bool found = have && line.date == x;
    const int n = format_line(text, sizeof text, found, found ? compute(run.request, line) : 0.0);
    if (run.reverse) {
      reversed_lines.append(text, static_cast<std::size_t>(n));
    } else {
      std::fwrite(text, 1, static_cast<std::size_t>(n), out);
    }
  }
  // Lines were made oldest first; all have the same length, so write them back to front.
  if (run.reverse && run.count > 0) {
    const std::size_t width = reversed_lines.size() / static_cast<std::size_t>(run.count);
    for (std::size_t at = reversed_lines.size(); at >= width && at > 0; at -= width) {
      std::fwrite(reversed_lines.data() + at - width, 1, width, out);
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}

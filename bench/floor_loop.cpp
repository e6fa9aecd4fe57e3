// Kerbonix-floor: the parse-and-format floor of a run, the second yardstick of the bench.
// It reads the element and precession files once, in lockstep, in large blocks, parses
// every number of every line with from_chars, rounds the four orbital values to float,
// computes the value with the baseline's plain formulas and writes each F20.2 line with
// to_chars into one output buffer. A run that walks forward in time over the
// negative-time files writes its lines in reverse order at the end, as the baseline does.
// Usage: Kerbonix-floor <elements> <precession> <output> <first-date-years> <step-years>
//                       <date-count> <so> annual|monthly [<lat-deg> <month>]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/plain_insolation.h"
#include "bench/run_arguments.h"

namespace {

using namespace kerbonix::plain;
using namespace kerbonix::bench;

// The lines of a file one after the other, read in large blocks into one buffer that
// is reused, every number of each line parsed.
class Lines {
 public:
  explicit Lines(const char* name) : fd_(::open(name, O_RDONLY)), buffer_(block_size) {
    if (fd_ < 0) {
      std::perror(name);
      std::exit(1);
    }
  }
  ~Lines() { ::close(fd_); }

  // The numbers of the next line; false at the end.
  bool next(double* numbers, int capacity) {
    const char* line_end = nullptr;
    while ((line_end = static_cast<const char*>(std::memchr(buffer_.data() + at_, '\n', size_ - at_))) == nullptr) {
      if (!refill()) {
        if (at_ == size_) return false;
        line_end = buffer_.data() + size_;  // a last line without a line end
        break;
      }
    }
    const char* p = buffer_.data() + at_;
    for (int count = 0; p < line_end;) {
      while (p < line_end && (*p == ' ' || *p == ',' || *p == '\t' || *p == '\r')) ++p;
      if (p == line_end) break;
      double value = 0.0;
      const auto [after, ec] = std::from_chars(p, line_end, value);
      if (ec != std::errc{}) break;
      if (count < capacity) numbers[count++] = value;
      p = after;
    }
    at_ = std::min(size_, static_cast<std::size_t>(line_end - buffer_.data()) + 1);
    return true;
  }

 private:
  static constexpr std::size_t block_size = 1 << 18;

  // Moves the unread rest to the front and reads the next block after it; false at the end.
  bool refill() {
    std::memmove(buffer_.data(), buffer_.data() + at_, size_ - at_);
    size_ -= at_;
    at_ = 0;
    if (size_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
    const ssize_t n = ::read(fd_, buffer_.data() + size_, buffer_.size() - size_);
    if (n <= 0) return false;
    size_ += static_cast<std::size_t>(n);
    return true;
  }

  int fd_;
  std::vector<char> buffer_;
  std::size_t size_ = 0;
  std::size_t at_ = 0;
};

struct TableLine {
  double date;
  float ecc_cos_peri, ecc_sin_peri, obliquity, precession;
};

bool next_pair(Lines& elements, Lines& precession, TableLine& line) {
  double e[8] = {}, p[8] = {};
  if (!elements.next(e, 8) || !precession.next(p, 8)) return false;
  line = {p[0], static_cast<float>(e[1]), static_cast<float>(e[2]), static_cast<float>(p[1]), static_cast<float>(p[2])};
  return true;
}

double compute(const Request& r, const TableLine& l) {
  const double c = l.ecc_cos_peri, s = l.ecc_sin_peri, eps = l.obliquity, psi = l.precession;
  return r.monthly ? monthly_mean_insolation(r.month, c, s, eps, psi, r.latitude_rad, r.so)
                   : annual_mean_insolation(c, s, r.so);
}

constexpr std::size_t line_width = 22;  // F20.2 and CR LF

// One F20.2 field, right-justified, and CR LF.
void format_line(char* out, bool found, double value) {
  char digits[64];
  std::size_t n = 3;
  if (found) {
    n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2).ptr -
                                 digits);
  } else {
    std::memcpy(digits, "NaN", 3);
  }
  if (n > 20) {
    std::memset(out, '*', 20);
  } else {
    std::memset(out, ' ', 20 - n);
    std::memcpy(out + 20 - n, digits, n);
  }
  out[20] = '\r';
  out[21] = '\n';
}

}  // namespace

int main(int argc, char** argv) {
  RunArguments run;
  if (!parse_run_arguments(argc, argv, "Kerbonix-floor", run)) return 2;
  double t = run.first;
  Lines elements(run.elements), precession(run.precession);
  std::string out(static_cast<std::size_t>(run.count) * line_width, ' ');
  TableLine line{};
  bool have = next_pair(elements, precession, line);
  for (long k = 0; k < run.count; ++k) {
    const double date = run.date_of_line(k, t);
    const double x = date / 1000.0;
    while (have && line.date > x) have = next_pair(elements, precession, line);
    const bool found = have && line.date == x;
    const std::size_t slot = static_cast<std::size_t>(run.reverse ? run.count - 1 - k : k);
    format_line(out.data() + slot * line_width, found, found ? compute(run.request, line) : 0.0);
  }
  std::FILE* file = std::fopen(run.output, "wb");
  if (file == nullptr) {
    std::perror(run.output);
    return 1;
  }
  std::fwrite(out.data(), 1, out.size(), file);
  return std::fclose(file) == 0 ? 0 : 1;
}

// The command line that the plain baseline program and the parse-and-format floor loop
// share: the two tables, the output file, the time grid and the computation.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kerbonix::bench {

struct Request {
  bool monthly = false;
  double so = 0;
  double latitude_rad = 0;
  int month = 0;
};

struct RunArguments {
  const char* elements = nullptr;
  const char* precession = nullptr;
  const char* output = nullptr;
  Request request;
  double first = 0;
  double step = 0;
  long count = 0;
  bool reverse = false;       // negative-time files hold the most recent date first
  std::vector<double> dates;  // a reversed run's dates, accumulated step by step

  // The date of line k, the lines taken in file order; t holds the date of the next
  // line of a forward run and moves on by the step.
  double date_of_line(long k, double& t) const {
    if (reverse) return dates[static_cast<std::size_t>(count - 1 - k)];
    const double date = t;
    t = t + step;
    return date;
  }
};

// elements precession output first step count so annual|monthly [latitude month];
// false, with the usage on stderr, when arguments are missing.
inline bool parse_run_arguments(int argc, char** argv, const char* program, RunArguments& run) {
  if (argc < 9) {
    std::fprintf(stderr, "usage: %s elements precession output first step count so annual|monthly [lat month]\n",
                 program);
    return false;
  }
  run.elements = argv[1];
  run.precession = argv[2];
  run.output = argv[3];
  run.first = std::strtod(argv[4], nullptr);
  run.step = std::strtod(argv[5], nullptr);
  run.count = std::strtol(argv[6], nullptr, 10);
  run.request.so = std::strtod(argv[7], nullptr);
  run.request.monthly = std::strcmp(argv[8], "monthly") == 0;
  if (run.request.monthly && argc >= 11) {
    run.request.latitude_rad = std::strtod(argv[9], nullptr) * 3.141592653589793 / 180.0;
    run.request.month = std::atoi(argv[10]);
  }
  run.reverse = run.step > 0;
  // Dates accumulate step by step; a reversed run needs them all before its first line.
  if (run.reverse) {
    run.dates.reserve(static_cast<std::size_t>(run.count));
    double t = run.first;
    for (long i = 0; i < run.count; ++i, t = t + run.step) run.dates.push_back(t);
  }
  return true;
}

}  // namespace kerbonix::bench

// Cost of the text layer on the paths that a run takes for every date: one table
// line read through read_list, one data line written through write_fixed, and one
// real written through write_list.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "textio/file_position.h"
#include "textio/fixed_output.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

constexpr int table_unit = 11;
constexpr int output_unit = 22;

// A temporary file of element lines like those of the bench tables.
std::string write_element_lines(int count) {
  char name[] = "/tmp/kerbonix-bench-XXXXXX";
  const int fd = mkstemp(name);
  std::FILE* f = fdopen(fd, "w");
  for (int k = 0; k < count; ++k) {
    std::fprintf(f, " %d %.17g %.17g %.17g %.17g\n", -k, 0.012345678901234567 + k * 1e-9,
                 -0.023456789012345678 + k * 1e-9, 0.026483726153928371, 2.0345678901234567 + k * 1e-6);
  }
  std::fclose(f);
  return name;
}

void BM_ReadListTableLine(benchmark::State& state) {
  const std::string path = write_element_lines(10000);
  open_unit(table_unit, path, OpenStatus::old);
  double date = 0, ecc_cos_peri = 0, ecc_sin_peri = 0, discarded = 0;
  for (auto _ : state) {
    if (!read_list(table_unit, {date, ecc_cos_peri, ecc_sin_peri, discarded, discarded}, AtEnd::branch)) {
      restore_position(table_unit, 0);
      continue;
    }
    benchmark::DoNotOptimize(ecc_sin_peri);
  }
  close_unit(table_unit);
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadListTableLine);

void BM_WriteFixedDataLine(benchmark::State& state) {
  open_unit(output_unit, "/dev/null", OpenStatus::none);
  double value = 341.2345678901234;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    write_fixed(output_unit, {F(20, 2)}, {value});
  }
  close_unit(output_unit);
}
BENCHMARK(BM_WriteFixedDataLine);

void BM_WriteListReal(benchmark::State& state) {
  open_unit(output_unit, "/dev/null", OpenStatus::none);
  double value = -1000000.0 / 3.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    write_list(output_unit, {value});
  }
  close_unit(output_unit);
}
BENCHMARK(BM_WriteListReal);

}  // namespace
}  // namespace kerbonix

// The output file of the batch program: a pipe or a device written directly, never
// replaced; a replaced file keeps its mode and its links; a write that fails on a full
// disk or at the file size limit names the file and the reason, and leaves nothing; a
// reader of the pipe that goes early leaves no temporary file; a NetCDF library that
// cannot be loaded fails a NetCDF run alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "batch/netcdf_library.h"
#include "tests/e2e/batch_run.h"
#include "tests/support/address_sanitizer.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/special_files.h"

namespace kerbonix::e2e {
namespace {

using testing::read_file;
using testing::ScratchDirectory;

// A run of the bundled series that needs no file: the date, then one value.
std::vector<std::string> series_run(const std::string& format, const std::string& output) {
  return {"annual-global", "--solution", "berger1978", "--dates", "0:2:1", "--format", format, "-o", output};
}

// Enough values to outgrow a file size limit or a pipe's room: 360 x 181 points.
std::vector<std::string> large_run(const std::string& format, const std::string& output) {
  return {"daily-true",  "--solution", "berger1978", "--dates", "0",  "--latitude", "-90:90:1",
          "--longitude", "0:359:1",    "--format",   format,    "-o", output};
}

constexpr const char* csv_rows = "date_kyr,annual_global_insolation_W_m2\n";
// The first bytes of every netCDF-4 file: the HDF5 signature.
constexpr std::string_view hdf5_signature = "\x89HDF\r\n\x1a\n";

TEST(BatchOutputFile, APipeOrADeviceIsWrittenDirectly) {
  for (const std::string format : {"csv", "netcdf"}) {
    SCOPED_TRACE(format);
    const ScratchDirectory dir;
    testing::PipeReader reader(dir / "pipe");
    const BatchOutcome piped = run_batch(dir.path(), series_run(format, "pipe"));
    EXPECT_EQ(piped.status, 0) << piped.error_output;
    const std::string bytes = reader.finish();
    EXPECT_TRUE(bytes.starts_with(format == "csv" ? std::string_view(csv_rows) : hdf5_signature)) << bytes;
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));

    if (const auto null_device = testing::make_device(dir.path(), "null")) {
      const BatchOutcome nulled = run_batch(dir.path(), series_run(format, "null"));
      EXPECT_EQ(nulled.status, 0) << nulled.error_output;
      EXPECT_TRUE(testing::is_character_device(*null_device));
    }
    EXPECT_LE(dir.entries().size(), 2u) << "nothing beside the pipe and the device";
  }
}

TEST(BatchOutputFile, AReplacedFileKeepsItsModeAndItsLink) {
  for (const std::string format : {"csv", "netcdf"}) {
    SCOPED_TRACE(format);
    const ScratchDirectory dir;
    std::filesystem::create_directory(dir / "results");
    const auto result = dir.write("results/out", "an older result\n");
    const auto mode =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;
    std::filesystem::permissions(result, mode);
    std::filesystem::create_symlink("results/out", dir / "latest");
    const BatchOutcome outcome = run_batch(dir.path(), series_run(format, "latest"));
    ASSERT_EQ(outcome.status, 0) << outcome.error_output;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "latest"));
    EXPECT_TRUE(read_file(result).starts_with(format == "csv" ? std::string_view(csv_rows) : hdf5_signature));
    EXPECT_EQ(std::filesystem::status(result).permissions(), mode);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"latest", "results"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "results"), {}), 1);
  }
}

TEST(BatchOutputFile, AFailedWriteNamesTheFileAndTheReason) {
  struct Case {
    const char* name;
    std::string format;
    std::uint64_t file_size_limit;  // zero: a full device instead
    const char* reason;
  };
  const Case cases[] = {
      {"netcdf beyond the file size limit", "netcdf", 20'000, "File too large"},
      {"csv beyond the file size limit", "csv", 20'000, "File too large"},
      {"netcdf on a full device", "netcdf", 0, "No space left on device"},
      {"csv on a full device", "csv", 0, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory dir;
    std::string output = "out";
    if (c.file_size_limit == 0) {
      testing::make_full_device(dir / "full");
      output = "full";
    }
    const BatchOutcome outcome = testing::run_child({.program = batch_program(),
                                                     .arguments = large_run(c.format, output),
                                                     .directory = dir.path(),
                                                     .file_size_limit = c.file_size_limit});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.error_output, "Kerbonix-batch: " + output + ": cannot be written: " + c.reason + "\n");
    EXPECT_EQ(dir.entries(), c.file_size_limit == 0 ? std::vector<std::string>{"full"} : std::vector<std::string>{});
  }
}

// TMPDIR for the children started while this lives.
class TemporaryDirectoryOfChildren {
 public:
  explicit TemporaryDirectoryOfChildren(const std::filesystem::path& path) {
    if (const char* value = std::getenv("TMPDIR")) previous_ = value;
    setenv("TMPDIR", path.c_str(), 1);
  }
  ~TemporaryDirectoryOfChildren() {
    if (previous_) {
      setenv("TMPDIR", previous_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }
  TemporaryDirectoryOfChildren(const TemporaryDirectoryOfChildren&) = delete;
  TemporaryDirectoryOfChildren& operator=(const TemporaryDirectoryOfChildren&) = delete;

 private:
  std::optional<std::string> previous_;
};

// The reader of the output pipe goes before the end: the run ends as on an interrupt, with
// 128 + SIGPIPE, and leaves no temporary file (a NetCDF file is made in the temporary
// directory before it goes into the pipe).
TEST(BatchOutputFile, AReaderThatGoesEarlyLeavesNoTemporaryFile) {
  for (const std::string format : {"csv", "netcdf"}) {
    SCOPED_TRACE(format);
    const ScratchDirectory dir;
    const ScratchDirectory temporary;
    const testing::BrokenPipe pipe(dir / "pipe");
    BatchOutcome outcome;
    {
      const TemporaryDirectoryOfChildren temporary_directory(temporary.path());
      outcome = run_batch(dir.path(), large_run(format, "pipe"));
    }
    EXPECT_EQ(outcome.status, 128 + SIGPIPE) << outcome.error_output;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"pipe"});
    EXPECT_EQ(temporary.entries(), std::vector<std::string>{});
  }
}

// A CSV file is allocated ahead of the writing; what lies beyond its end is given back,
// so the finished file holds no more blocks than its bytes need (a few file-system blocks
// of slack, where 64 MiB were allocated ahead).
TEST(BatchOutputFile, ACsvFileKeepsNoSpaceBeyondItsEnd) {
  const ScratchDirectory dir;
  const BatchOutcome run = run_batch(dir.path(), large_run("csv", "field.csv"));
  ASSERT_EQ(run.status, 0) << run.error_output;
  struct stat status {};
  ASSERT_EQ(stat((dir / "field.csv").c_str(), &status), 0);
  EXPECT_GT(status.st_size, 1 << 20);
  EXPECT_LE(status.st_blocks * 512, status.st_size + (1 << 16));
}

// A system that gives fewer threads than asked (an address space too small for the
// stacks of 200) never ends a run by a signal: the run goes on with the threads it has
// and writes its file, or says in one line that memory is short.
TEST(BatchOutputFile, ARunGivenFewerThreadsThanAskedEndsWithItsFileOrOneLine) {
  if (KERBONIX_ADDRESS_SANITIZER) GTEST_SKIP() << "the sanitizer reserves more address space than the limit";
  const ScratchDirectory dir;
  std::vector<std::string> arguments = {"-c", "ulimit -v 1200000 && exec \"$0\" \"$@\"", batch_program()};
  // Eleven dates of 360 x 181 points: work enough for every thread asked.
  for (const char* argument : {"daily-true", "--solution", "berger1978", "--dates", "-10:0:1", "--latitude", "-90:90:1",
                               "--longitude", "0:359:1", "--threads", "200", "-o", "field.csv"}) {
    arguments.emplace_back(argument);
  }
  const testing::ChildOutcome run =
      testing::run_child({.program = "/bin/sh", .arguments = arguments, .directory = dir.path()});
  ASSERT_TRUE(run.status == 0 || run.status == 1) << run.status << ": " << run.error_output;
  if (run.status == 0) {
    EXPECT_EQ(lines_of(read_file(dir / "field.csv")).size(), 1u + 11 * 181 * 360);
  } else {
    EXPECT_EQ(std::count(run.error_output.begin(), run.error_output.end(), '\n'), 1) << run.error_output;
  }
}

// The NetCDF library is loaded when a run writes NetCDF: a file of its name that is no
// library, first on the loader's path, fails that run with one line naming it and
// leaves no file; a CSV run does not load it.
TEST(BatchOutputFile, ANetcdfLibraryThatCannotBeLoadedFailsOnlyNetcdfRuns) {
  const ScratchDirectory dir;
  std::filesystem::create_directory(dir / "lib");
  dir.write(std::string("lib/") + batch::netcdf_library_name(), "not a library");
  setenv("LD_LIBRARY_PATH", (dir / "lib").c_str(), 1);
  const BatchOutcome netcdf = run_batch(dir.path(), series_run("netcdf", "out.nc"));
  const BatchOutcome csv = run_batch(dir.path(), series_run("csv", "out.csv"));
  unsetenv("LD_LIBRARY_PATH");
  EXPECT_EQ(netcdf.status, 1);
  EXPECT_EQ(netcdf.error_output.rfind(
                std::string("Kerbonix-batch: NetCDF output needs ") + batch::netcdf_library_name() + ": ", 0),
            0u)
      << netcdf.error_output;
  EXPECT_EQ(std::count(netcdf.error_output.begin(), netcdf.error_output.end(), '\n'), 1);
  EXPECT_EQ(csv.status, 0) << csv.error_output;
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"lib", "out.csv"}));
}

}  // namespace
}  // namespace kerbonix::e2e

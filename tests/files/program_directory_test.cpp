// The running program's folder is the one that holds this test program.
#include "files/program_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kerbonix {
namespace {

TEST(ProgramDirectory, HoldsTheRunningProgram) {
  const std::filesystem::path here = program_directory();
  ASSERT_TRUE(here.is_absolute()) << here;
  EXPECT_TRUE(std::filesystem::is_regular_file(here / "files_test")) << here;
  EXPECT_EQ(std::filesystem::canonical(here), here) << "links resolved";
}

}  // namespace
}  // namespace kerbonix

// An output is an input when it is the same regular file under any name.
#include "files/same_file.h"

#include <gtest/gtest.h>

#include "tests/support/scratch_directory.h"

namespace kerbonix::files {
namespace {

// The relation under test is that writing the output would change the input, so names and contents
// must not decide it.
TEST(OutputIsInput, IsToldByDeviceAndInode) {
  const kerbonix::testing::ScratchDirectory dir;
  const auto input = dir.write("in.csv", "date_kyr\n");
  // The same bytes as in.csv, so a comparison by content would wrongly call this file the input.
  dir.write("other.csv", "date_kyr\n");
  std::filesystem::create_symlink("in.csv", dir / "link.csv");
  // A hard link is no symbolic link: resolving its path leaves hard.csv, and the shared inode
  // alone gives it away.
  std::filesystem::create_hard_link(input, dir / "hard.csv");
  std::filesystem::create_directory(dir / "sub");
  struct Case {
    std::filesystem::path output;
    bool is_input;
  };
  const Case cases[] = {
      {dir / "in.csv", true},     {dir / "sub" / ".." / "in.csv", true},
      {dir / "link.csv", true},   {dir / "hard.csv", true},
      {dir / "other.csv", false}, {dir / "missing.csv", false},
      {"/dev/null", false},
  };
  for (const Case& c : cases) EXPECT_EQ(output_is_input(c.output, input), c.is_input) << c.output;
  EXPECT_FALSE(output_is_input(dir / "in.csv", dir / "missing.csv"));
}

}  // namespace
}  // namespace kerbonix::files

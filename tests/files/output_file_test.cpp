// An output replaces a regular file whole, with its mode and through its links, and
// writes a device, a pipe or a socket directly; a failure names the file given and the
// reason, and leaves nothing behind.
#include "files/output_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/special_files.h"

namespace kerbonix::files {
namespace {

using kerbonix::testing::read_file;
using kerbonix::testing::ScratchDirectory;

std::filesystem::perms permissions(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions();
}

ino_t inode_of(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status.st_ino;
}

// Writes the text as the access has it (through the descriptor, or by name as a library
// does) and commits the file.
void write_and_commit(OutputFile& file, OutputFile::Access access, const std::string& text) {
  if (access == OutputFile::Access::descriptor) {
    file.write(text);
  } else {
    kerbonix::testing::write_file(file.path_to_write(), text);
  }
  file.commit();
}

TEST(OutputFile, ReplacesTheFileAtTheEndOfItsLinksWithItsMode) {
  using std::filesystem::perms;
  struct Case {
    const char* name;
    const char* link;  // the name written to, a link to "file"; nullptr to write "file" itself
    bool file_exists;  // "file" is there before, with mode 0640
  };
  const Case cases[] = {
      {"a file", nullptr, true},
      {"a link to a file", "link", true},
      {"a link to a link to a file", "link2", true},
      {"a link to no file yet", "link", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchDirectory dir;
    if (c.file_exists) {
      dir.write("file", "old\n");
      std::filesystem::permissions(dir / "file", perms::owner_read | perms::owner_write | perms::group_read);
    }
    std::filesystem::path named = dir / "file";
    if (c.link) {
      std::filesystem::create_symlink("file", dir / "link");
      if (std::string(c.link) == "link2") std::filesystem::create_symlink("link", dir / "link2");
      named = dir / c.link;
    }
    write_output_file(named, "new\n");
    EXPECT_EQ(read_file(dir / "file"), "new\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "file")));
    if (c.link) {
      EXPECT_TRUE(std::filesystem::is_symlink(named));
    }
    if (c.file_exists) {
      EXPECT_EQ(permissions(dir / "file"), perms::owner_read | perms::owner_write | perms::group_read);
    }
    const std::size_t names = c.link == nullptr ? 1 : std::string(c.link) == "link2" ? 3 : 2;
    EXPECT_EQ(dir.entries().size(), names) << "only the file and its links";
  }
}

// A new file gets the permissions that an ordinary creation under the umask gives.
TEST(OutputFile, NewFileHasTheModeOfTheUmask) {
  const ScratchDirectory dir;
  const mode_t mask = umask(027);
  write_output_file(dir / "new.txt", "x");
  umask(mask);
  using std::filesystem::perms;
  EXPECT_EQ(permissions(dir / "new.txt"), perms::owner_read | perms::owner_write | perms::group_read);
}

TEST(OutputFile, WritesAPipeDirectlyForEitherAccess) {
  for (const OutputFile::Access access : {OutputFile::Access::descriptor, OutputFile::Access::name}) {
    const ScratchDirectory dir;
    testing::PipeReader reader(dir / "pipe");
    {
      OutputFile file(dir / "pipe", access);
      EXPECT_FALSE(file.replaces_by_rename());
      write_and_commit(file, access, "through the pipe\n");
    }
    EXPECT_EQ(reader.finish(), "through the pipe\n");
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"pipe"});
  }
}

// A file that the process holds open, named by its descriptor as /dev/stdout names
// standard output (a link to /proc/self/fd/1), is the file of a shell's redirection: it is
// written at its end, never replaced, whichever way the shell opened it.
TEST(OutputFile, WritesAFileNamedByItsOpenDescriptorInPlace) {
  struct Redirection {
    const char* name;
    int flags;
    const char* expected;
  };
  const Redirection redirections[] = {
      {">>", O_WRONLY | O_APPEND, "earlier\nnew\n"},
      {">", O_WRONLY | O_TRUNC, "new\n"},
  };
  for (const Redirection& redirection : redirections) {
    for (const char* form : {"/dev/fd/", "/proc/self/fd/", "a link to /dev/fd/"}) {
      for (const OutputFile::Access access : {OutputFile::Access::descriptor, OutputFile::Access::name}) {
        SCOPED_TRACE(std::string(redirection.name) + " named as " + form +
                     (access == OutputFile::Access::name ? ", by name" : ", by descriptor"));
        const ScratchDirectory dir;
        dir.write("log", "earlier\n");
        const ino_t inode = inode_of(dir / "log");
        const int held = open((dir / "log").c_str(), redirection.flags);
        ASSERT_GE(held, 0);
        const std::string descriptor_name =
            (std::string(form).starts_with("/proc") ? "/proc/self/fd/" : "/dev/fd/") + std::to_string(held);
        std::filesystem::path named = descriptor_name;
        if (std::string(form).starts_with("a link")) {
          std::filesystem::create_symlink(descriptor_name, dir / "stdout");
          named = dir / "stdout";
        }
        {
          OutputFile file(named, access);
          EXPECT_FALSE(file.replaces_by_rename());
          write_and_commit(file, access, "new\n");
        }
        close(held);
        EXPECT_EQ(read_file(dir / "log"), redirection.expected);
        EXPECT_EQ(inode_of(dir / "log"), inode) << "the same file, not a new one in its place";
      }
    }
  }
}

TEST(OutputFile, WritesASocketThroughAStream) {
  for (const OutputFile::Access access : {OutputFile::Access::descriptor, OutputFile::Access::name}) {
    const ScratchDirectory dir;
    testing::SocketReader reader(dir / "socket");
    std::filesystem::create_symlink("socket", dir / "link");
    {
      OutputFile file(dir / "link", access);
      EXPECT_FALSE(file.replaces_by_rename());
      write_and_commit(file, access, "through the socket\n");
    }
    EXPECT_EQ(reader.finish(), "through the socket\n");
    EXPECT_TRUE(std::filesystem::is_socket(dir / "socket"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link"));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link", "socket"}));
  }
}

// Standard output may be a socket, as under a service manager: /dev/stdout then names a
// socket that has no name to connect to, and the descriptor itself is written.
TEST(OutputFile, WritesASocketNamedByItsOpenDescriptor) {
  for (const OutputFile::Access access : {OutputFile::Access::descriptor, OutputFile::Access::name}) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    {
      OutputFile file("/dev/fd/" + std::to_string(ends[0]), access);
      write_and_commit(file, access, "through the socket\n");
    }
    close(ends[0]);
    std::string received;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(ends[1], buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<std::size_t>(got));
    close(ends[1]);
    EXPECT_EQ(received, "through the socket\n");
  }
}

TEST(OutputFile, WritesADeviceDirectly) {
  const ScratchDirectory dir;
  const auto null_device = testing::make_device(dir.path(), "null");
  if (!null_device) GTEST_SKIP() << "device nodes are made only by root";
  std::filesystem::create_symlink("null", dir / "link");
  for (const char* name : {"null", "link"}) {
    write_output_file(dir / name, "gone\n");
    EXPECT_TRUE(testing::is_character_device(*null_device)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link")) << name;
  }
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link", "null"}));
}

// Each failure: the message names the file as given, what failed and the system's reason.
TEST(OutputFile, FailuresNameTheFileAndTheReason) {
  const ScratchDirectory dir;
  testing::make_full_device(dir / "full");
  std::filesystem::create_directory(dir / "folder");
  struct Case {
    std::filesystem::path named;
    std::string message;
  };
  const Case cases[] = {
      {dir / "full", (dir / "full").string() + ": cannot be written: No space left on device"},
      {dir / "no" / "chart.svg",
       (dir / "no" / "chart.svg").string() + ": cannot be created: No such file or directory"},
      {dir / "folder", (dir / "folder").string() + ": cannot be opened: Is a directory"},
  };
  for (const Case& c : cases) {
    try {
      write_output_file(c.named, std::string(100'000, 'x'));
      ADD_FAILURE() << c.named << " was written";
    } catch (const FileError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"folder", "full"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
}

TEST(OutputFile, AnUncommittedFileLeavesTheOldOneWhole) {
  const ScratchDirectory dir;
  dir.write("out.csv", "old\n");
  {
    OutputFile file(dir / "out.csv");
    file.write("half of a new");
    EXPECT_EQ(dir.entries().size(), 2u) << "the temporary file beside the old one";
  }
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.csv"});
  EXPECT_EQ(read_file(dir / "out.csv"), "old\n");
}

// A library that writes by name creates the file exclusively, with the creation mode of
// its own (0600 here, not the file's); the committed file has the mode of the one it
// replaces, and an uncommitted one leaves nothing.
TEST(OutputFile, ALibraryCreatesTheFileByNameExclusively) {
  using std::filesystem::perms;
  const ScratchDirectory dir;
  dir.write("out.nc", "old");
  std::filesystem::permissions(dir / "out.nc", perms::owner_read | perms::owner_write | perms::group_read);
  for (const bool committed : {false, true}) {
    OutputFile file(dir / "out.nc", OutputFile::Access::name);
    const int descriptor = open(file.path_to_write().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(descriptor, 0) << "the name is free for an exclusive creation";
    ASSERT_EQ(write(descriptor, "new", 3), 3);
    close(descriptor);
    if (committed) file.commit();
  }
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.nc"});
  EXPECT_EQ(read_file(dir / "out.nc"), "new");
  EXPECT_EQ(permissions(dir / "out.nc"), perms::owner_read | perms::owner_write | perms::group_read);
}

// The file a library creates by name while it is written: under a umask of 022, one that
// replaces a file of mode 0640 is not readable by others (0640, not 0644), one that makes
// a new file has the umask's 0644; the umask is the caller's again after the creation.
TEST(OutputFile, ALibraryCreatesTheFileWithNoPermissionTheTargetDenies) {
  using std::filesystem::perms;
  const perms group_read = perms::owner_read | perms::owner_write | perms::group_read;
  const perms all_read = group_read | perms::others_read;
  const struct {
    bool replaces;
    perms writing;
  } cases[] = {{true, group_read}, {false, all_read}};
  for (const auto& c : cases) {
    const ScratchDirectory dir;
    if (c.replaces) {
      dir.write("out.nc", "old");
      std::filesystem::permissions(dir / "out.nc", group_read);
    }
    const mode_t mask = umask(022);
    OutputFile file(dir / "out.nc", OutputFile::Access::name);
    file.create_by_name([](const std::string& path) {
      const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      ASSERT_GE(descriptor, 0);
      close(descriptor);
    });
    EXPECT_EQ(umask(mask), 022) << c.replaces;
    EXPECT_EQ(permissions(file.path_to_write()), c.writing) << c.replaces;
    file.commit();
    EXPECT_EQ(permissions(dir / "out.nc"), c.writing) << c.replaces;
  }
}

}  // namespace
}  // namespace kerbonix::files

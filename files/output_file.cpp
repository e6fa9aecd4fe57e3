// The temporary name is ".NAME.XXXXXX" beside the file replaced, made by mkstemp. A target
// written directly but by a library's own name (which may seek, as NetCDF does) is written
// into the temporary directory first and copied onto the target when complete. A socket
// is written through a stream connected to it.
#include "files/output_file.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "files/descriptor_write.h"
#include "files/file_error.h"

namespace kerbonix::files {
namespace {

// Makes a temporary file named after the target in a directory; -1 with errno on failure.
int make_temporary(const std::filesystem::path& directory, const std::filesystem::path& target, std::string& path) {
  path = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  return mkstemp(path.data());
}

void write_bytes(int descriptor, std::string_view bytes, const std::filesystem::path& named) {
  if (const int error_number = write_all(descriptor, bytes)) fail_file(named, "cannot be written", error_number);
}

// A descriptor closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }
  // 0, or -1 with errno when the last writes fail.
  int close() { return ::close(std::exchange(descriptor_, -1)); }

 private:
  int descriptor_;
};

// A socket of the file system is connected to as a stream; -1 with errno on failure.
int connect_to_socket(const std::filesystem::path& named) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& path = named.native();
  if (path.size() >= sizeof address.sun_path) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) return -1;
  int result = -1;
  while ((result = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address)) != 0 &&
         errno == EINTR) {
  }
  if (result != 0) {
    const int error_number = errno;
    ::close(descriptor);
    errno = error_number;
    return -1;
  }
  return descriptor;
}

// One of the process's descriptors is written through a copy of it, with its offset and
// flags (a file that a shell opened for standard output with >> is added to); anything
// else is opened at the end of what is there.
int open_directly(const OutputTarget& target) {
  const std::filesystem::path& named = target.named;
  struct stat status {};
  int descriptor = -1;
  if (target.own_descriptor >= 0) {
    descriptor = fcntl(target.own_descriptor, F_DUPFD_CLOEXEC, 0);
  } else if (stat(named.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)) {
    descriptor = connect_to_socket(named);
  } else {
    while ((descriptor = open(named.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC)) < 0 && errno == EINTR) {
    }
  }
  if (descriptor < 0) fail_file(named, "cannot be opened", errno);
  return descriptor;
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& target, Access access) : target_(find_output_target(target)) {
  if (!replaces_by_rename() && access == Access::descriptor) {
    descriptor_ = open_directly(target_);
    return;
  }
  const std::filesystem::path directory = !replaces_by_rename()            ? std::filesystem::temp_directory_path()
                                          : target_.real.has_parent_path() ? target_.real.parent_path()
                                                                           : ".";
  int error_number = 0;
  {
    // An interrupt between the making of the file and its record would leave it behind.
    const SignalsHeldBack held_back;
    descriptor_ = make_temporary(directory, target_.real, temporary_);
    error_number = errno;
    if (descriptor_ >= 0) unfinished_.emplace(temporary_);
  }
  if (descriptor_ < 0) fail_file(target_.named, "cannot be created", error_number);
  if (access == Access::descriptor) {
    fchmod(descriptor_, target_.mode);
  } else {
    // The library creates the file itself, exclusively: a library that truncated the
    // empty file instead would make the file system write the whole file back when it is
    // closed (ext4 does, for a file truncated to nothing), on the thread that closes it.
    close();
    unlink(temporary_.c_str());
    created_by_library_ = true;
  }
}

OutputFile::~OutputFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (!done_ && !temporary_.empty()) unlink(temporary_.c_str());
}

void OutputFile::write(std::string_view bytes) { write_bytes(descriptor_, bytes, target_.named); }

void OutputFile::close() {
  if (descriptor_ < 0) return;
  const int result = ::close(descriptor_);
  descriptor_ = -1;
  if (result != 0) fail_file(target_.named, "cannot be written", errno);
}

void OutputFile::commit() {
  close();
  give_target_mode();
  if (replaces_by_rename()) {
    if (std::rename(temporary_.c_str(), target_.real.c_str()) != 0) {
      fail_file(target_.named, "cannot be replaced", errno);
    }
  } else if (!temporary_.empty()) {
    copy_onto_target();
    unlink(temporary_.c_str());
  }
  done_ = true;
  unfinished_.reset();
}

std::string OutputFile::hand_over() {
  close();
  give_target_mode();
  done_ = true;
  unfinished_.reset();
  return temporary_;
}

void OutputFile::create_by_name(const std::function<void(const std::string&)>& create) const {
  const mode_t denied = 077 & ~target_.mode;
  const mode_t previous = umask(denied);
  umask(previous | denied);
  struct Restore {
    mode_t mask;
    ~Restore() { umask(mask); }
  } const restore{previous};
  create(temporary_);
}

void OutputFile::give_target_mode() const {
  if (created_by_library_) chmod(temporary_.c_str(), target_.mode);
}

void OutputFile::copy_onto_target() const {
  const Descriptor source(open(temporary_.c_str(), O_RDONLY | O_CLOEXEC));
  if (source.get() < 0) fail_file(target_.named, "cannot be written", errno);
  Descriptor destination(open_directly(target_));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(source.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      fail_file(target_.named, "cannot be written", errno);
    }
    write_bytes(destination.get(), std::string_view(buffer, static_cast<std::size_t>(got)), target_.named);
  }
  if (destination.close() != 0) fail_file(target_.named, "cannot be written", errno);
}

void write_output_file(const std::filesystem::path& target, std::string_view bytes) {
  OutputFile file(target);
  file.write(bytes);
  file.commit();
}

}  // namespace kerbonix::files

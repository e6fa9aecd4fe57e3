/*
 * Keeps bytes in a memfd and names it through /proc/self/fd, so descriptor 5 is opened as
 * /proc/self/fd/5. A failed system call here prints its reason and aborts.
 */
#include "fuzz/memory_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace kerbonix::fuzz {

namespace {

[[noreturn]] void give_up(const char* what) {
  std::perror(what);
  std::abort();
}

}  // namespace

MemoryFile::MemoryFile() : fd_(::memfd_create("kerbonix-fuzz", 0)) {
  if (fd_ < 0) give_up("memfd_create");
  name_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() { ::close(fd_); }

void MemoryFile::assign(std::string_view bytes) {
  if (::ftruncate(fd_, 0) != 0) give_up("ftruncate");
  std::size_t done = 0;
  // pwrite may store fewer bytes than asked, so the loop resumes at the count done.
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n <= 0) give_up("pwrite");
    done += static_cast<std::size_t>(n);
  }
  if (::lseek(fd_, 0, SEEK_SET) != 0) give_up("lseek");
}

std::string MemoryFile::contents() const {
  std::string bytes;
  char chunk[65536];
  // pread takes its own position, so a snapshot leaves the descriptor's shared offset untouched.
  for (off_t at = 0;;) {
    ssize_t n = ::pread(fd_, chunk, sizeof chunk, at);
    if (n < 0) give_up("pread");
    if (n == 0) return bytes;
    bytes.append(chunk, static_cast<std::size_t>(n));
    at += n;
  }
}

}  // namespace kerbonix::fuzz

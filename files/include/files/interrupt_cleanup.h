// The files that a program is writing, removed when it is interrupted, so that an
// interrupted run leaves no temporary file behind.
#pragma once

#include <csignal>
#include <cstddef>
#include <string>

namespace kerbonix::files {

// For a program's main: from now on SIGINT, SIGTERM, SIGHUP and SIGPIPE (the reader of an
// output pipe gone) remove every unfinished file and end the program with status 128 +
// the signal's number, as a shell reports a program the signal ended. SIGXFSZ is ignored, so
// that a write beyond the file size limit fails and is reported as any other failure.
void remove_unfinished_files_on_signals();

// A file being written, removed by those signals while this lives; a program may have
// up to 16 at a time.
class UnfinishedFile {
 public:
  explicit UnfinishedFile(const std::string& path);
  ~UnfinishedFile();
  UnfinishedFile(const UnfinishedFile&) = delete;
  UnfinishedFile& operator=(const UnfinishedFile&) = delete;

 private:
  std::ptrdiff_t slot_ = -1;  // -1 when the path found no room
};

// Holds those signals back while it lives, in the thread that made it, so that steps
// which must all happen or be undone together are not cut apart; a signal that came
// meanwhile takes effect when it ends.
class SignalsHeldBack {
 public:
  SignalsHeldBack();
  ~SignalsHeldBack();
  SignalsHeldBack(const SignalsHeldBack&) = delete;
  SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace kerbonix::files

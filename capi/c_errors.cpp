/*
 * Keeps one error text per thread, which guarded clears before a call and fills through failed
 * when the call throws, and turns the library's error kinds into C statuses.
 */
#include <string>

#include "c_calls.h"

namespace kerbonix::capi {

namespace {

thread_local std::string last_error;

}  // namespace

int failed(int status, std::string message) {
  last_error = std::move(message);
  return status;
}

int status_of(library::ErrorKind kind) {
  switch (kind) {
    case library::ErrorKind::argument:
      return KERBONIX_BAD_ARGUMENT;
    case library::ErrorKind::missing_file:
      return KERBONIX_NO_SUCH_FILE;
    case library::ErrorKind::file:
      break;
  }
  return KERBONIX_FILE_ERROR;
}

void require(const void* pointer, const char* what) {
  if (pointer == nullptr) library::fail_argument(std::string(what) + " is a null pointer");
}

}  // namespace kerbonix::capi

// The pointer leads into the thread's own string, so a caller must copy the text before its next
// guarded call.
extern "C" const char* kerbonix_last_error(void) { return kerbonix::capi::last_error.c_str(); }

extern "C" const char* kerbonix_version(void) { return KERBONIX_VERSION; }

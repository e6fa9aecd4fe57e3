// The C API's calls made safe to return to C: every failure becomes a status and the
// calling thread's last error text; nothing is thrown past the boundary.
#pragma once

#include <new>
#include <string>

#include "kerbonix/kerbonix.h"
#include "library/library_error.h"
#include "library/orbit_sources.h"

struct kerbonix_source {
  kerbonix::library::Source source;
};

namespace kerbonix::capi {

// Sets the calling thread's last error; returns the status.
int failed(int status, std::string message);

int status_of(library::ErrorKind kind);

// Runs call(), which returns nothing or throws; clears the last error first.
template <class Call>
int guarded(Call&& call) noexcept {
  failed(KERBONIX_OK, {});
  try {
    call();
    return KERBONIX_OK;
  } catch (const library::LibraryError& error) {
    return failed(status_of(error.kind), error.message);
  } catch (const std::bad_alloc&) {
    return failed(KERBONIX_NO_MEMORY, "out of memory");
  } catch (const std::exception& error) {
    return failed(KERBONIX_INTERNAL_ERROR, error.what());
  } catch (...) {
    return failed(KERBONIX_INTERNAL_ERROR, "unexpected failure");
  }
}

// Fails with a bad argument when pointer is null.
void require(const void* pointer, const char* what);

}  // namespace kerbonix::capi

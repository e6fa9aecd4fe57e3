/*
 * Throws the IoFailure that carries a failed statement's source, message, kind and unit; system
 * error numbers first become message text, with related ones sharing a wording.
 */
#include "textio/io_failure.h"

#include <cerrno>
#include <cstring>

namespace kerbonix {

void fail_in_library(std::string_view message, Statement statement, int unit) {
  throw IoFailure{FailureSource::library, std::string(message), statement, unit};
}

// The caller passes errno as a value, so calls made while building the failure cannot change it.
void fail_in_system(int error_number, Statement statement, int unit) {
  throw IoFailure{FailureSource::operating_system, describe_system_error(error_number), statement, unit};
}

std::string describe_system_error(int error_number) {
  switch (error_number) {
    case ENOENT:
      return "The system cannot find the file specified.";
    case ENOTDIR:
      return "The system cannot find the path specified.";
    case EACCES:
    case EPERM:
    // Opening a directory for writing gives EISDIR and so reads as denied access.
    case EISDIR:
    case EROFS:
      return "Access Denied.";
    case ETXTBSY:
    case EBUSY:
      return "The process cannot access the file because it is being used by another process.";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return "The file name, directory name, or volume label is not syntactically correct.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "There is not enough space on the disk.";
    default:
      // The text is copied into the returned string, as a later strerror call may overwrite its
      // buffer.
      return std::strerror(error_number);
  }
}

}  // namespace kerbonix

/*
 * Locates the loaded binary through the dynamic linker and builds from its folder the places to
 * look for coefficients.
 */
#include "library/binary_location.h"

#include <dlfcn.h>

namespace kerbonix::library {

std::filesystem::path binary_directory() {
  Dl_info info{};
  // The function's own address makes dladdr name the object that holds this code, even when that
  // is a shared library.
  if (dladdr(reinterpret_cast<const void*>(&binary_directory), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  const std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
  return error ? std::filesystem::path() : file.parent_path();
}

std::vector<std::filesystem::path> coefficient_directories(std::string_view installed_relative,
                                                           std::string_view built_relative) {
  const std::filesystem::path here = binary_directory();
  return {(here / installed_relative).lexically_normal(), (here / built_relative).lexically_normal()};
}

}  // namespace kerbonix::library

// Where the files a binary of the library needs are: found from the folder of the shared
// object (or program) that holds this code, as installed or as built.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace kerbonix::library {

// The folder of the file that this code was loaded from; empty when it cannot be told.
std::filesystem::path binary_directory();

// The folders, from the binary's own, where the berger1978 coefficients are looked for:
// the installed place first, then the build tree's.
std::vector<std::filesystem::path> coefficient_directories(std::string_view installed_relative,
                                                           std::string_view built_relative);

}  // namespace kerbonix::library

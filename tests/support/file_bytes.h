// Whole files as bytes, read and written without any translation.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kerbonix::testing {

// All bytes of the file; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// Replaces the content of the file with the bytes.
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kerbonix::testing

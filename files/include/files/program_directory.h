// The folder of the running program, from which an install's other files are found.
#pragma once

#include <filesystem>

namespace kerbonix {

// The folder that holds the running program, as /proc/self/exe names it (links
// resolved); empty where the system does not tell it.
std::filesystem::path program_directory();

}  // namespace kerbonix

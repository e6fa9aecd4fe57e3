/*
 * Builds the text that answers --help or --version, or returns nothing so that the caller goes on
 * to the menu; it prints nothing itself. The output layout selects both the program's name and the
 * description of its output files. The help text also shows two paths, each looked up first
 * relative to the running program's folder and otherwise taken from the configured macros.
 */
#include "driver/command_line.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "files/program_directory.h"

namespace kerbonix {

namespace {

std::string_view program_name(OutputLayout layout) {
  return layout == OutputLayout::headed ? "Kerbonix" : "Kerbonix-bare";
}

std::string_view output_files(OutputLayout layout) {
  return layout == OutputLayout::headed ? "an output file with header lines and a date column"
                                        : "an output file that holds the computed values alone";
}

// Where the install that holds the running program has the file or folder, else where
// the configured install puts it (as for a program run from the build tree).
std::string installed_path(const char* from_program, const char* configured) {
  const std::filesystem::path here = program_directory();
  if (here.empty()) return configured;
  // Folds steps such as ".." by text alone, so /opt/k/bin with ../share becomes /opt/k/share in
  // the help.
  const std::filesystem::path path = (here / from_program).lexically_normal();
  // With an error code, exists returns false instead of throwing, so a path that cannot be
  // examined falls back to the configured one.
  std::error_code error;
  return std::filesystem::exists(path, error) ? path.string() : configured;
}

std::string help_text(OutputLayout layout) {
  const std::string name(program_name(layout));
  return "Usage: " + name +
         " [--help | --version]\n"
         "Computes the insolation at the top of the Earth's atmosphere over long spans of\n"
         "geological time, from the orbital tables of an astronomical solution, through a\n"
         "numbered console menu: each computation writes one line per date of the time grid\n"
         "into " +
         std::string(output_files(layout)) +
         ".\n"
         "Without arguments it starts the menu; other arguments are ignored.\n"
         "At start-up it reads Kerbonix.par from the current folder: the names of the four\n"
         "orbital tables, the time grid and the solar constant. The bundled solution's\n"
         "Kerbonix.par and tables are installed in " +
         installed_path(KERBONIX_DEFAULT_DATA_FROM_PROGRAM, KERBONIX_INSTALLED_DEFAULT_DATA) +
         ";\n"
         "copy them into a folder and start the program there.\n"
         "  --help     show this text\n"
         "  --version  show the program's version\n"
         "The README: " +
         installed_path(KERBONIX_README_FROM_PROGRAM, KERBONIX_INSTALLED_README) + "\n";
}

}  // namespace

std::optional<std::string> command_line_answer(OutputLayout layout, std::span<const std::string_view> arguments) {
  // Only a whole argument matches: "--help=menu" does not count as --help.
  const auto given = [&](std::string_view option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
  };
  if (given("--help")) return help_text(layout);
  // KERBONIX_VERSION must be a string literal, since it is joined to its neighbours at compile
  // time.
  if (given("--version")) return std::string(program_name(layout)) + " " KERBONIX_VERSION "\n";
  return std::nullopt;
}

}  // namespace kerbonix

// The header lines of headed output files: which run kind a first line opens
// and the description of the run that the header lines give.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "output_format/output_files.h"

namespace kerbonix::plot {

// The run kind whose header starts with this line (without its line end).
std::optional<RunKind> run_kind_of_first_line(std::string_view line);

// True for the column heading line that ends every header.
bool is_column_heading(std::string_view line);

// The description of a run from the number line of its header ("       65.
// 90."); nothing when the line is not such a record. The global annual mean
// has no number line: pass an empty line.
std::optional<std::string> describe_run(RunKind kind, std::string_view number_line);

}  // namespace kerbonix::plot

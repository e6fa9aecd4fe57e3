// The series solutions bundled with the programs: the name by which a command line
// chooses each (also the name of its folder of coefficients) and the span of dates
// that its authors vouch for.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kerbonix {

struct BundledSolution {
  std::string_view name;
  double first_kyr;  // the span, in thousands of years after 1950
  double last_kyr;
  std::string_view beyond_span;  // the warning for dates outside it, without "warning: "
  std::string_view reference;    // the publication of the series
};

std::span<const BundledSolution> bundled_solutions();

// The solution of that name, or nullptr.
const BundledSolution* bundled_solution(std::string_view name);

// Whether any of the dates (thousands of years after 1950) lies outside the solution's span.
bool any_beyond_span(const BundledSolution& solution, std::span<const double> dates_kyr);

// The names joined as a sentence lists them: "a, b or c" after the given ones.
std::string bundled_solution_names(std::string_view before = {});

// The folder of the coefficients of a bundled solution: the first that is a directory
// of where the install puts them from the running program and data/NAME beside it (the
// build tree). Throws std::runtime_error saying where it looked when none is.
std::filesystem::path bundled_coefficient_directory(std::string_view name);

// The first of the candidate folders that is a directory, or nothing.
std::optional<std::filesystem::path> first_directory(const std::vector<std::filesystem::path>& candidates);

// Why none of the candidate folders for the coefficients of NAME is one: "the NAME
// coefficients are not beside WHERE (looked in A and B)".
std::string coefficients_not_beside(std::string_view name, std::string_view where,
                                    const std::vector<std::filesystem::path>& candidates);

}  // namespace kerbonix

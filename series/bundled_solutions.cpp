// Berger (1978) holds for about a million years either side of 1950; Berger and Loutre
// (1991) for the last five million years, and as far ahead as the other.
#include "series/bundled_solutions.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "files/program_directory.h"

namespace kerbonix {
namespace {

// The functions below hand out pointers and views into this array, which lives as long as the
// program. The limits are written out again in the warning texts, so the two must change together.
// The order here is the order in which bundled_solution_names lists the names.
constexpr BundledSolution solutions[] = {
    {"berger1978", -1000.0, 1000.0,
     "dates beyond 1000 kyr from 1950 lie outside the span of the berger1978 series (about a million years either "
     "way)",
     "Berger, A. (1978). Long-term variations of daily insolation and Quaternary climatic changes. Journal of the "
     "Atmospheric Sciences, 35(12), 2362-2367."},
    {"berger1990", -5000.0, 1000.0,
     "dates before -5000 or after 1000 kyr lie outside the span of the berger1990 series (the last five million "
     "years and the next million)",
     "Berger, A. and Loutre, M. F. (1991). Insolation values for the climate of the last 10 million years. "
     "Quaternary Science Reviews, 10(4), 297-317."},
};

// Where the coefficients of a bundled solution are looked for: where the install puts
// them from the running program, then data/NAME beside it (the build tree).
std::vector<std::filesystem::path> bundled_coefficient_directories(std::string_view name) {
  const std::filesystem::path here = program_directory();
  // The installed folder comes first and so wins when both exist. Normalising works on the text
  // alone, so it needs no existing folder, and it folds any ".." out of the path that an error
  // message would show.
  return {(here / KERBONIX_INSTALLED_SOLUTIONS / name).lexically_normal(), here / "data" / name};
}

}  // namespace

std::span<const BundledSolution> bundled_solutions() { return solutions; }

const BundledSolution* bundled_solution(std::string_view name) {
  for (const BundledSolution& solution : solutions) {
    // The match is exact, case included. The pointer refers to the static table, so the caller
    // must not free it.
    if (solution.name == name) return &solution;
  }
  return nullptr;
}

bool any_beyond_span(const BundledSolution& solution, std::span<const double> dates_kyr) {
  // Both limits belong to the span: for berger1978 a date of 1000 is inside and 1000.5 is beyond.
  // An empty list gives false, and so does a NaN date, which fails both comparisons.
  return std::any_of(dates_kyr.begin(), dates_kyr.end(),
                     [&](double d) { return d < solution.first_kyr || d > solution.last_kyr; });
}

std::string bundled_solution_names(std::string_view before) {
  std::string names(before);
  for (std::size_t i = 0; i < std::size(solutions); ++i) {
    // The last name is joined with " or ", the earlier ones with a comma. Given "x", the result is
    // "x, berger1978 or berger1990"; given nothing, no separator precedes the first name.
    if (!names.empty()) names += i + 1 == std::size(solutions) ? " or " : ", ";
    names += solutions[i].name;
  }
  return names;
}

std::filesystem::path bundled_coefficient_directory(std::string_view name) {
  const auto candidates = bundled_coefficient_directories(name);
  // The list that is searched is also the one passed to the message, so the error names exactly
  // the folders tried.
  if (const auto found = first_directory(candidates)) return *found;
  throw std::runtime_error(coefficients_not_beside(name, "the program", candidates) + "; use --coefficients DIR");
}

std::optional<std::filesystem::path> first_directory(const std::vector<std::filesystem::path>& candidates) {
  for (const std::filesystem::path& directory : candidates) {
    // With an error code, is_directory reports a folder it cannot examine as false instead of
    // throwing, so the search goes on to the next candidate.
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) return directory;
  }
  return std::nullopt;
}

std::string coefficients_not_beside(std::string_view name, std::string_view where,
                                    const std::vector<std::filesystem::path>& candidates) {
  std::string looked;
  for (const auto& directory : candidates) looked += (looked.empty() ? "" : " and ") + directory.string();
  return "the " + std::string(name) + " coefficients are not beside " + std::string(where) + " (looked in " + looked +
         ")";
}

}  // namespace kerbonix

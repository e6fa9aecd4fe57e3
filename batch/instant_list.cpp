/*
 * Reads a comma-separated list of UTC instants, single ones and repeating intervals, into one
 * vector in the order given, without sorting it or removing duplicates. parse_instant_list splits
 * the text and hands the parts that begin with R to repeated_instants. The first part that cannot
 * be read ends the parse with a ListFault that quotes it.
 */
#include "batch/instant_list.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "astro/utc_instant.h"
#include "batch/batch_error.h"
#include "batch/date_file.h"
#include "decimal/decimal_text.h"

namespace kerbonix::batch {

namespace {

// The instants of a repeating interval Rn/START/DURATION: n instants from START, DURATION
// apart; nothing for another text.
std::optional<std::vector<double>> repeated_instants(std::string_view text) {
  const std::vector<std::string_view> parts = split_at(text, '/');
  if (parts.size() != 3 || !parts[0].starts_with('R')) return std::nullopt;
  const std::optional<double> count = read_decimal(parts[0].substr(1));
  const std::optional<double> start = read_instant(parts[1]);
  const std::optional<double> step = read_utc_duration(parts[2]);
  if (!count || !start || !step) return std::nullopt;
  // Written as a negation so that a NaN count is refused too. A count of at least 1 also makes
  // back() below valid.
  if (!(*count >= 1 && *count <= static_cast<double>(max_axis_values) && *count == std::floor(*count))) {
    return std::nullopt;
  }
  std::vector<double> instants;
  // Each instant is computed from the start, so rounding errors do not add up: R24 with PT1H ends
  // at the start plus 23 steps.
  for (double k = 0; k < *count; ++k) instants.push_back(*start + k * *step);
  if (std::isnan(utc_instant_after_2000(instants.back()).second)) return std::nullopt;  // beyond the year 9999
  return instants;
}

}  // namespace

ValueList parse_instant_list(std::string_view text) {
  std::vector<double> instants;
  for (std::string_view part : split_at(text, ',')) {
    if (part.starts_with('R')) {
      const std::optional<std::vector<double>> repeated = repeated_instants(part);
      if (!repeated) {
        return ListFault{in_quotes(part) + " is not a repeating interval Rn/START/DURATION (R24/" +
                         "2025-06-21T00:00Z/PT1H)"};
      }
      instants.insert(instants.end(), repeated->begin(), repeated->end());
      continue;
    }
    const std::optional<double> seconds = read_instant(part);
    if (!seconds) return ListFault{in_quotes(part) + " is not an instant of UTC YYYY-MM-DDThh:mm:ssZ"};
    instants.push_back(*seconds);
  }
  // Each interval is bounded by itself, so the sum needs its own check: two of 60,000,000 instants
  // pass singly and fail here.
  if (instants.size() > max_axis_values) return ListFault{"more than 100000000 instants"};
  return instants;
}

}  // namespace kerbonix::batch

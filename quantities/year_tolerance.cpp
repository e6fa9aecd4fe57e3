/*
 * Checks a relative tolerance against inclusive limits and returns an empty string when it lies
 * within them, otherwise the message.
 */
#include "quantities/year_tolerance.h"

#include "astro/year_integrals.h"

namespace kerbonix {

std::string year_tolerance_fault(double relative, std::string_view text) {
  // NaN fails both comparisons and so gets the message.
  if (relative >= finest_year_tolerance && relative <= coarsest_year_tolerance) return "";
  return "--tolerance " + std::string(text) + ": the relative tolerance lies between 1e-14 and 1e-3";
}

}  // namespace kerbonix

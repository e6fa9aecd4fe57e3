// Reading the orbital series of Berger and Loutre (1991) from the text layout in which
// its authors distribute them (BER90.IN): the constants of the first line, then the
// eccentricity, inclination, obliquity and precession terms. The numbers are kept as
// the file writes them, so that the conversion copies their digits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kerbonix::coefficients {

// One term as written: its number, amplitude, rate (arcsec/yr) and phase (degrees).
// The period column of the obliquity and precession terms is checked and dropped.
struct TermText {
  std::string index;
  std::string amplitude;
  std::string rate;
  std::string phase;
};

struct Ber90Series {
  std::string obliquity_constant;     // ε*, degrees
  std::string first_precession_rate;  // the first of the two rates of line 1, arcsec/yr
  std::string precession_rate;        // the second, ψ̄, the rate of the precession series
  std::string precession_constant;    // ζ, degrees
  std::vector<TermText> eccentricity;
  std::size_t inclination_terms = 0;  // read and checked, not kept
  std::vector<TermText> obliquity;
  std::vector<TermText> precession;
};

// Parses the whole text. A row broken across two lines inside its phase ("96.6" and
// "74 17070.") is joined again. Throws std::runtime_error "SOURCE, line N: ..." at the
// first fault, and when the row counts of the closing line disagree with the rows read.
Ber90Series read_ber90(std::string_view text, std::string_view source);

}  // namespace kerbonix::coefficients

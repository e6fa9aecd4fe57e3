/*
 * Builds the input files of a session and the console text expected from it. write_tables samples
 * an orbit function at whole thousands of years, and write_parameter_file names the resulting four
 * files, so both belong in the same directory and their file names must agree. Values are written
 * through number, while the console texts are joined from lines passed through record.
 */
#include "tests/e2e/fixtures.h"

#include <charconv>
#include <cmath>

#include "tests/e2e/session.h"

namespace kerbonix::e2e {

namespace {

// to_chars without a precision gives the shortest text that reads back as the same double,
// whatever the locale, so -0.003 is written as "-0.003". That form fits well within 64 characters.
std::string number(double x) {
  char text[64];
  auto end = std::to_chars(text, text + sizeof text, x).ptr;
  return std::string(text, end);
}

}  // namespace

TableOrbit varying_orbit(double date_kyr) {
  // The eccentricity stays between 0.01 and 0.05, so it never reaches zero, where the perihelion
  // direction would be undefined. Angles are in radians; at date 0 the eccentricity is 0.03 and
  // varpi 1.3.
  const double e = 0.03 + 0.02 * std::sin(date_kyr / 95.0);
  const double varpi = 1.3 + date_kyr / 300.0;
  return {e * std::cos(varpi), e * std::sin(varpi), 0.4091 + 0.02 * std::sin(date_kyr / 41.0),
          0.2443 * date_kyr + 0.06};
}

void write_tables(const std::filesystem::path& directory, int span_kyr,
                  const std::function<TableOrbit(double)>& orbit) {
  for (int sign : {-1, 1}) {
    std::string elements;
    std::string precession;
    for (int k = 0; k <= span_kyr; ++k) {
      // Both factors are int, so the negative half starts at "0" rather than "-0". A span of 3
      // gives four lines: 0, -1, -2, -3.
      const double date = sign * k;
      const TableOrbit o = orbit(date);
      // Eccentricity and perihelion angle are derived from the two components, which keeps the
      // five columns consistent: 0.03 and 0.04 give 0.05.
      const double e = std::sqrt(o.ecc_cos_peri * o.ecc_cos_peri + o.ecc_sin_peri * o.ecc_sin_peri);
      elements += number(date) + " " + number(o.ecc_cos_peri) + " " + number(o.ecc_sin_peri) + " " + number(e) + " " +
                  number(std::atan2(o.ecc_sin_peri, o.ecc_cos_peri)) + "\n";
      precession += number(date) + " " + number(o.obliquity) + " " + number(o.precession) + "\n";
    }
    const std::string half = sign < 0 ? "neg" : "pos";
    write_file(directory / ("elements-" + half + ".dat"), elements);
    write_file(directory / ("precession-" + half + ".dat"), precession);
  }
}

void write_parameter_file(const std::filesystem::path& directory, double datedebut, double datefin, double pas,
                          double so) {
  // The text is a Fortran namelist group, opened by &NAMSTD and closed by the slash. The table
  // names carry no directory.
  write_file(directory / "Kerbonix.par",
             "&NAMSTD\n"
             " nomascneg = 'elements-neg.dat', nomprecneg = 'precession-neg.dat'\n"
             " nomascpos = 'elements-pos.dat', nomprecpos = 'precession-pos.dat'\n"
             " datedebut = " +
                 number(datedebut) + ", datefin = " + number(datefin) + ", pas = " + number(pas) +
                 "\n so = " + number(so) + "\n/\n");
}

std::string headed_program() { return KERBONIX_HEADED_PROGRAM; }
std::string bare_program() { return KERBONIX_BARE_PROGRAM; }

std::string banner_text() {
  return record(" ***************************************************") +
         record(" *                  Kerbonix                       *") +
         record(" *                                                 *") +
         record(" *   computation of various insolation quantities  *") +
         record(" *                                                 *") +
         record(" *  insolation at the top of the atmosphere, W/m2  *") +
         record(" ***************************************************");
}

std::string menu_text() {
  // Spacing inside the literals, trailing blanks included, is part of the expected text, and the
  // prompt must remain the last record.
  return record(" ") + record("     1 : mean daily    insolation/true longitude ") +
         record("     2 : mean daily    insolation/mean longitude ") + record("     3 : mean monthly  insolation ") +
         record("     4 : mean annual   insolation ") + record("     5 : HELP") + record("     6 : QUIT") +
         record(" ") + record("  your choice ? ");
}

}  // namespace kerbonix::e2e

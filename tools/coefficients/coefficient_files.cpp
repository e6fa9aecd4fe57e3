// The rows are written as "number,amplitude,rate,phase" with the file's own digits;
// lines end in LF.
#include "coefficients/coefficient_files.h"

namespace kerbonix::coefficients {
namespace {

// Builds the contents of the coefficient files in memory. One loop over the series_files table
// makes the three term files through series_text, and constants_text makes constants.csv last.
// Both start with the citation, which opens the comment line with "# " and has no line end, so
// that the caller's comment continues on the same line. The numbers stay strings throughout, so
// nothing here can round them or change their digits.
constexpr std::string_view citation =
    "# Berger A. and Loutre M. F. (1991) Insolation values for the climate of the last 10 million years. Quaternary "
    "Science Reviews 10 297-317. ";

std::string series_text(std::string_view comment, std::string_view header, const std::vector<TermText>& terms) {
  std::string text = std::string(citation) + std::string(comment) + "\n" + std::string(header) + "\n";
  for (const TermText& term : terms) {
    // Fields are joined without quoting, so a term's texts must hold no comma: {"1", "0.5", "2",
    // "30"} becomes the row "1,0.5,2,30".
    text += term.index + "," + term.amplitude + "," + term.rate + "," + term.phase + "\n";
  }
  return text;
}

// The description is an unquoted last field, so its wording uses semicolons and colons; a comma
// there would give the row a fifth column.
std::string constants_text(const Ber90Series& series) {
  std::string text = std::string(citation) +
                     "Constant terms of the series; t in years after 1950 AD (negative in the past).\n"
                     "name,value,unit,description\n";
  text += "obliquity_constant," + series.obliquity_constant + ",deg,eps_star: constant term of the obliquity series\n";
  text += "precession_rate," + series.precession_rate +
          ",arcsec/yr,psi_bar: linear rate of the general precession in longitude; the second rate of the first "
          "line of BER90.IN and the one the series use\n";
  text += "precession_constant," + series.precession_constant +
          ",deg,zeta: constant term of the general precession in longitude\n";
  text += "first_precession_rate," + series.first_precession_rate +
          ",arcsec/yr,the first rate of the first line of BER90.IN; recorded and not used\n";
  return text;
}

// One series file: its name, the formula of its comment (after the term count) and its header.
struct SeriesFile {
  std::string_view name;
  std::string_view series;
  std::string_view formula;
  std::string_view header;
  // Pointer to the member of Ber90Series that holds this file's terms. It names the vector without
  // needing a series, which lets the table be constexpr.
  std::vector<TermText> Ber90Series::*terms;
};

// The order here is the order of the returned files. The inclination terms have no row, because
// Ber90Series keeps only their count.
constexpr SeriesFile series_files[] = {
    {"obliquity.csv", "Obliquity series",
     "eps(t) = eps_star + sum_i A_i cos(f_i t + delta_i); A_i in arcsec; f_i in arcsec per year; delta_i in degrees; "
     "t in years after 1950 AD (negative in the past).",
     "i,amplitude_arcsec,rate_arcsec_per_yr,phase_deg", &Ber90Series::obliquity},
    {"eccentricity.csv", "Eccentricity vector series",
     "e cos(PI) = sum_j M_j cos(g_j t + beta_j) and e sin(PI) = sum_j M_j sin(g_j t + beta_j); M_j dimensionless; "
     "g_j in arcsec per year; beta_j in degrees; PI = longitude of perihelion from the fixed 1950 equinox; t in years "
     "after 1950 AD.",
     "j,amplitude,rate_arcsec_per_yr,phase_deg", &Ber90Series::eccentricity},
    {"precession.csv", "General precession in longitude",
     "psi(t) = psi_bar t + zeta + sum_k F_k sin(f_k t + delta_k); F_k in arcsec; f_k in arcsec per year; delta_k in "
     "degrees; t in years after 1950 AD.",
     "k,amplitude_arcsec,rate_arcsec_per_yr,phase_deg", &Ber90Series::precession},
};

}  // namespace

std::vector<tables::TableFile> ber90_coefficient_files(const Ber90Series& series) {
  std::vector<tables::TableFile> files;
  for (const SeriesFile& file : series_files) {
    const std::vector<TermText>& terms = series.*file.terms;
    // The count comes from the vector itself, so it agrees with the rows below it: two obliquity
    // terms give "Obliquity series (2 terms): eps(t) = ...".
    const std::string comment =
        std::string(file.series) + " (" + std::to_string(terms.size()) + " terms): " + std::string(file.formula);
    files.push_back({file.name, series_text(comment, file.header, terms)});
  }
  files.push_back({"constants.csv", constants_text(series)});
  return files;
}

}  // namespace kerbonix::coefficients

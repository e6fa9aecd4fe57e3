// The project's coefficient layout of a series solution: obliquity.csv,
// eccentricity.csv, precession.csv and constants.csv, each with one comment line,
// one header line and one row per term or constant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "coefficients/ber90_layout.h"
#include "tables/table_text.h"

namespace kerbonix::coefficients {

// The four files of the Berger and Loutre (1991) series, the numbers copied as written.
std::vector<tables::TableFile> ber90_coefficient_files(const Ber90Series& series);

}  // namespace kerbonix::coefficients

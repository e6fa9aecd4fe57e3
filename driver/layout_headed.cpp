// The headed layout of Kerbonix: header lines by kind and the date column.
#include "driver/output_layout.h"

#include "textio/fixed_output.h"
#include "textio/list_output.h"

namespace kerbonix {

namespace {
// Texts in the single-byte character set: \xB0 is the degree sign.
constexpr const char* column_titles = "Year(x10^3)       Insolation(W/m^2)";

// The place of the run: its title, then the latitude and the longitude or month as typed.
void write_place(int unit, const char* title, double latitude_deg, double second) {
  write_list(unit, {title});
  write_fixed(unit, {F(10, 0), X(5), F(15, 0)}, {latitude_deg, second});
}
}  // namespace

void write_headers(int unit, const RunRequest& request) {
  switch (request.kind) {
    case 1:
      write_place(unit, "Latitude(\xB0)       True Longitude in \xB0", request.latitude_deg, request.true_longitude_deg);
      break;
    case 2:
      write_place(unit, "Latitude(\xB0)       Mean Longitude(\xB0)", request.latitude_deg, request.mean_longitude_deg);
      break;
    case 3:
      write_place(unit, "Latitude(\xB0)       Month", request.latitude_deg, static_cast<double>(request.month));
      break;
    default:
      break;
  }
  write_list(unit, {column_titles});
}

void write_result_line(int unit, double t, double value) {
  write_fixed(unit, {X(1), F(10, 0), F(20, 2)}, {t * 0.001, value});
}

}  // namespace kerbonix

// The options, their help and the examples of --help. Checks that need more than one
// option at a time are the run set-up's.
#include "batch/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "batch/batch_error.h"

namespace kerbonix::batch {

namespace {

constexpr const char* description =
    "Kerbonix-batch: insolation at the top of the atmosphere over grids of dates, latitudes and\n"
    "longitudes or months, from a script, into CSV or NetCDF.\n\n"
    "QUANTITY is one of\n"
    "  daily-true     daily mean insolation at true longitudes (--latitude, --longitude)\n"
    "  daily-mean     daily mean insolation at mean longitudes (--latitude, --longitude)\n"
    "  monthly        monthly mean insolation of a month of 30 degrees (--latitude, --month)\n"
    "  annual-global  global annual mean insolation\n"
    "  orbit          eccentricity, obliquity, longitude of perihelion from the moving equinox,\n"
    "                 climatic precession and general precession\n"
    "  annual         annual mean insolation at a latitude (--latitude)\n"
    "  integrated     energy (GJ/m2) and mean insolation between two true longitudes\n"
    "                 (--latitude, --from, --to)\n"
    "  caloric-summer energy (GJ/m2) of the caloric summer half-year (--latitude)\n"
    "  caloric-winter energy (GJ/m2) of the caloric winter half-year (--latitude)\n"
    "  threshold      energy (GJ/m2) and duration (days) of the days at or above a daily\n"
    "                 insolation (--latitude, --level)\n"
    "  day-length     hours between sunrise and sunset (--latitude, --longitude)\n\n"
    "A LIST is comma-separated numbers and inclusive ranges START:STOP:STEP, each range point the\n"
    "number nearest to the exact decimal START + k*STEP. Degrees and months are used as typed.\n"
    "Dates are in thousands of years (kyr) after 1950, negative in the past; a date the tables\n"
    "do not hold gives NaN. @FILE reads one date per line. The parameter file is read for its\n"
    "tables, for the default dates, or when --par names it; its table names are relative to it.\n";

constexpr const char* examples =
    "Examples:\n"
    "  Kerbonix-batch daily-true --latitude 65 --longitude 90 --dates -1000:0:1 -o june-65N.csv\n"
    "  Kerbonix-batch daily-mean --latitude -90:90:10 --longitude 0:330:30 --dates 0\n"
    "  Kerbonix-batch monthly --latitude -90:90:5 --month 1:12:1 --dates -21,-6,0 --format netcdf -o months.nc\n"
    "  Kerbonix-batch annual-global --solution berger1978 --dates -2000:2000:10\n"
    "  Kerbonix-batch orbit --dates 0,-6,-21,-127\n"
    "  Kerbonix-batch orbit --solution berger1990 --dates -5000:0:1 -o orbit-5Ma.csv\n"
    "  Kerbonix-batch daily-true --orbit 0.018682,24.105,0.87 --latitude -90:90:1 --longitude 0:359:1\n"
    "  Kerbonix-batch annual --solution berger1978 --latitude -90:90:1 --dates 0\n"
    "  Kerbonix-batch integrated --latitude 65 --from 0 --to 180 --dates -1000:0:1\n"
    "  Kerbonix-batch caloric-summer --latitude 65 --dates -1000:0:1\n"
    "  Kerbonix-batch threshold --latitude 65 --level 300 --dates -1000:0:1\n"
    "  Kerbonix-batch day-length --latitude 0:90:10 --longitude 0:359:1 --dates 0\n\n"
    "Exit status: 0 done, 1 bad data or a file that cannot be read or written, 2 bad command line.";

}  // namespace

std::variant<CommandLine, InformationRequest> parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  CLI::App app(description, "Kerbonix-batch");
  app.footer(examples);
  app.get_formatter()->column_width(30);
  app.set_version_flag("--version", std::string("Kerbonix-batch ") + KERBONIX_VERSION, "Show the version and exit");
  app.add_option("QUANTITY", line.quantity, "What to compute (see above)")->required()->type_name("");
  app.add_option("--latitude", line.latitude, "Latitudes, degrees north")->type_name("LIST");
  app.add_option("--longitude", line.longitude, "True or mean longitudes from the vernal equinox, degrees")
      ->type_name("LIST");
  app.add_option("--month", line.month, "Months; month 4 begins at the vernal equinox")->type_name("LIST");
  app.add_option("--from", line.from, "integrated: true longitude where the interval begins, degrees")->type_name("L1");
  app.add_option("--to", line.to, "integrated: true longitude where it ends, degrees (may pass 360)")->type_name("L2");
  app.add_option("--level", line.level, "threshold: daily mean insolation of the threshold, W/m2")->type_name("W");
  app.add_option("--dates", line.dates, "Dates, kyr (default: the time grid of the parameter file)")
      ->type_name("LIST|@FILE");
  app.add_option("--par", line.par, "Parameter file (default: Kerbonix.par of the current directory)")
      ->type_name("FILE");
  app.add_option("--solution", line.solution, "Orbits from the parameter file's tables (default) or a series")
      ->type_name("tables|berger1978|berger1990");
  app.add_option("--coefficients", line.coefficients, "Coefficients of the series (default: installed with it)")
      ->type_name("DIR");
  app.add_option("--orbit", line.orbit,
                 "One orbit, no dates: eccentricity, obliquity, perihelion from the "
                 "moving equinox (degrees)")
      ->type_name("E,OBL,VARPI");
  app.add_option("--solar-constant", line.solar_constant, "W/m2 (default: the parameter file's so, else 1365)")
      ->type_name("W");
  app.add_flag("--interpolate", line.interpolate, "Dates between table lines: interpolated, not NaN");
  app.add_option("--format", line.format, "Output format (default: csv)")
      ->check(CLI::IsMember({"csv", "netcdf"}).description(""))
      ->type_name("csv|netcdf");
  app.add_option("-o,--output", line.output, "Output file (CSV default: standard output)")->type_name("FILE");
  app.add_option("--threads", line.threads, "Threads that compute (default: every core)")
      ->check(CLI::Range(1u, 1024u).description(""))
      ->type_name("N");

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return InformationRequest{app.help()};
  } catch (const CLI::CallForAllHelp&) {
    return InformationRequest{app.help()};
  } catch (const CLI::CallForVersion& version) {
    return InformationRequest{std::string(version.what()) + "\n"};
  } catch (const CLI::ParseError& error) {
    std::string message = error.what();
    std::replace(message.begin(), message.end(), '\n', ' ');
    fail_usage(message + "; see Kerbonix-batch --help");
  }
  return line;
}

}  // namespace kerbonix::batch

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
    "                 climatic precession and general precession\n\n"
    "A LIST is comma-separated numbers and inclusive ranges START:STOP:STEP, each range point the\n"
    "number nearest to the exact decimal START + k*STEP. Degrees and months are used as typed.\n"
    "Dates are in thousands of years after 1950, negative in the past.";

constexpr const char* examples =
    "Examples:\n"
    "  Kerbonix-batch daily-true --latitude 65 --longitude 90 --dates -1000:0:1 -o june-65N.csv\n"
    "  Kerbonix-batch daily-mean --latitude -90:90:10 --longitude 0:330:30 --dates 0\n"
    "  Kerbonix-batch monthly --latitude -90:90:5 --month 1:12:1 --dates -21,-6,0 --format netcdf -o months.nc\n"
    "  Kerbonix-batch annual-global --solution berger1978 --dates -2000:2000:10\n"
    "  Kerbonix-batch orbit --dates 0,-6,-21,-127\n"
    "  Kerbonix-batch daily-true --orbit 0.018682,24.105,0.87 --latitude -90:90:1 --longitude 0:359:1\n\n"
    "Exit status: 0 done, 1 bad data or a file that cannot be read or written, 2 bad command line.";

}  // namespace

std::variant<CommandLine, InformationRequest> parse_command_line(const std::vector<std::string>& arguments) {
  CommandLine line;
  CLI::App app(description, "Kerbonix-batch");
  app.footer(examples);
  app.get_formatter()->column_width(30);
  app.set_version_flag("--version", std::string("Kerbonix-batch ") + KERBONIX_VERSION, "Show the version and exit");
  app.add_option("QUANTITY", line.quantity, "What to compute (see above)")->required();
  app.add_option("--latitude", line.latitude, "Latitudes, degrees north (LIST)");
  app.add_option("--longitude", line.longitude, "True or mean longitudes from the vernal equinox, degrees (LIST)");
  app.add_option("--month", line.month, "Months 1 to 12, month 4 beginning at the vernal equinox (LIST)");
  app.add_option("--dates", line.dates,
                 "Dates, thousands of years (LIST, or @FILE with one date per line); default: the time grid of "
                 "the parameter file");
  app.add_option("--par", line.par, "Parameter file (default: Kerbonix.par of the current directory)");
  app.add_option("--solution", line.solution,
                 "Where the orbits come from: tables (the parameter file's, the default) or berger1978 (the "
                 "series, in double precision)");
  app.add_option("--coefficients", line.coefficients,
                 "Directory of the berger1978 coefficients (default: the one installed with the program)");
  app.add_option("--orbit", line.orbit,
                 "One orbit E,OBLIQUITY,VARPI instead of dates: eccentricity, obliquity and longitude of "
                 "perihelion from the moving equinox, degrees");
  app.add_option("--solar-constant", line.solar_constant,
                 "Solar constant, W/m2 (default: so of the parameter file, or 1365 when none is read)");
  app.add_flag("--interpolate", line.interpolate,
               "Dates between two table lines get the four table values interpolated linearly (default: NaN)");
  app.add_option("--format", line.format, "csv (default) or netcdf")->check(CLI::IsMember({"csv", "netcdf"}));
  app.add_option("-o,--output", line.output, "Output file (CSV default: standard output; NetCDF needs it)");
  app.add_option("--threads", line.threads, "Worker threads (default: every core)")->check(CLI::Range(1u, 1024u));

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

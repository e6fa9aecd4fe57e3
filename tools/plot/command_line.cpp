// The options are parsed by CLI11, each taken at most once but --at; input files and
// options may come in any order, and "--" ends the options so that a file name may
// begin with "-".
#include "plot/command_line.h"

#include <optional>

#include "astro/utc_instant.h"
#include "cli/checked_command_line.h"
#include "cli/parse_arguments.h"
#include "decimal/decimal_text.h"

namespace kerbonix::plot {
namespace {

// Turns the plot program's arguments into PlotOptions, a request for information or a usage error.
// given_options lets CLI11 collect the raw texts, and checked_options converts the slices, refuses
// empty names and settles the chart's path. parse_command_line passes both to
// cli::checked_command_line. Whether the files exist, or hold the named column or axis value, is
// not examined at this stage.
constexpr std::string_view program = "Kerbonix-plot";

constexpr const char* description =
    "Kerbonix-plot: draws the insolation series of one or more output files of Kerbonix or\n"
    "Kerbonix-bare as an SVG line chart, one colour per file; or outputs of Kerbonix-batch:\n"
    "a heat map for a grid of two axes, a line chart for the series of one or more grids.\n"
    "  Kerbonix-plot FILE... [-o CHART.svg] [--title TEXT]\n"
    "  Kerbonix-plot GRID.csv|GRID.nc... [--column NAME] [--at AXIS=VALUE]... [-o CHART.svg]\n"
    "                [--title TEXT]\n";

// "date=-21" as an axis and a value, or the usage error it makes.
std::variant<AxisChoice, UsageError> axis_choice(const std::string& text) {
  // Splits at the first "=", so "date=-21" gives the axis "date" and the value "-21"; any later
  // "=" falls into the value and is left to the number or instant reader.
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return UsageError{"--at needs AXIS=VALUE, such as --at date=-21"};
  const std::string axis = text.substr(0, equals);
  const std::optional<GridAxis> kind = grid_axis_named(axis);
  if (!kind) {
    return UsageError{"--at " + text + ": no axis " + axis + " (the axes: " + short_names() + ")"};
  }
  const std::string_view given = std::string_view(text).substr(equals + 1);
  // An axis of instants is held as seconds since 2000, the scale on which the CSV reader stores
  // such an axis, so a choice can be compared with the grid's values.
  if (grid_axis(*kind).utc_instants) {
    const std::optional<UtcInstant> instant = read_utc_instant(given);
    if (!instant)
      return UsageError{"--at " + text + ": " + std::string(given) + " is not an instant YYYY-MM-DDThh:mm:ssZ"};
    return AxisChoice{*kind, seconds_since_2000(*instant)};
  }
  const std::optional<double> value = read_decimal(given);
  if (!value) return UsageError{"--at " + text + ": " + std::string(given) + " is not a number"};
  return AxisChoice{*kind, *value};
}

// The texts as typed, before any check. The optional members keep an option that was left out
// apart from one given as "", which matters for -o.
struct GivenOptions {
  std::vector<std::string> files;
  std::optional<std::string> output;
  std::vector<std::string> slices;
  std::optional<std::string> title;
  std::optional<std::string> column;
};

std::variant<GivenOptions, InformationRequest, UsageError> given_options(const std::vector<std::string>& arguments) {
  // CLI11 writes into these members through references while parsing, so given must be declared
  // before the app and outlive the parse.
  GivenOptions given;
  CLI::App app(description, std::string(program));
  app.get_formatter()->column_width(24);
  app.footer("The axes of a grid: " + short_names() +
             ".\nA grid of more than two axes that vary needs --at for all but two of them, such as --at date=-21.\n"
             "A value column is named as in either kind of grid file, such as --column duration_days or\n"
             "--column duration; without it the first is drawn.\n"
             "Exit status: 0 done, 1 a file that cannot be read or written, 2 a command line that cannot run.");
  app.set_version_flag("--version", version_text(), "Show the version and exit");
  app.add_option("FILE", given.files, "Output files of the menu programs, or grids of Kerbonix-batch")->type_name("");
  app.add_option("-o,--output", given.output, "Write the chart there (default: FILE with the extension .svg)")
      ->type_name("CHART.svg");
  // The vector is what lets --at be repeated; each use adds one text, and checked_options reads
  // them in order.
  app.add_option("--at", given.slices, "Keep one value of an axis of the grid, once per axis")->type_name("AXIS=VALUE");
  app.add_option("--column", given.column, "Draw that value column of the grid instead of the first")
      ->type_name("NAME");
  app.add_option("--title", given.title, "The chart's title instead of the one made from the file")->type_name("TEXT");
  const cli::ParseOutcome outcome = cli::parse_arguments(app, arguments);
  // Help, version and errors return before given is looked at, as its members need not be complete
  // then.
  if (const auto* information = std::get_if<InformationRequest>(&outcome)) return *information;
  if (const auto* error = std::get_if<UsageError>(&outcome)) return *error;
  return given;
}

// Stops at the first fault, and the order decides which one is reported: a bad --at comes before
// an empty -o, and that before a missing or empty file name.
ParsedCommandLine checked_options(const GivenOptions& given) {
  PlotOptions options;
  for (const std::string& text : given.slices) {
    auto choice = axis_choice(text);
    if (auto* error = std::get_if<UsageError>(&choice)) return *error;
    // Two choices for the same axis both pass here; the list keeps them in the order typed.
    options.slice.push_back(std::get<AxisChoice>(choice));
  }
  options.title = given.title;
  options.column = given.column;
  // Only an -o that was given as "" is refused; without -o the default path below applies.
  if (given.output && given.output->empty()) return UsageError{"-o needs the path of the chart"};
  if (given.files.empty()) return UsageError{"no file to plot"};
  for (const std::string& input : given.files) {
    if (input.empty()) return UsageError{"an empty file name"};
    options.input_files.emplace_back(input);
  }
  // front() is valid because an empty list has returned above. With several inputs the default
  // name comes from the first.
  options.output_file = given.output ? std::filesystem::path(*given.output) : default_chart_path(given.files.front());
  return options;
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& arguments) {
  return cli::checked_command_line<ParsedCommandLine>(given_options(arguments), checked_options, program);
}

// Only the last extension is replaced and the directory is kept: "out/run.2.csv" gives
// "out/run.2.svg", and "run" gives "run.svg". The default chart thus lands beside its input.
std::filesystem::path default_chart_path(const std::filesystem::path& input_file) {
  std::filesystem::path chart = input_file;
  return chart.replace_extension(".svg");
}

std::string version_text() { return std::string(program) + " " + KERBONIX_VERSION; }

}  // namespace kerbonix::plot

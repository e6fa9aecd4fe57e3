// The options, their help and the examples of --help. Checks that need more than one
// option at a time are the run set-up's.
#include "batch/command_line.h"

#include <algorithm>
#include <charconv>

#include "astro/angular_months.h"
#include "astro/calendar.h"
#include "astro/orbital_time.h"
#include "batch/batch_error.h"
#include "batch/output_formats.h"
#include "cli/parse_arguments.h"
#include "decimal/decimal_text.h"
#include "output_format/enumeration_table.h"
#include "quantities/quantity.h"

namespace kerbonix::batch {

namespace {

// The row at index i belongs to the axis whose enumeration value is i, because axis_option()
// indexes the table without a search. Axes may share an option and its field: --month fills the
// same text for month, calendar_month and angular_month, and --longitude for true and mean
// longitudes.
constexpr AxisOption axis_options[] = {
    {GridAxis::time, "--dates", &CommandLine::dates},
    {GridAxis::latitude, "--latitude", &CommandLine::latitude},
    {GridAxis::true_longitude, "--longitude", &CommandLine::longitude},
    {GridAxis::mean_longitude, "--longitude", &CommandLine::longitude},
    {GridAxis::month, "--month", &CommandLine::month},
    {GridAxis::calendar_day, "--day", &CommandLine::day},
    {GridAxis::calendar_month, "--month", &CommandLine::month},
    {GridAxis::angular_month, "--month", &CommandLine::month},
    {GridAxis::hour, "--hour", &CommandLine::hour},
    {GridAxis::utc_time, "--time", &CommandLine::time},
    {GridAxis::east_longitude, "--east-longitude", &CommandLine::east_longitude},
    // The settings that the files hold as axes: their text is the setting's.
    {GridAxis::level, "--level", nullptr},
    {GridAxis::from_longitude, "--from", nullptr},
    {GridAxis::to_longitude, "--to", nullptr},
};
// A row out of the enumeration's order would make axis_option() return another axis's option, so
// the build stops here instead.
static_assert(rows_in_enumeration_order(axis_options, &AxisOption::axis));

constexpr const char* introduction =
    "Kerbonix-batch: insolation at the top of the atmosphere over grids of dates, latitudes and\n"
    "longitudes or months, from a script, into CSV or NetCDF.\n\n";

constexpr const char* lists =
    "A LIST is comma-separated numbers and inclusive ranges START:STOP:STEP, each range point the\n"
    "number nearest to the exact decimal START + k*STEP. Degrees and months are used as typed.\n"
    "Dates are in thousands of years (kyr) after 1950, negative in the past; a date the tables\n"
    "do not hold gives NaN. @FILE reads one date per line. The parameter file is read for its\n"
    "tables, for the default dates, or when --par names it; its table names are relative to it.\n";

// Examples of options that any quantity takes, after one example per quantity.
constexpr const char* option_examples =
    "  Kerbonix-batch orbit --solution berger1990 --dates -5000:0:1 -o orbit-5Ma.csv\n"
    "  Kerbonix-batch daily-true --orbit 0.018682,24.105,0.87 --latitude -90:90:1 --longitude 0:359:1\n";

// It follows option_examples, whose last line already ends in a newline, so the newline in front
// leaves one blank line between the two.
constexpr const char* exit_statuses =
    "\nExit status: 0 done, 1 bad data or a file that cannot be read or written, 2 bad command line.";

// The longest help line in columns, with the indent counted and the newline not.
constexpr std::size_t help_width = 91;
// Words start at column name_width + 2 = 19, after the two leading spaces, for names of up to 16
// characters; a longer name pushes its first line further right.
constexpr std::size_t name_width = 17;

// The words after the name, on lines of at most help_width columns, each further line
// indented under the first word.
std::string help_entry(std::string_view name, std::string_view words) {
  std::string text = "  " + std::string(name);
  // Pads to the common column, or by one space when the name already reaches it: "angular" makes 9
  // characters with its two spaces and gets 10 more, while a name of 17 characters makes 19 and
  // gets a single one.
  text.append(text.size() < name_width + 2 ? name_width + 2 - text.size() : 1, ' ');
  const std::size_t indent = name_width + 2;
  std::size_t line_start = 0;
  bool first = true;
  while (!words.empty()) {
    // Without a further space find() gives npos, which min() turns into the length of the rest:
    // the last word.
    const std::size_t end = std::min(words.find(' '), words.size());
    const std::string_view word = words.substr(0, end);
    // The space after the word goes too. The last word has none, and the min() keeps remove_prefix
    // within the view, as removing more than its size is undefined.
    words.remove_prefix(std::min(end + 1, words.size()));
    // The 1 is the space before the word: on a line of 85 columns a word of 5 characters ends at
    // 91 and stays, one of 6 would end at 92 and goes to the next line. The first word stays
    // beside the name whatever its length, so no line holds a name alone.
    if (!first && text.size() - line_start + 1 + word.size() > help_width) {
      text += '\n';
      // Taken after the newline and before the indent, so that the indent counts towards
      // help_width.
      line_start = text.size();
      text.append(indent, ' ');
    } else if (!first) {
      text += ' ';
    }
    text += word;
    first = false;
  }
  return text + '\n';
}

// The options that a quantity requires, as its help lists them.
std::string required_options(const QuantityRow& row) {
  std::string options;
  for (GridAxis axis : row.axes) options += (options.empty() ? "" : ", ") + std::string(axis_option(axis).option);
  for (Setting setting : row.settings) {
    // A setting with a default value may be left out, so its option is listed in square brackets;
    // the axes have no such case and are listed bare.
    const bool optional = setting_row(setting).default_value.has_value();
    options +=
        (options.empty() ? "" : ", ") + (optional ? "[" + setting_option(setting) + "]" : setting_option(setting));
  }
  return options;
}

// The calendars as the calendar quantities use them, and the arcs of the angular months.
std::string calendars() {
  std::string text =
      "Calendars (--calendar): calendar time counts days from 1 January 00:00, day D runs from D - 1\n"
      "to D; the calendar year is stretched onto the orbit's year T of --year-length days (365.2422).\n";
  for (CalendarKind kind : {CalendarKind::noleap, CalendarKind::day360, CalendarKind::tropical}) {
    // The help takes its month lengths and equinoxes from the calendars built here, with the
    // default year length, so these figures follow any change in make_calendar().
    const Calendar calendar = make_calendar(kind, year_days);
    std::string months;
    for (std::size_t m = 0; m < calendar_months; ++m) {
      // A month's length is the difference of two successive starts, so month_starts needs one
      // entry more than there are months: the last one closes the final month.
      months += (m == 0 ? "" : ", ") + shortest_decimal(calendar.month_starts[m + 1] - calendar.month_starts[m]);
    }
    // The tropical months scale with the year length that the user may set, so they are described
    // in words; the other kinds list their lengths as numbers.
    const std::string shape =
        kind == CalendarKind::tropical
            ? "T days, the noleap months scaled by T/365, day 366 the part of a day before the year ends"
            : shortest_decimal(calendar.year_length) + " days, months of " + months + " days";
    text += help_entry(calendar_name(kind), shape + "; March equinox at " + shortest_decimal(calendar.equinox) +
                                                " (21 March noon) unless --equinox gives it");
  }
  std::string arcs;
  for (double start : angular_month_starts_deg) {
    char digits[32];
    // to_chars writes no terminating zero, so the string is made from the two ends of the digits.
    // Three digits, a point and six decimals take 10 characters, well within the 32 of the buffer.
    arcs += (arcs.empty() ? "" : ", ") +
            std::string(digits, std::to_chars(digits, digits + sizeof digits, start, std::chars_format::fixed, 6).ptr);
  }
  return text + help_entry("angular", "months begin at true longitudes " + arcs + " degrees");
}

// The text above the options in --help. The quantities come from their table, so a new row there
// appears here without a change; one that needs no axis or setting gets no empty parentheses.
std::string description() {
  std::string text = std::string(introduction) + "QUANTITY is one of\n";
  for (const QuantityRow& row : all_quantity_rows()) {
    const std::string options = required_options(row);
    text += help_entry(row.name, std::string(row.help) + (options.empty() ? "" : " (" + options + ")"));
  }
  return text + "\n" + lists + "\n" + calendars();
}

// The text below the options in --help. Each quantity's row supplies the arguments of its own
// example, which have to be kept valid when its axes or settings change.
std::string examples() {
  std::string text =
      "Examples, in a folder that holds Kerbonix.par and its tables, such as the work/ folder\n"
      "that ./run prepares (with --solution or --orbit, anywhere):\n";
  for (const QuantityRow& row : all_quantity_rows()) {
    text += "  Kerbonix-batch " + std::string(row.name) + " " + std::string(row.example) + "\n";
  }
  return text + option_examples + exit_statuses;
}

// "integrated: true longitude where ...": the quantities that take the setting, then its meaning.
std::string setting_help(const SettingRow& setting) {
  std::string takers;
  for (const QuantityRow& row : all_quantity_rows()) {
    // The table goes from quantities to settings; the search runs it backwards, so the names come
    // in the table's order of quantities.
    if (std::find(row.settings.begin(), row.settings.end(), setting.setting) != row.settings.end()) {
      takers += (takers.empty() ? "" : ", ") + std::string(row.name);
    }
  }
  return takers + ": " + std::string(setting.meaning);
}

// An argument as a shell reads it back: quoted unless made of characters that need none.
std::string shell_word(const std::string& argument) {
  // An empty argument is not plain: unquoted it would vanish from the command, quoted it stays as
  // ''. The letter and digit ranges are spelled out so that the answer does not depend on the
  // locale, and any byte beyond ASCII leads to quotes.
  const bool plain = !argument.empty() && std::all_of(argument.begin(), argument.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("@%+=:,./_-").find(c) != std::string_view::npos;
  });
  if (plain) return argument;
  std::string quoted = "'";
  // Nothing can be escaped within single quotes, so a quote in the argument closes them, adds an
  // escaped quote and opens them again: it's becomes 'it'\''s'.
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The arguments less --threads and -o with their values, in any of the forms CLI11 reads.
std::string history_of(const std::vector<std::string>& arguments) {
  // Commands that differ only in their threads or output file get the same history: "orbit
  // --threads 4 -o a.csv" and "orbit -ob.csv" both give "Kerbonix-batch orbit".
  std::string history = "Kerbonix-batch";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--threads" || argument == "-o" || argument == "--output") {
      // The value is the next argument, so it is skipped along with its option.
      ++i;
      continue;
    }
    // Here the value is joined to the option, as in --threads=4 or -oa.csv, so the next argument
    // is an independent one and must not be skipped.
    if (argument.starts_with("--threads=") || argument.starts_with("--output=") ||
        (argument.starts_with("-o") && !argument.starts_with("--"))) {
      continue;
    }
    history += " " + shell_word(argument);
  }
  return history;
}

// The order of the table is kept, and the first name matters: the help of --format gives it as the
// default. The table must therefore not be empty.
std::vector<std::string> format_names() {
  std::vector<std::string> names;
  for (const OutputFormat& format : all_output_formats()) names.emplace_back(format.name);
  return names;
}

}  // namespace

// The axis must have a row in the table, as the index is not checked. The reference stays valid
// for the whole run, since the table is static.
const AxisOption& axis_option(GridAxis axis) { return axis_options[static_cast<std::size_t>(axis)]; }

// Both the registration of the options and the help texts get the spelling here, so they cannot
// differ.
std::string setting_option(Setting setting) { return "--" + std::string(setting_row(setting).name); }

// Returns the filled options, or the request for information when the arguments ask for that
// instead of a run; a usage error goes to fail_usage().
std::variant<CommandLine, cli::InformationRequest> parse_command_line(const std::vector<std::string>& arguments) {
  // The options registered below keep references to these fields and write to them during the
  // parse, so line has to outlive app. A field whose option is not given keeps its initial value.
  CommandLine line;
  CLI::App app(description(), "Kerbonix-batch");
  app.footer(examples());
  app.get_formatter()->column_width(30);
  app.set_version_flag("--version", std::string("Kerbonix-batch ") + KERBONIX_VERSION, "Show the version and exit");
  app.add_option("QUANTITY", line.quantity, "What to compute (see above)")->required()->type_name("");
  app.add_option("--latitude", line.latitude, "Latitudes, degrees north")->type_name("LIST");
  app.add_option("--longitude", line.longitude, "True or mean longitudes from the vernal equinox, degrees")
      ->type_name("LIST");
  app.add_option("--month", line.month,
                 "Months: of 30 degrees of mean longitude, month 4 beginning at the vernal equinox; calendar or "
                 "angular months 1 to 12 for those quantities")
      ->type_name("LIST");
  app.add_option("--day", line.day, "Calendar days, 1 to the days of the year")->type_name("LIST");
  app.add_option("--hour", line.hour, "Local solar times, hours from 0 to 24 (12 at noon)")->type_name("LIST");
  app.add_option("--time", line.time,
                 "Instants of UTC, comma-separated, YYYY-MM-DDThh:mm:ssZ (seconds optional) or Rn/START/DURATION "
                 "(R24/2025-06-21T00:00Z/PT1H: 24 hours), or one a line of FILE")
      ->type_name("LIST|@FILE");
  app.add_option("--east-longitude", line.east_longitude, "Longitudes east of Greenwich, degrees")->type_name("LIST");
  for (const SettingRow& setting : all_setting_rows()) {
    // Each setting's text goes to the slot of its enumeration value, so line.settings needs a slot
    // for every setting in the table, and readers must use the same index.
    app.add_option(setting_option(setting.setting), line.settings[static_cast<std::size_t>(setting.setting)],
                   setting_help(setting))
        ->type_name(std::string(setting.placeholder));
  }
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
  app.add_option("--tolerance", line.tolerance,
                 "Quantities of a year: relative tolerance of their integrals, 1e-14 to 1e-3 (default: 1e-12)")
      ->type_name("REL");
  app.add_flag("--interpolate", line.interpolate, "Dates between table lines: interpolated, not NaN");
  const std::vector<std::string> formats = format_names();
  std::string format_choices;
  for (const std::string& name : formats) format_choices += (format_choices.empty() ? "" : "|") + name;
  // IsMember would add its own list of the choices to the help; the empty description drops it, as
  // the type name already shows them separated by bars. The ranges of --deflate and --threads are
  // silenced likewise.
  app.add_option("--format", line.format,
                 "Output format (default: by the extension of -o, .csv or .nc, else " + formats.front() + ")")
      ->check(CLI::IsMember(formats).description(""))
      ->type_name(format_choices);
  app.add_option("-o,--output", line.output, "Output file (CSV default: standard output)")->type_name("FILE");
  app.add_option("--deflate", line.deflate, "NetCDF: the values compressed at level N, 1 to 9, after a shuffle")
      ->check(CLI::Range(1, 9).description(""))
      ->type_name("N");
  app.add_flag("--float32", line.float32, "NetCDF: the values as 32-bit floats, half the size");
  app.add_option("--threads", line.threads, "Threads that compute (default: every core)")
      ->check(CLI::Range(1u, 1024u).description(""))
      ->type_name("N");

  const cli::ParseOutcome outcome = cli::parse_arguments(app, arguments);
  if (const auto* information = std::get_if<cli::InformationRequest>(&outcome)) return *information;
  // The lines after this rely on fail_usage() not returning: otherwise a partly filled command
  // line would be passed on as a good one.
  if (const auto* error = std::get_if<cli::UsageError>(&outcome)) fail_usage(error->message);
  // Made from the arguments as typed, not from the parsed fields, so defaults do not appear in it.
  line.history = history_of(arguments);
  return line;
}

}  // namespace kerbonix::batch

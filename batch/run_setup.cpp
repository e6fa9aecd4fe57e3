// The rules that tie the options together: each quantity's axes, one source of orbits,
// where the dates and the solar constant come from, and what the output may be.
#include "batch/run_setup.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "batch/batch_error.h"
#include "batch/date_file.h"
#include "batch/instant_list.h"
#include "batch/run_attributes.h"
#include "batch/solution_files.h"
#include "batch/value_list.h"
#include "decimal/decimal_text.h"
#include "files/same_file.h"
#include "quantities/calendar_settings.h"
#include "quantities/year_tolerance.h"
#include "series/bundled_solutions.h"
#include "solution/time_grid.h"

namespace kerbonix::batch {

namespace {

// fail_usage has to leave by itself, because std::get throws when the variant still holds the
// fault.
std::vector<double> parsed_list(const std::string& option, ValueList parsed) {
  if (auto* fault = std::get_if<ListFault>(&parsed)) fail_usage(option + ": " + fault->message);
  return std::get<std::vector<double>>(std::move(parsed));
}

std::vector<double> parsed_list(const std::string& option, const std::string& text, bool whole_numbers) {
  return parsed_list(option, whole_numbers ? parse_whole_number_list(text) : parse_value_list(text));
}

double parsed_number(const std::string& option, std::string_view text) {
  const std::optional<double> value = read_decimal(text);
  if (!value) fail_usage(option + ": " + in_quotes(text) + " is not a decimal number");
  return *value;
}

// The quantity's place axes from their options; options of other axes are refused. The
// instants of a file are read with the files, later.
std::vector<Axis> place_axes(const CommandLine& line, const QuantityRow& quantity) {
  std::vector<Axis> axes;
  for (GridAxis kind : quantity.axes) {
    const AxisOption& option = axis_option(kind);
    const std::optional<std::string>& text = line.*option.text;
    if (!text) fail_usage(std::string(quantity.name) + " needs " + std::string(option.option) + " LIST");
    // An @FILE leaves an empty axis that keeps its place in the order until set_up_run fills it.
    if (grid_axis(kind).utc_instants) {
      axes.push_back({kind, text->starts_with('@')
                                ? std::vector<double>{}
                                : parsed_list(std::string(option.option), parse_instant_list(*text))});
    } else {
      axes.push_back({kind, parsed_list(std::string(option.option), *text, grid_axis(kind).whole_numbers)});
    }
  }
  for (const GridAxisDefinition& axis : grid_axes) {
    const AxisOption& option = axis_option(axis.axis);
    // An axis without an option has a null member pointer, which must not be applied to the line
    // below.
    if (axis.axis == GridAxis::time || !option.text) continue;  // --dates and the settings' own options
    // Compared by option name and not by axis kind, so where two kinds share an option it is
    // accepted if either of them is an axis of the quantity.
    const bool needed = std::any_of(quantity.axes.begin(), quantity.axes.end(),
                                    [&](GridAxis k) { return axis_option(k).option == option.option; });
    if (line.*option.text && !needed) {
      fail_usage(std::string(option.option) + " does not apply to " + std::string(quantity.name));
    }
  }
  return axes;
}

// Where the orbits come from: the tables, a bundled series, or the one orbit of --orbit. The
// choice decides which files set_up_run reads and whether the grid has a time axis.
enum class Source { tables, series, fixed };

// The bundled series that --solution names, or nullptr for the tables.
const BundledSolution* series_named(const CommandLine& line) {
  // Leaving --solution out and naming "tables" both return nullptr, so callers read null as the
  // tables and never as an unknown name, which ends in fail_usage.
  const std::string solution = line.solution.value_or("tables");
  if (solution == "tables") return nullptr;
  const BundledSolution* series = bundled_solution(solution);
  if (!series) {
    fail_usage("--solution: " + in_quotes(solution) + " is not a solution; choose " + bundled_solution_names("tables"));
  }
  return series;
}

// Settles the source from the options alone, before any parameter or coefficient file is read.
// --orbit is tested first, so the options it excludes are refused before --solution is looked up,
// and the first one given in the order of the list is the one reported.
Source source_of(const CommandLine& line, const QuantityRow& quantity) {
  if (line.orbit) {
    for (const auto& [given, option] : {std::pair{line.solution.has_value(), "--solution"},
                                        {line.coefficients.has_value(), "--coefficients"},
                                        {line.dates.has_value(), "--dates"},
                                        {line.interpolate, "--interpolate"}}) {
      if (given) fail_usage(std::string(option) + " does not apply with --orbit, which gives the orbit of one date");
    }
    if (quantity.quantity == Quantity::orbit) fail_usage("orbit with --orbit would only repeat the orbit given");
    return Source::fixed;
  }
  const Source source = series_named(line) ? Source::series : Source::tables;
  if (line.coefficients && source != Source::series) {
    fail_usage("--coefficients needs --solution " + bundled_solution_names());
  }
  if (line.interpolate && source != Source::tables) {
    fail_usage("--interpolate applies to the tables only; the series give every date");
  }
  return source;
}

// The elements of --orbit, as typed.
GivenElements given_elements(const std::string& text) {
  const std::vector<std::string_view> parts = split_at(text, ',');
  if (parts.size() != 3) fail_usage("--orbit: " + in_quotes(text) + " is not E,OBLIQUITY,VARPI");
  const double e = parsed_number("--orbit", parts[0]);
  // Written as a negated range so that a NaN, which fails both comparisons, would be refused too.
  if (!(e >= 0.0 && e < 1.0)) fail_usage("--orbit: the eccentricity " + in_quotes(parts[0]) + " is not in [0, 1)");
  return {e, parsed_number("--orbit", parts[1]), parsed_number("--orbit", parts[2])};
}

// The menu programs' dates, written in thousands of years as the tables count them.
std::vector<double> grid_dates(const ParameterFile& parameters) {
  // finite_setting is called here for its check alone and its value is dropped. It comes before
  // time_grid_of, which works out the number of dates from these three values.
  for (const auto& [key, value] : {std::pair{"datedebut", parameters.values.datedebut},
                                   {"datefin", parameters.values.datefin},
                                   {"pas", parameters.values.pas}}) {
    finite_setting(parameters, key, value);
  }
  const TimeGrid grid = time_grid_of(parameters.values);
  // The count is still signed here. Zero and negative counts must be refused before the casts to
  // std::size_t below, where -1 would turn into a huge size.
  if (grid.date_count <= 0) {
    fail_data(parameters.path.string() + ": its time grid has no date (datedebut, datefin, pas); give --dates");
  }
  if (static_cast<std::size_t>(grid.date_count) > max_axis_values) {
    fail_data(parameters.path.string() + ": its time grid has more than 100000000 dates; give --dates");
  }
  std::vector<double> dates;
  dates.reserve(static_cast<std::size_t>(grid.date_count));
  // A date of -21000 years in the grid is stored as -21, the same unit that --dates uses.
  walk_dates(grid, [&](double t) { dates.push_back(t / 1000.0); });
  return dates;
}

// A directory given with --coefficients is returned as it stands. Otherwise the bundled one is
// looked up, and a failure there is reported as a data error, not a usage error.
std::filesystem::path coefficient_directory(const CommandLine& line, const BundledSolution& series) {
  if (line.coefficients) return *line.coefficients;
  try {
    return bundled_coefficient_directory(series.name);
  } catch (const std::runtime_error& error) {
    fail_data(error.what());
  }
}

void check_output(const CommandLine& line, RunSetup& run) {
  const OutputFormat* by_extension =
      line.output ? output_format_of_extension(std::filesystem::path(*line.output).extension().string()) : nullptr;
  // An explicit --format wins, then a known extension, then the first row of the table. So -o
  // out.nc alone gives NetCDF, while -o out.dat or no -o gives CSV.
  run.format = line.format ? output_format_named(*line.format) : by_extension ? by_extension : &all_output_formats()[0];
  // Only an extension that belongs to some format can disagree: --format csv with -o out.txt
  // passes, with -o out.nc it is refused.
  if (by_extension && by_extension != run.format) {
    fail_usage("--format " + std::string(run.format->name) + " and -o " + *line.output +
               " disagree: " + std::string(by_extension->extension) + " is the extension of --format " +
               std::string(by_extension->name));
  }
  for (const auto& [given, option] : {std::pair{line.deflate.has_value(), "--deflate"}, {line.float32, "--float32"}}) {
    if (given && !run.format->stores_values) {
      fail_usage(std::string(option) + " applies to NetCDF, not to " + std::string(run.format->name));
    }
  }
  run.storage = {line.deflate.value_or(0), line.float32};
  // With no -o, run.output stays empty, which also makes refuse_input_as_output return at once.
  if (!line.output) {
    if (run.format->needs_file) fail_usage("--format " + std::string(run.format->name) + " needs -o FILE");
    return;
  }
  const std::filesystem::path target = *line.output;
  std::error_code error;
  if (target.empty()) fail_usage("-o needs a file name");
  // The overload with an error code returns false for a path that does not exist yet, instead of
  // throwing, so a new file name passes.
  if (std::filesystem::is_directory(target, error))
    fail_usage("-o " + target.string() + ": is a directory; name a file");
  // A bare name such as out.nc has no parent path, and an empty path is not a directory, so the
  // current directory is tested in its place.
  const std::filesystem::path directory = target.has_parent_path() ? target.parent_path() : ".";
  if (!std::filesystem::is_directory(directory, error)) {
    fail_usage("-o " + target.string() + ": no such directory " + directory.string());
  }
  run.output = target;
}

// Needs run.grid.time to be final, since the dates are compared with the span of the series. Dates
// beyond it bring a warning and do not stop the run.
void use_series(const CommandLine& line, const BundledSolution& series, RunSetup& run) {
  const std::filesystem::path directory = coefficient_directory(line, series);
  // Named one by one so that refuse_input_as_output can compare -o with each. The list has to keep
  // in step with the files that load_coefficients reads.
  for (const char* name : {"obliquity.csv", "eccentricity.csv", "precession.csv", "constants.csv"}) {
    run.inputs.push_back({directory / name, "a coefficient file"});
  }
  run.orbits.emplace(SeriesOrbits{OrbitalSeries(load_coefficients(directory))}, series_description(series.name));
  if (any_beyond_span(series, run.grid.time.values))
    run.warnings.push_back("warning: " + std::string(series.beyond_span));
}

// Only the halves that the dates need are read, as the menu programs open only those.
void use_tables(const CommandLine& line, const ParameterFile& parameters, RunSetup& run) {
  const std::vector<double>& dates = run.grid.time.values;
  // Date 0 belongs to the negative half: the dates -10 and 0 need only that half, 0 and 5 need
  // both. The dates must be final before this point, or a half that is needed would not be loaded.
  const bool negative = std::any_of(dates.begin(), dates.end(), [](double d) { return d <= 0.0; });
  const bool positive = std::any_of(dates.begin(), dates.end(), [](double d) { return d > 0.0; });
  const TableNames names = table_paths(parameters);
  if (negative)
    run.inputs.insert(run.inputs.end(), {{names.negative_elements, "a table"}, {names.negative_precession, "a table"}});
  if (positive)
    run.inputs.insert(run.inputs.end(), {{names.positive_elements, "a table"}, {names.positive_precession, "a table"}});
  run.orbits.emplace(TableOrbits{load_parameter_tables(parameters, negative, positive), line.interpolate},
                     table_description(parameters.path.string(), line.interpolate));
}

std::string quantity_names() {
  std::vector<std::string_view> names;
  for (const QuantityRow& row : all_quantity_rows()) {
    // Compares with the last name only, so a quantity with several forms is listed once as long as
    // its rows stand next to each other.
    if (names.empty() || names.back() != row.name) names.push_back(row.name);
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three names are joined as "a, b or c", two as "a or b".
    text += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

// Of the forms of a quantity, the first of those with the most of their axes given.
const QuantityRow* chosen_form(const CommandLine& line, std::span<const QuantityRow> forms) {
  // The comparison is strict, so a tie keeps the earlier form. With none of the axes given the
  // first form is returned, and place_axes then names the option it lacks. Null comes back only
  // for an empty span, which set_up_run reports as an unknown quantity.
  const QuantityRow* chosen = nullptr;
  std::size_t most = 0;
  for (const QuantityRow& form : forms) {
    const std::size_t given = static_cast<std::size_t>(std::count_if(
        form.axes.begin(), form.axes.end(), [&](GridAxis axis) { return (line.*axis_option(axis).text).has_value(); }));
    if (!chosen || given > most) {
      chosen = &form;
      most = given;
    }
  }
  return chosen;
}

bool takes_instants(const QuantityRow& quantity) {
  return std::any_of(quantity.axes.begin(), quantity.axes.end(),
                     [](GridAxis axis) { return grid_axis(axis).utc_instants; });
}

// A calendar's name, held as the number of its kind.
double calendar_setting(std::string_view text) {
  const std::optional<CalendarKind> kind = calendar_named(text);
  if (!kind) fail_usage("--calendar: " + in_quotes(text) + " is not a calendar; choose noleap, 360_day or tropical");
  return static_cast<double>(static_cast<int>(*kind));
}

// Each setting of the quantity is required or has its default, the others refused. A
// setting that the files hold as an axis is a LIST, appended to `listed`; its value is
// set point by point.
QuantitySettings quantity_settings(const CommandLine& line, const QuantityRow& quantity, std::vector<Axis>& listed) {
  // Goes through every known setting and not only those of the quantity, so that an option the
  // quantity does not use is refused instead of being ignored.
  QuantitySettings settings;
  for (const SettingRow& setting : all_setting_rows()) {
    const std::string option = setting_option(setting.setting);
    const std::optional<std::string>& text = line.settings[static_cast<std::size_t>(setting.setting)];
    const bool needed =
        std::find(quantity.settings.begin(), quantity.settings.end(), setting.setting) != quantity.settings.end();
    if (!needed) {
      if (text) fail_usage(option + " does not apply to " + std::string(quantity.name));
      continue;
    }
    if (!text && !setting.default_value) {
      fail_usage(std::string(quantity.name) + " needs " + option + " (" + std::string(setting.meaning) + ")");
    }
    // The text is read without a test, so a setting held as an axis must have no default in its
    // row: the check above has then already refused a missing option.
    if (setting.axis) {
      listed.push_back({*setting.axis, parsed_list(option, *text, false)});
      continue;
    }
    settings[setting.setting] = !text                   ? *setting.default_value
                                : setting.calendar_name ? calendar_setting(*text)
                                                        : parsed_number(option, *text);
  }
  // Checked after the loop because the check takes the settings together, defaults included.
  if (takes_calendar(quantity)) {
    const std::string fault = calendar_settings_fault(settings);
    if (!fault.empty()) fail_usage(fault);
  }
  return settings;
}

// Every day and month of the calendar axes within the year, every hour within the day.
void check_places(const std::vector<Axis>& axes, const QuantitySettings& settings) {
  // The settings must have passed quantity_settings first, since the calendar that bounds the days
  // and months is built from them.
  const Calendar calendar = calendar_of(settings);
  for (const Axis& axis : axes) {
    for (double value : axis.values) {
      const std::string fault = calendar_place_fault(axis.kind, value, calendar);
      if (!fault.empty()) fail_usage(fault);
    }
  }
}

// The tolerance of the integrals over the year, for the quantities that integrate over it.
void set_year_tolerance(const CommandLine& line, const QuantityRow& quantity, QuantitySettings& settings) {
  // Without --tolerance the settings are left untouched, whether or not the quantity integrates
  // over the year.
  if (!line.tolerance) return;
  if (!quantity.takes_year_tolerance) fail_usage("--tolerance does not apply to " + std::string(quantity.name));
  const double relative = parsed_number("--tolerance", *line.tolerance);
  const std::string fault = year_tolerance_fault(relative, *line.tolerance);
  if (!fault.empty()) fail_usage(fault);
  settings.set_year_tolerance(relative);
}

// Has to run once every input is in run.inputs, so it comes after the files are read and not in
// check_output, when the list is still empty. An input that is read but not added to the list
// would escape the comparison.
void refuse_input_as_output(const RunSetup& run) {
  if (!run.output) return;
  for (const InputFile& input : run.inputs) {
    if (kerbonix::files::output_is_input(*run.output, input.path)) {
      fail_usage("-o " + run.output->string() + ": is " + input.role + " of this run; name another file");
    }
  }
}

}  // namespace

std::string how_to_get_orbits(const RunSetup& run) {
  const std::vector<double>& dates = run.grid.time.values;
  // --interpolate is suggested only if at least one date lies between table lines, because it does
  // not help with a date outside the tables.
  const bool between =
      std::any_of(dates.begin(), dates.end(), [&](double d) { return run.orbits->between_table_lines(d); });
  const std::string series = "--solution " + bundled_solution_names();
  return between ? "--interpolate gives the dates between table lines, " + series + " every date"
                 : series + " gives every date";
}

// Turns the command line into a complete run in two stages. First the options are checked against
// each other, so a usage error is reported before any long reading; then the files are read, which
// settles the dates, the solar constant and the orbits. Later steps rest on earlier ones: the
// source needs the quantity, the orbits need the dates, and the attributes need the orbits.
RunSetup set_up_run(const CommandLine& line) {
  const QuantityRow* quantity = chosen_form(line, quantity_forms(line.quantity));
  if (!quantity) fail_usage("unknown quantity " + in_quotes(line.quantity) + "; choose " + quantity_names());
  RunSetup run;
  run.quantity = quantity;
  // Listed settings go into places first and the place axes follow. PointValues counts on this
  // order: with one listed setting, dimension 1 is the setting and the places start at dimension
  // 2.
  run.settings = quantity_settings(line, *quantity, run.grid.places);
  set_year_tolerance(line, *quantity, run.settings);
  const std::vector<Axis> places = place_axes(line, *quantity);
  run.grid.places.insert(run.grid.places.end(), places.begin(), places.end());
  check_places(run.grid.places, run.settings);
  const Source source = source_of(line, *quantity);
  check_output(line, run);
  // hardware_concurrency may return 0 when the number is not known, and the run then takes one
  // thread.
  run.threads = line.threads.value_or(std::max(1u, std::thread::hardware_concurrency()));
  std::optional<double> so;
  if (line.solar_constant) so = parsed_number("--solar-constant", *line.solar_constant);
  std::optional<GivenElements> given;
  if (line.orbit) given = given_elements(*line.orbit);
  const bool date_file = line.dates && line.dates->starts_with('@');
  if (line.dates && !date_file) run.grid.time.values = parsed_list("--dates", *line.dates, false);
  // Instants of UTC take the orbit of one date, 0 unless given.
  const bool instants = takes_instants(*quantity);
  if (instants && !line.dates && source != Source::fixed) run.grid.time.values = {0.0};
  // A date file is refused here without being read, even if it holds a single date. A typed list
  // has already been parsed, so its length can be tested: "0,5" holds two dates and fails.
  if (instants && line.dates && (date_file || run.grid.time.values.size() != 1)) {
    fail_usage("--dates: " + std::string(quantity->name) + " with --time takes the orbit of one date; give one date");
  }

  // The command line is good: now the files.
  if (date_file) {
    const std::filesystem::path path = line.dates->substr(1);
    run.grid.time.values = read_date_file(path);
    run.inputs.push_back({path, "the dates"});
  }
  // line.time is read without a test because place_axes has already refused a quantity whose
  // instants were not given.
  for (Axis& axis : run.grid.places) {
    if (!grid_axis(axis.kind).utc_instants || !line.time->starts_with('@')) continue;
    const std::filesystem::path path = line.time->substr(1);
    axis.values = read_instant_file(path);
    run.inputs.push_back({path, "the instants"});
  }
  // Dates that are typed, read from a file or set to 0 for instants all count as the run's own,
  // and the time grid of the parameter file must not replace them.
  const bool own_dates = line.dates || instants;
  std::optional<ParameterFile> parameters;
  // The tables always need the parameter file, a series only when it has to supply the dates, and
  // --par has it read in any case. With --orbit and no --par none is read.
  if (source == Source::tables || (source == Source::series && !own_dates) || line.par) {
    parameters = read_parameters(line.par);
    run.inputs.push_back({parameters->path, "the parameter file"});
    if (!own_dates && source != Source::fixed) run.grid.time.values = grid_dates(*parameters);
  }
  // --solar-constant comes first, then the parameter file if one was read, then the default. A
  // series run with --dates and no --par therefore uses the default.
  run.so = so ? *so : parameters ? finite_setting(*parameters, "so", parameters->values.so) : default_solar_constant;

  switch (source) {
    case Source::fixed:
      // With no time axis PointValues asks for the orbit at date 0 and never looks into the time
      // values, which stay empty here.
      run.grid.has_time = false;
      run.orbits.emplace(
          FixedOrbit{orbit_from_elements(given->eccentricity, given->obliquity_deg, given->perihelion_deg)},
          "the orbit given: " + *line.orbit);
      break;
    case Source::series:
      // Not null: source_of chose the series because the same lookup found one.
      use_series(line, *series_named(line), run);
      break;
    case Source::tables:
      use_tables(line, *parameters, run);
      break;
  }
  refuse_input_as_output(run);
  // Comes after the switch, since the description is that of the orbits made there.
  run.attributes = run_attributes(
      {run.orbits->description(), source == Source::series ? series_named(line) : nullptr, line.history, run.so, given},
      *run.quantity, run.settings);
  return run;
}

}  // namespace kerbonix::batch

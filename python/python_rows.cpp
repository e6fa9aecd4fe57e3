// The quantities' rows for the Python package: what each row is (its axes, settings and
// fields, as the grid files name them), and its values over arrays that the package has
// broadcast to one shape.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include "batch/batch_error.h"
#include "batch/date_file.h"
#include "library/call_settings.h"
#include "library/library_error.h"
#include "library/row_names.h"
#include "library/row_values.h"
#include "astro/calendar.h"
#include "python_module.h"

namespace py = pybind11;

namespace kerbonix::python {

namespace {

using Values = py::array_t<double, py::array::forcecast>;

// The attributes of a variable, in the order of the NetCDF writer.
py::dict unit_and_names(GridUnit unit, std::string_view long_name, std::string_view comment,
                        std::string_view standard_name) {
  // The units and the long name are set even when empty; the comment and the standard name are
  // left out when empty, so that Python never sees an attribute without text.
  py::dict description;
  description["units"] = std::string(grid_unit(unit).netcdf);
  description["long_name"] = std::string(long_name);
  if (!comment.empty()) description["comment"] = std::string(comment);
  if (!standard_name.empty()) description["standard_name"] = std::string(standard_name);
  return description;
}

// Everything Python needs to know of a row before it calls evaluate: the axes and settings are
// listed in the order in which evaluate expects their arrays, and the fields in the order of its
// results.
py::dict row_description(const QuantityRow& row) {
  py::list axes, settings, fields;
  for (GridAxis kind : row.axes) {
    const GridAxisDefinition& axis = grid_axis(kind);
    py::dict attributes = unit_and_names(axis.unit, axis.long_name, axis.comment, axis.standard_name);
    if (!axis.cf_axis.empty()) attributes["axis"] = std::string(axis.cf_axis);
    axes.append(py::dict(py::arg("name") = std::string(axis.name), py::arg("whole_numbers") = axis.whole_numbers,
                         py::arg("utc") = axis.utc_instants, py::arg("attributes") = attributes));
  }
  for (const library::CallSetting& setting : library::call_settings(row)) {
    // None tells Python that the setting is required. A default of NaN, which depends on other
    // settings, arrives as the float nan and not as None.
    py::object default_value = py::none();
    if (setting.default_value) default_value = py::float_(*setting.default_value);
    settings.append(py::dict(py::arg("name") = std::string(setting.name),
                             py::arg("meaning") = std::string(setting.meaning), py::arg("default") = default_value,
                             py::arg("calendar") = setting.calendar_name));
  }
  for (const QuantityField& field : row.fields) {
    const GridVariableDefinition& variable = grid_variable(field.variable);
    fields.append(py::dict(
        py::arg("name") = std::string(variable.name), py::arg("column") = std::string(field.column),
        py::arg("attributes") = unit_and_names(variable.unit, field.long_name, field.comment, field.standard_name)));
  }
  // The dates are not among row.axes, which holds the place axes alone, so the time axis is
  // described apart.
  const GridAxisDefinition& time = grid_axis(GridAxis::time);
  py::dict time_attributes = unit_and_names(time.unit, time.long_name, time.comment, time.standard_name);
  time_attributes["axis"] = std::string(time.cf_axis);
  return py::dict(
      py::arg("id") = static_cast<int>(row.quantity), py::arg("key") = std::string(library::row_key(row)),
      py::arg("name") = std::string(row.name), py::arg("help") = std::string(row.help), py::arg("axes") = axes,
      py::arg("settings") = settings, py::arg("fields") = fields,
      py::arg("time") = py::dict(py::arg("name") = std::string(time.name), py::arg("attributes") = time_attributes));
}

// Tests the number before quantity_row indexes its array with it. The negative test comes first:
// cast to std::size_t, -1 would be a huge number.
const QuantityRow& row_of(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= quantity_count) library::fail_argument("no quantity of that number");
  return quantity_row(static_cast<Quantity>(id));
}

// Numpy counts strides in bytes, StridedInput in doubles. A contiguous array of shape (3, 4) has
// strides 32 and 8, so steps 4 and 1; an axis stretched by broadcasting has stride 0 and step 0,
// one value read again and again. The size is cast to a signed type because a stride can be
// negative, as in a reversed view.
library::StridedInput strided(const Values& array) {
  library::StridedInput input{array.data(), {}};
  for (py::ssize_t d = 0; d < array.ndim(); ++d) input.steps.push_back(array.strides(d) / py::ssize_t{sizeof(double)});
  return input;
}

// dates: every date, contiguous; inputs: the date, the axes and the settings broadcast to
// the result's shape, the dates' among them a view of `dates`.
py::tuple evaluate(int id, const library::Source& source,
                   const py::array_t<double, py::array::c_style | py::array::forcecast>& dates,
                   const std::vector<Values>& inputs, double so, unsigned threads) {
  const QuantityRow& row = row_of(id);
  const std::size_t settings = library::call_settings(row).size();
  // Checked before any input is indexed, so that inputs[0] and the offsets below exist. The count
  // of settings is that of call_settings, the list that row_description shows to Python.
  if (inputs.size() != 1 + row.axes.size() + settings) {
    library::fail_argument(std::string(row.name) + " takes " + std::to_string(row.axes.size()) + " axes and " +
                           std::to_string(settings) + " settings");
  }
  library::RowCall call;
  call.row = &row;
  // The shape is read from the date's array alone; the other inputs must already be broadcast to
  // it.
  call.shape.assign(inputs[0].shape(), inputs[0].shape() + inputs[0].ndim());
  call.dates = {dates.data(), static_cast<std::size_t>(dates.size())};
  call.date = strided(inputs[0]);
  // Inputs go by position: the date at 0, then the axes, then the settings. With two axes, 1 and 2
  // are axes and the settings start at 3.
  for (std::size_t a = 0; a < row.axes.size(); ++a) call.axes.push_back(strided(inputs[1 + a]));
  for (std::size_t s = 0; s < settings; ++s) call.settings.push_back(strided(inputs[1 + row.axes.size() + s]));
  call.so = so;
  // The fields in one array, field after field, each given as a view of it.
  std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(row.fields.size())};
  shape.insert(shape.end(), call.shape.begin(), call.shape.end());
  py::array_t<double> all_fields(shape);
  // Values per field. Three fields at shape (2, 5) make 30 doubles, so count is 10 and the fields
  // start at 0, 10 and 20. No row is without fields, so the divisor is not 0.
  const std::size_t count = static_cast<std::size_t>(all_fields.size()) / row.fields.size();
  std::vector<double*> fields;
  py::list results;
  for (std::size_t f = 0; f < row.fields.size(); ++f) {
    fields.push_back(all_fields.mutable_data() + f * count);
    // The ellipsis keeps each result an array that shares the memory of all_fields, even when the
    // shape has no dimensions. A plain index would then give a number copied before the values are
    // computed.
    results.append(all_fields[py::make_tuple(f, py::ellipsis())]);
  }
  std::uint64_t unconverged = 0;
  {
    // Other Python threads may run during the computation, so no Python object may be touched
    // inside this block. The lock is taken back at its end, also when row_values throws, before
    // the tuple is made.
    const py::gil_scoped_release unlocked;
    unconverged = library::row_values(source, call, fields, threads);
  }
  return py::make_tuple(results, unconverged);
}

// The settings travel as doubles, so a calendar's name becomes the number of its kind; calendar_of
// casts it back.
double calendar_kind(const std::string& name) {
  const std::optional<CalendarKind> kind = calendar_named(name);
  if (!kind) {
    library::fail_argument("calendar: " + batch::in_quotes(name) +
                           " is not a calendar; choose noleap, 360_day or tropical");
  }
  return static_cast<double>(static_cast<int>(*kind));
}

py::list file_attributes(int id, const library::Source& source, const std::vector<double>& values, double so,
                         const std::string& history) {
  const QuantityRow& row = row_of(id);
  QuantitySettings settings;
  // The values are matched to the row's settings by position. Values past the settings are
  // ignored, and settings past the values stay 0.
  for (std::size_t s = 0; s < row.settings.size() && s < values.size(); ++s) settings[row.settings[s]] = values[s];
  py::list attributes;
  for (const GridAttribute& attribute : source.file_attributes(history, so, row, settings)) {
    // An attribute is either text or numbers: an empty text means that the numbers hold the value.
    if (!attribute.text.empty()) {
      attributes.append(py::make_tuple(attribute.name, attribute.text));
    } else {
      attributes.append(py::make_tuple(attribute.name, attribute.numbers));
    }
  }
  return attributes;
}

double utc_seconds(const std::string& text) {
  const std::optional<double> seconds = batch::read_instant(text);
  if (!seconds) {
    library::fail_argument("time_utc: " + batch::in_quotes(text) + " is not an instant of UTC YYYY-MM-DDThh:mm:ssZ");
  }
  return *seconds;
}

}  // namespace

// evaluate names its arguments, so Python can pass them by keyword; the last three functions take
// theirs by position. rows builds new dictionaries at each call.
void add_rows(py::module_& module) {
  module.def("rows", [] {
    py::list rows;
    for (const QuantityRow& row : all_quantity_rows()) rows.append(row_description(row));
    return rows;
  });
  module.def("evaluate", &evaluate, py::arg("row"), py::arg("source"), py::arg("dates"), py::arg("inputs"),
             py::arg("solar_constant"), py::arg("threads"));
  module.def("calendar_kind", &calendar_kind);
  module.def("file_attributes", &file_attributes);
  module.def("utc_seconds", &utc_seconds);
}

}  // namespace kerbonix::python

// The orbit sources as Python classes: a base Source with what every source tells, and
// one class per kind, each made by the library's functions.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "library/binary_location.h"
#include "library/orbit_sources.h"
#include "python_module.h"

namespace py = pybind11;

namespace kerbonix::python {

namespace {

// These types add no data to library::Source. They exist so that pybind11 has a separate C++ type
// to bind to each Python class; each takes over by move the source that a library function made.
struct Series : library::Source {
  explicit Series(library::Source source) : Source(std::move(source)) {}
};
// The inherited constructor takes any library::Source, so it is the factory below that must pass
// the right series.
struct Berger1978 : Series {
  using Series::Series;
};
struct Berger1990 : Series {
  using Series::Series;
};
// Derived from Source directly, so that in Python neither Tables nor Orbit is an instance of
// Series.
struct Tables : library::Source {
  explicit Tables(library::Source source) : Source(std::move(source)) {}
};
struct SingleOrbit : library::Source {
  explicit SingleOrbit(library::Source source) : Source(std::move(source)) {}
};

// Makes the source of a bundled series by its name. coefficients is the folder given by the user,
// or empty when Python passes None; the directories set at build time, installed and built, go
// along in both cases.
library::Source bundled(std::string_view name, const std::optional<std::filesystem::path>& coefficients) {
  return library::series_source(
      name, coefficients, library::coefficient_directories(KERBONIX_SOLUTIONS_INSTALLED, KERBONIX_SOLUTIONS_BUILT));
}

// c_style and forcecast make pybind11 convert other types and layouts to contiguous doubles before
// the call, which the pointer and size passed on here rely on. An empty optional becomes None in
// Python.
std::optional<std::string> date_warning(const library::Source& source,
                                        const py::array_t<double, py::array::c_style | py::array::forcecast>& dates) {
  return source.date_warning({dates.data(), static_cast<std::size_t>(dates.size())});
}

}  // namespace

// A base must be registered before the classes derived from it, or pybind11 throws while the
// module is imported: Source comes first, and Series before the two Berger classes.
void add_sources(py::module_& module) {
  // No constructor is bound, so calling Source in Python raises a TypeError; the same holds for
  // Series. Both serve for isinstance and for the members that the derived classes inherit.
  // _date_warning returns its text or None and gives no warning itself.
  py::class_<library::Source>(module, "Source", R"(Where the orbit of each date comes from.

Made by Berger1978, Berger1990, Tables or Orbit; every quantity function takes one as
source=.)")
      .def_property_readonly("solar_constant", &library::Source::solar_constant,
                             "The solar constant (W/m2) the quantities use when given none: the parameter "
                             "file's so, else 1365.")
      .def_property_readonly("description", &library::Source::description,
                             "How the orbits are obtained, as the NetCDF files of the batch program say it.")
      .def_property_readonly("dated", &library::Source::dated,
                             "Whether the orbit depends on the date: False for an Orbit, which takes no dates.")
      .def("_date_warning", &date_warning)
      .def("__repr__", [](const library::Source& source) { return "<kerbonix source: " + source.description() + ">"; });

  py::class_<Series, library::Source>(module, "Series",
                                      "A bundled series, evaluated at each date in double precision.");

  // The factory returns the object by value and pybind11 moves it into the Python instance. The
  // folder may be a str or an os.PathLike object, through the filesystem and optional converters
  // included above.
  py::class_<Berger1978, Series>(module, "Berger1978", R"(Berger1978(coefficients=None)

The Berger (1978) series evaluated at each date in double precision. coefficients: the
folder of its four CSV files, by default those installed with kerbonix. Dates beyond
1000 kyr from 1950 lie outside the series' span and give a UserWarning.)")
      .def(py::init([](const std::optional<std::filesystem::path>& coefficients) {
             return Berger1978(bundled("berger1978", coefficients));
           }),
           py::arg("coefficients") = py::none());

  // The same factory as for Berger1978 with another series name.
  py::class_<Berger1990, Series>(module, "Berger1990", R"(Berger1990(coefficients=None)

The Berger and Loutre (1991) series, reliable over the last five million years,
evaluated at each date in double precision. coefficients: the folder of its four CSV
files, by default those installed with kerbonix. Dates before -5000 or after 1000 kyr
lie outside its span and give a UserWarning.)")
      .def(py::init([](const std::optional<std::filesystem::path>& coefficients) {
             return Berger1990(bundled("berger1990", coefficients));
           }),
           py::arg("coefficients") = py::none());

  // interpolate goes straight to table_source, which makes the source once; later calls from
  // Python use the object it returned.
  py::class_<Tables, library::Source>(module, "Tables", R"(Tables(parameter_file, interpolate=False)

The four orbital tables of a parameter file such as Kerbonix.par (their names relative
to its folder), read once into memory, and its solar constant so. A date matches a
table line within 1e-6 thousand years and gives NaN where none does, unless
interpolate=True asks for the values interpolated linearly between two lines.)")
      .def(py::init([](const std::filesystem::path& parameter_file, bool interpolate) {
             return Tables(library::table_source(parameter_file, interpolate));
           }),
           py::arg("parameter_file"), py::arg("interpolate") = false);

  // Bound in Python as Orbit, while the C++ type is SingleOrbit: kerbonix::Orbit is another type,
  // the orbit that the quantities compute from. The three numbers are passed on in degrees, except
  // the eccentricity, and without a check here.
  py::class_<SingleOrbit, library::Source>(module, "Orbit", R"(Orbit(eccentricity, obliquity_deg, perihelion_deg)

One orbit as climate-model protocols give it: the eccentricity in [0, 1), the obliquity
and the longitude of perihelion from the moving equinox, in degrees. It has no date:
functions called with it take no dates.)")
      .def(py::init([](double eccentricity, double obliquity_deg, double perihelion_deg) {
             return SingleOrbit(library::fixed_source(eccentricity, obliquity_deg, perihelion_deg));
           }),
           py::arg("eccentricity"), py::arg("obliquity_deg"), py::arg("perihelion_deg"));
}

}  // namespace kerbonix::python

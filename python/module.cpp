// The compiled core of the Python package kerbonix.
#include "python_module.h"

PYBIND11_MODULE(_core, module) {
  module.doc() = "The compiled core of kerbonix: orbit sources and the quantities' rows over numpy arrays.";
  module.attr("__version__") = KERBONIX_VERSION;
  kerbonix::python::add_error_translation();
  kerbonix::python::add_sources(module);
  kerbonix::python::add_rows(module);
}

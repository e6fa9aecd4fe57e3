// The parts of the Python module's core, each adding its classes and functions to it.
#pragma once

#include <pybind11/pybind11.h>

namespace kerbonix::python {

// LibraryError raised as ValueError, FileNotFoundError or OSError.
void add_error_translation();

// Source and its kinds: Berger1978, Berger1990, Tables and Orbit.
void add_sources(pybind11::module_& module);

// The quantities' rows as descriptions, and their evaluation over broadcast arrays.
void add_rows(pybind11::module_& module);

}  // namespace kerbonix::python

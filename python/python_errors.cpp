/*
 * Turns the library's errors into Python's built-in exceptions: a translator registered with
 * pybind11 rethrows each failure, and a type that it does not catch passes on to the other
 * translators.
 */
#include "library/library_error.h"
#include "python_module.h"

namespace kerbonix::python {

void add_error_translation() {
  pybind11::register_exception_translator([](std::exception_ptr failure) {
    try {
      if (failure) std::rethrow_exception(failure);
    } catch (const library::LibraryError& error) {
      // The type for a kind that neither test below picks.
      PyObject* type = PyExc_OSError;
      if (error.kind == library::ErrorKind::argument) type = PyExc_ValueError;
      if (error.kind == library::ErrorKind::missing_file) type = PyExc_FileNotFoundError;
      PyErr_SetString(type, error.message.c_str());
    }
  });
}

}  // namespace kerbonix::python

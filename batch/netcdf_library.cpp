/*
 * Loads the NetCDF library while the program runs and keeps its functions as a table of typed
 * pointers. The first call of netcdf_library goes through load, which opens the library and looks
 * up each function by name; an absent library or name ends in fail_data. Later calls return the
 * same table.
 */
#include "batch/netcdf_library.h"

#include <dlfcn.h>

#include <string>

#include "batch/batch_error.h"

namespace kerbonix::batch {

namespace {

// The handle is kept for the life of the process: the library is never unloaded.
void* open_library() {
  void* handle = dlopen(KERBONIX_NETCDF_SONAME, RTLD_NOW | RTLD_LOCAL);
  if (!handle) fail_data(std::string("NetCDF output needs ") + KERBONIX_NETCDF_SONAME + ": " + dlerror());
  return handle;
}

template <class Function>
Function symbol(void* handle, const char* name) {
  void* address = dlsym(handle, name);
  if (!address) fail_data(std::string(KERBONIX_NETCDF_SONAME) + " has no " + name);
  return reinterpret_cast<Function>(address);
}

NetcdfLibrary load() {
  void* handle = open_library();
  // dlsym also searches the libraries that the opened one depends on, so an HDF5 function can be
  // found through the same handle. This has to come before the first NetCDF call: HDF5 must be
  // told not to register its cleanup at exit before it initializes itself.
  symbol<int (*)()>(handle, "H5dont_atexit")();
  // decltype takes each function's type from the NetCDF header without creating a link-time
  // reference to the function.
  return {
      .create = symbol<decltype(&::nc_create)>(handle, "nc_create"),
      .put_att_text = symbol<decltype(&::nc_put_att_text)>(handle, "nc_put_att_text"),
      .put_att_double = symbol<decltype(&::nc_put_att_double)>(handle, "nc_put_att_double"),
      .def_dim = symbol<decltype(&::nc_def_dim)>(handle, "nc_def_dim"),
      .def_var = symbol<decltype(&::nc_def_var)>(handle, "nc_def_var"),
      .def_var_chunking = symbol<decltype(&::nc_def_var_chunking)>(handle, "nc_def_var_chunking"),
      .set_var_chunk_cache = symbol<decltype(&::nc_set_var_chunk_cache)>(handle, "nc_set_var_chunk_cache"),
      .def_var_deflate = symbol<decltype(&::nc_def_var_deflate)>(handle, "nc_def_var_deflate"),
      .def_var_fill = symbol<decltype(&::nc_def_var_fill)>(handle, "nc_def_var_fill"),
      .enddef = symbol<decltype(&::nc_enddef)>(handle, "nc_enddef"),
      .put_var_int = symbol<decltype(&::nc_put_var_int)>(handle, "nc_put_var_int"),
      .put_var_double = symbol<decltype(&::nc_put_var_double)>(handle, "nc_put_var_double"),
      .put_vara_double = symbol<decltype(&::nc_put_vara_double)>(handle, "nc_put_vara_double"),
      .close = symbol<decltype(&::nc_close)>(handle, "nc_close"),
      .strerror = symbol<decltype(&::nc_strerror)>(handle, "nc_strerror"),
  };
}

}  // namespace

const char* netcdf_library_name() { return KERBONIX_NETCDF_SONAME; }

const NetcdfLibrary& netcdf_library() {
  // Initialized once even when several threads arrive together; if load throws, the next call
  // tries again.
  static const NetcdfLibrary library = load();
  return library;
}

}  // namespace kerbonix::batch

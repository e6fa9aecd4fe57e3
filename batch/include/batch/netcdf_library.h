// The NetCDF C library, loaded when a run first writes a NetCDF file. Linked to the
// program, it and the forty libraries it needs (HDF5, curl, TLS, ...) were loaded at
// every start: some 7 ms of every run, of a CSV run as much as of a NetCDF one.
#pragma once

#include <netcdf.h>

namespace kerbonix::batch {

// The functions the NetCDF writer calls, under their names without the prefix.
struct NetcdfLibrary {
  decltype(&::nc_create) create;
  decltype(&::nc_put_att_text) put_att_text;
  decltype(&::nc_put_att_double) put_att_double;
  decltype(&::nc_def_dim) def_dim;
  decltype(&::nc_def_var) def_var;
  decltype(&::nc_def_var_chunking) def_var_chunking;
  decltype(&::nc_set_var_chunk_cache) set_var_chunk_cache;
  decltype(&::nc_def_var_deflate) def_var_deflate;
  decltype(&::nc_def_var_fill) def_var_fill;
  decltype(&::nc_enddef) enddef;
  decltype(&::nc_put_var_int) put_var_int;
  decltype(&::nc_put_var_double) put_var_double;
  decltype(&::nc_put_vara_double) put_vara_double;
  decltype(&::nc_close) close;
  decltype(&::nc_strerror) strerror;
};

// The shared-object name by which the library is loaded: that of the library found at
// the build.
const char* netcdf_library_name();

// Loads the library on the first call, from any thread, and turns off the exit handler
// of the HDF5 library beneath it before anything starts it (it crashed on a file whose
// close had failed, and every file is closed by its writer). Throws BatchError naming
// the library and the loader's reason when it cannot be loaded.
const NetcdfLibrary& netcdf_library();

}  // namespace kerbonix::batch

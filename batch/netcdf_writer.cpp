/*
 * Writes the values of a grid to a NetCDF-4 file, one variable per field over the axes that the
 * grid has. The constructor creates the file, defines its attributes, dimensions and variables,
 * and then writes the coordinates; write puts one chunk of each field in its place, and finish
 * closes the file and reports a failure. The constructor records in present_ which axes exist, and
 * write uses it to pick the matching chunk bounds. Library results pass through check, which turns
 * a failure into an error message.
 */
#include "batch/netcdf_writer.h"

#include <netcdf.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "batch/batch_error.h"

namespace kerbonix::batch {

namespace {

// A write that the HDF5 layer fails is reported as "HDF error"; the system's reason, when
// the storage failed, is left in errno.
bool storage_failed(int error_number) {
  return error_number == ENOSPC || error_number == EDQUOT || error_number == EFBIG || error_number == EIO;
}

// The chunks are written in the grid's order, so at most two storage chunks are being
// filled at a time: a cache of a few, with the filled ones evicted first, writes each
// chunk to the file as soon as it is whole, during the run, instead of keeping many for
// the close to write on one thread (the library's default is 16 MiB a variable).
constexpr std::size_t open_chunks_cache = 4;
// Hash slots of the cache. A prime number well above the four chunks held makes it unlikely that
// two of them compete for one slot.
constexpr std::size_t open_chunks_slots = 31;

// The uncompressed size of one storage chunk: 100 x 50 values take 20,000 bytes as floats and
// 40,000 as doubles, so the cache of four is 80,000 or 160,000 bytes.
std::size_t chunk_bytes(const std::vector<std::size_t>& chunk, bool float32) {
  std::size_t bytes = float32 ? sizeof(float) : sizeof(double);
  for (std::size_t extent : chunk) bytes *= extent;
  return bytes;
}

// Does nothing once status holds an error, so a series of calls can be followed by a single check
// that reports the first failure.
void put_text(int file, int variable, const char* attribute, std::string_view text, int& status) {
  if (status == NC_NOERR) status = netcdf_library().put_att_text(file, variable, attribute, text.size(), text.data());
}

struct Description {
  GridUnit unit;
  std::string_view long_name;
  std::string_view comment;
  std::string_view standard_name;
  std::string_view cf_axis;
};

// The attributes that describe a variable, in this order; those it has not are left out.
void put_description(int file, int variable, const Description& description, int& status) {
  put_text(file, variable, "units", grid_unit(description.unit).netcdf, status);
  put_text(file, variable, "long_name", description.long_name, status);
  if (!description.comment.empty()) put_text(file, variable, "comment", description.comment, status);
  if (!description.standard_name.empty()) put_text(file, variable, "standard_name", description.standard_name, status);
  if (!description.cf_axis.empty()) put_text(file, variable, "axis", description.cf_axis, status);
}

}  // namespace

// path is where the file is created and name is what the error messages show. The library is
// loaded in the initializer list, so a failure to load it comes before any file exists.
NetcdfWriter::NetcdfWriter(const std::string& path, std::string name, const Grid& grid, const QuantityRow& quantity,
                           const GridBox& storage_box, std::span<const GridAttribute> attributes,
                           const ValueStorage& storage)
    : nc_(netcdf_library()), name_(std::move(name)) {
  // NC_NOCLOBBER makes the creation fail if the path already exists. The chunking and compression
  // below need the NC_NETCDF4 format.
  check(nc_.create(path.c_str(), NC_NETCDF4 | NC_NOCLOBBER, &file_));
  int status = NC_NOERR;
  const std::string program = "Kerbonix-batch";
  put_text(file_, NC_GLOBAL, "Conventions", "CF-1.8", status);
  put_text(file_, NC_GLOBAL, "title", std::string(quantity.name) + " from Kerbonix-batch", status);
  put_text(file_, NC_GLOBAL, "program", program, status);
  put_text(file_, NC_GLOBAL, "program_version", KERBONIX_VERSION, status);
  for (const GridAttribute& attribute : attributes) {
    // An attribute holds either text or numbers; empty text selects the numbers, written as an
    // array of doubles.
    if (!attribute.text.empty()) {
      put_text(file_, NC_GLOBAL, attribute.name.c_str(), attribute.text, status);
    } else if (status == NC_NOERR) {
      status = nc_.put_att_double(file_, NC_GLOBAL, attribute.name.c_str(), NC_DOUBLE, attribute.numbers.size(),
                                  attribute.numbers.data());
    }
  }
  check(status);

  // Dimensions and coordinate variables, dates first.
  const std::array<const Axis*, grid_dimensions> dimensions = grid.dimension_axes();
  // These lists hold the present axes without gaps, while dimensions, present_ and storage_box are
  // indexed by the grid's own place d. With axes at places 0 and 2 only, dimension_ids has two
  // entries, and the second comes from place 2.
  std::vector<int> dimension_ids;
  std::vector<std::size_t> storage_chunk;
  std::vector<std::pair<int, const Axis*>> coordinates;
  for (std::size_t d = 0; d < grid_dimensions; ++d) {
    present_[d] = dimensions[d] != nullptr;
    if (!dimensions[d]) continue;
    const GridAxisDefinition& axis = grid_axis(dimensions[d]->kind);
    const std::string axis_name(axis.name);
    int dimension = 0, variable = 0;
    check(nc_.def_dim(file_, axis_name.c_str(), dimensions[d]->values.size(), &dimension));
    check(nc_.def_var(file_, axis_name.c_str(), axis.whole_numbers ? NC_INT : NC_DOUBLE, 1, &dimension, &variable));
    put_description(file_, variable, {axis.unit, axis.long_name, axis.comment, axis.standard_name, axis.cf_axis},
                    status);
    if (axis.utc_instants) put_text(file_, variable, "calendar", "proleptic_gregorian", status);
    check(status);
    dimension_ids.push_back(dimension);
    storage_chunk.push_back(storage_box[d]);
    // The axis pointer refers to the caller's grid and is used again after enddef, when the
    // coordinate values are written.
    coordinates.emplace_back(variable, dimensions[d]);
  }

  // The library rounds each double to the nearest float as it writes a float variable.
  const double fill = std::numeric_limits<double>::quiet_NaN();
  const float fill32 = std::numeric_limits<float>::quiet_NaN();
  for (const QuantityField& field : quantity.fields) {
    const GridVariableDefinition& definition = grid_variable(field.variable);
    const std::string field_name(definition.name);
    int variable = 0;
    check(nc_.def_var(file_, field_name.c_str(), storage.float32 ? NC_FLOAT : NC_DOUBLE,
                      static_cast<int>(dimension_ids.size()), dimension_ids.data(), &variable));
    // A variable without dimensions is a scalar, which can be neither chunked nor compressed.
    if (!dimension_ids.empty()) {
      check(nc_.def_var_chunking(file_, variable, NC_CHUNKED, storage_chunk.data()));
      check(nc_.set_var_chunk_cache(file_, variable, open_chunks_cache * chunk_bytes(storage_chunk, storage.float32),
                                    open_chunks_slots, 1.0f));
      // The two ones turn on the shuffle filter and deflate. Shuffling groups the bytes of equal
      // significance, which usually helps floating-point values compress. Level 0 leaves the
      // variable uncompressed.
      if (storage.deflate_level > 0) check(nc_.def_var_deflate(file_, variable, 1, 1, storage.deflate_level));
    }
    // The fill value goes through an untyped pointer, so it must have the variable's own type: the
    // float NaN for NC_FLOAT, the double NaN otherwise. Points that are not written read back as
    // NaN.
    check(nc_.def_var_fill(file_, variable, NC_FILL, storage.float32 ? static_cast<const void*>(&fill32) : &fill));
    put_description(file_, variable, {definition.unit, field.long_name, field.comment, field.standard_name, ""},
                    status);
    check(status);
    variables_.push_back(variable);
  }
  // Chunking, compression and fill values have to be set before this call; the library refuses to
  // change them once definitions have ended.
  check(nc_.enddef(file_));

  for (const auto& [variable, axis] : coordinates) {
    if (grid_axis(axis->kind).whole_numbers) {
      // Axis values are kept as doubles, so whole-number axes are copied to int to match their
      // NC_INT variable.
      const std::vector<int> months(axis->values.begin(), axis->values.end());
      check(nc_.put_var_int(file_, variable, months.data()));
    } else {
      check(nc_.put_var_double(file_, variable, axis->values.data()));
    }
  }
}

// Closes a file that finish did not reach, for instance after a failed write. The status is
// dropped because a destructor must not throw.
NetcdfWriter::~NetcdfWriter() {
  if (file_ >= 0) nc_.close(file_);
}

void NetcdfWriter::reserve(ChunkResult& result, std::size_t max_points, std::size_t fields) const {
  // Room for the largest chunk with its fields one after another. The text buffer is left alone,
  // as this format has no text to prepare.
  result.values.resize(max_points * fields);
}

void NetcdfWriter::write(const Chunk& chunk, const ChunkResult& result) {
  std::size_t start[grid_dimensions], count[grid_dimensions];
  // rank counts the axes present, so start and count line up with the dimensions in the order in
  // which the constructor defined them.
  std::size_t rank = 0;
  for (std::size_t d = 0; d < grid_dimensions; ++d) {
    if (!present_[d]) continue;
    start[rank] = chunk.start[d];
    count[rank] = chunk.count[d];
    ++rank;
  }
  const std::size_t points = chunk.point_count();
  for (std::size_t f = 0; f < variables_.size(); ++f) {
    // Fields are packed by this chunk's own point count, not by the reserved maximum: in a chunk
    // of 1,000 points, field 2 begins at value 2,000. For a float variable the library converts
    // the doubles.
    check(nc_.put_vara_double(file_, variables_[f], start, count, result.values.data() + f * points));
  }
}

void NetcdfWriter::finish() {
  const int status = nc_.close(file_);
  // Cleared before the check, so that if the check throws, the destructor does not close the same
  // file again. Closing writes out what is still cached, so a storage failure may first show here.
  file_ = -1;
  check(status);
}

void NetcdfWriter::check(int status) const {
  if (status == NC_NOERR) return;
  // Copied before anything else is called, since later calls may change errno. A storage error is
  // reported with the system's reason, any other with the library's text for the status.
  const int error_number = errno;
  if (storage_failed(error_number)) fail_write(name_, error_number);
  fail_data(name_ + ": " + nc_.strerror(status));
}

}  // namespace kerbonix::batch

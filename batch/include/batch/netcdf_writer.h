// The NetCDF format (netCDF-4, CF conventions): a dimension and a coordinate variable
// per axis, the result variables with units, names and comments and a NaN _FillValue,
// global attributes naming the program and its version, then the run's own. Each chunk is
// written as one hyperslab, so memory stays bounded whatever the size of the grid.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "batch/grid.h"
#include "batch/netcdf_library.h"
#include "output_format/grid_attribute.h"
#include "quantities/quantity.h"
#include "batch/output_formats.h"
#include "batch/result_writer.h"

namespace kerbonix::batch {

class NetcdfWriter : public ResultWriter {
 public:
  // Creates the file at path, defines everything and writes the coordinates; `name`
  // names the output in error messages. storage_box is the storage chunk of the result
  // variables.
  NetcdfWriter(const std::string& path, std::string name, const Grid& grid, const QuantityRow& quantity,
               const GridBox& storage_box, std::span<const GridAttribute> attributes, const ValueStorage& storage);
  ~NetcdfWriter() override;

  void reserve(ChunkResult& result, std::size_t max_points, std::size_t fields) const override;
  void prepare(const Chunk&, ChunkResult&) const override {}
  void write(const Chunk& chunk, const ChunkResult& result) override;
  void finish() override;

 private:
  void check(int status) const;

  const NetcdfLibrary& nc_;
  std::string name_;
  int file_ = -1;
  std::array<bool, grid_dimensions> present_{};  // which of the dimensions the file has
  std::vector<int> variables_;                   // the result variables, in field order
};

}  // namespace kerbonix::batch

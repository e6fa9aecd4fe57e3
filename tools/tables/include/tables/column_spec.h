// The --columns choice of an import: which column of the file holds each
// orbital quantity, and in which unit and convention.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kerbonix::tables {

enum class TimeUnit { years, kyr, myr };
enum class AngleUnit { degrees, radians };

// A column by its position (counted from 1) or, when position is 0, by its header name.
struct ColumnRef {
  std::size_t position = 0;
  std::string name;
};

struct ColumnSpec {
  ColumnRef time;
  ColumnRef eccentricity;
  ColumnRef obliquity;
  ColumnRef perihelion;
  TimeUnit time_unit = TimeUnit::kyr;
  bool past_positive = false;  // ages: the past counted positive
  AngleUnit obliquity_unit = AngleUnit::radians;
  AngleUnit perihelion_unit = AngleUnit::radians;
  bool sun_perihelion = false;  // the Sun's perihelion longitude (282° today), not the Earth's (102°)
};

// Parses "time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:deg:sun" (the time unit
// ka is kyr, as the batch program writes it). Throws
// std::invalid_argument with a message that says what is wrong.
ColumnSpec parse_column_spec(std::string_view text);

// The accepted forms, for the usage text.
std::string_view column_spec_help();

}  // namespace kerbonix::tables

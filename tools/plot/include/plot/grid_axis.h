// The axes of a Kerbonix-batch grid as the plotter shows them: their names on the
// command line, their titles, and how their values read in titles and tick labels.
// Their names in the files are the grid files' own (output_format/grid_files.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "output_format/grid_files.h"
#include "plot/nice_ticks.h"

namespace kerbonix::plot {

// The axis of a NetCDF dimension name (time, latitude, ...), a name for --at (date,
// latitude, true_longitude, ...) or a CSV column name.
std::optional<GridAxis> grid_axis_named(std::string_view name);

// The name that --at takes.
std::string_view short_name(GridAxis kind);

// Every name that --at takes, as a list: "date, latitude, ..., angular_month".
std::string short_names();

// The axis title of a chart, such as "Latitude" or "True longitude (°)".
std::string axis_title(GridAxis kind);

// A value as a title reads it: "65° N", "true longitude 90°", "month 7", "date -21 kyr".
std::string value_phrase(GridAxis kind, double value);

// The two ends of an interval of true longitude as one phrase: "0° to 180°".
std::string interval_phrase(double from, double to);

// A tick label: latitudes with their hemisphere, longitudes in degrees.
std::string tick_text(GridAxis kind, double value, const AxisScale& scale);

// The ticks of an axis spanning [low, high]: every 30° on a longitude axis (the
// months' marks) and across more than 90° of latitude, whole months on a month axis,
// round numbers elsewhere.
AxisScale axis_scale(GridAxis kind, double low, double high, int target_ticks);

// The month whose 20th or so the Sun reaches at a longitude that is a multiple of 30°
// ("Mar" at 0°, "Jun" at 90°); empty for other axes and values.
std::string month_mark(GridAxis kind, double value);

}  // namespace kerbonix::plot

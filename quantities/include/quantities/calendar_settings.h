// The calendar of the calendar quantities from their settings: the checks of the
// settings and of the days and months they are asked for, and the attributes that
// describe the calendar in the grid files.
#pragma once

#include <string>
#include <vector>

#include "astro/calendar.h"
#include "output_format/grid_attribute.h"
#include "output_format/grid_files.h"
#include "quantities/quantity.h"
#include "quantities/settings.h"

namespace kerbonix {

// The calendar of settings that calendar_settings_fault accepts.
Calendar calendar_of(const QuantitySettings& settings);

// What is wrong with the year's length or the equinox, in words for the user; empty
// when nothing is: the year from 300 to 400 days, the equinox within the calendar year.
std::string calendar_settings_fault(const QuantitySettings& settings);

// What is wrong with a value of a calendar axis: a day that does not begin within the
// year, a month that is not 1 to 12; or with a local solar time, not 0 to 24 hours;
// empty when nothing is, and for other axes.
std::string calendar_place_fault(GridAxis axis, double value, const Calendar& calendar);

// For a quantity of the calendar: the calendar's name (as the CF calendar attribute for
// noleap and 360_day), its year, the orbit's year, the equinox and the months' starts;
// for one of the angular months their starts in true longitude. Nothing for the others.
std::vector<GridAttribute> calendar_attributes(const QuantityRow& row, const QuantitySettings& settings);

// Whether the quantity takes the calendar's settings.
bool takes_calendar(const QuantityRow& row);

}  // namespace kerbonix

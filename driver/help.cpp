/*
 * Prints two fixed pages of help text on the console, with a wait for the user between them. The
 * texts are constant arrays whose order is the order on the screen, and one helper writes both,
 * one record per entry. Nothing is computed or kept, so the help can be shown any number of times.
 */
#include "driver/help.h"

#include <span>

#include "textio/console.h"
#include "textio/list_output.h"

namespace kerbonix {

namespace {

// An empty entry is a record with no item.
constexpr const char* first_page[] = {
    "",
    " 1,2 :",
    "The daily insolation is computed for a given latitude",
    "of the Earth, and for a given position of the Earth ",
    "on its orbit. This position is sometime given by a ",
    "conventional date where the origine is at the moving",
    "equinox with conventional date 21 march",
    "As this terminology is confusing, in the present ",
    "program, the position of the Earth on its orbit is",
    "given either by its true longitude (1), or by the",
    "mean longitude (2), both expressed in degrees",
    "with origine at the moving equinox",
    "",
    "The true longitude is the true position angle of the",
    "Sun-Earth direction with respect to the equinox. ",
    "The mean longitude is a fictif angle which is ",
    "described by the Earth at constant velocity.",
    "The mean longitude is thus proportional to the time,",
    "and  should be the normal choice in many cases.",
    "",
    "",
    " press RETURN for MORE ",
};

constexpr const char* second_page[] = {
    " 3 :",
    " The monthly insolation correspond to the mean daily",
    "insolation over 1/12 of a year, that is 30 degrees",
    "of mean longitude, with origine at the equinox.",
    "",
    " 4 :",
    "The mean annual insolation is computed over a full",
    "revolution of the Earth around the Sun.",
    "",
    "",
};

// The span takes its length from the array, so lines can be added to a page without changing a
// count.
void write_page(std::span<const char* const> lines) {
  for (const char* line : lines) {
    if (*line == '\0') {
      write_list(console_unit);
    } else {
      write_list(console_unit, {line});
    }
  }
}

}  // namespace

void show_help() {
  // The first page has to end with its RETURN prompt, since the pause that follows is what the
  // prompt announces.
  write_page(first_page);
  pause_for_enter();
  write_page(second_page);
}

}  // namespace kerbonix

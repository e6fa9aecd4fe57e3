/*
 * Holds the console unit and the open file units in one table shared by the whole program. Lookups
 * go by number through find_unit(), and unit() adds the failure for a number that is not open. The
 * table owns its units, so a pointer or reference to one ends with remove_file_unit() or
 * replace_console().
 */
#include "textio/unit_table.h"

#include <vector>

#include "textio/console.h"

namespace kerbonix {

namespace {

// A file unit under its number; the numbers sit side by side for the lookup that
// every statement makes.
struct OpenFile {
  int number;
  // Held by pointer, so a unit stays at its address when the vector grows or closes a gap.
  std::unique_ptr<TextUnit> unit;
};

struct UnitTable {
  std::unique_ptr<TextUnit> console;
  std::vector<OpenFile> files;  // in the order of opening
};

UnitTable units{std::make_unique<TextUnit>(console_unit, UnitKind::console, 0, 1), {}};

}  // namespace

TextUnit* find_unit(int number) {
  if (number == console_unit) return units.console.get();
  for (const OpenFile& file : units.files) {
    if (file.number == number) return file.unit.get();
  }
  return nullptr;
}

TextUnit& unit(int number, Statement statement) {
  TextUnit* u = find_unit(number);
  if (u == nullptr) fail_in_library(library_message::unit_not_open, statement, number);
  return *u;
}

// The number must not be in use yet, since find_unit() stops at the first match.
void add_file_unit(std::unique_ptr<TextUnit> file) {
  const int number = file->number;
  units.files.push_back({number, std::move(file)});
}

void remove_file_unit(const TextUnit& file) {
  auto& files = units.files;
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (it->unit.get() == &file) {
      // This destroys the unit, so file must not be used afterwards.
      files.erase(it);
      return;
    }
  }
}

bool first_file_unit(int& number) {
  if (units.files.empty()) return false;
  number = units.files.front().number;
  return true;
}

void replace_console(int input_fd, int output_fd) {
  units.console = std::make_unique<TextUnit>(console_unit, UnitKind::console, input_fd, output_fd);
}

}  // namespace kerbonix

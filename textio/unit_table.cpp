#include "textio/unit_table.h"

#include <array>
#include <vector>

#include "textio/console.h"

namespace kerbonix {

namespace {

// A file unit under its number; the numbers sit side by side for the lookup that
// every statement makes.
struct OpenFile {
  int number;
  std::unique_ptr<TextUnit> unit;
};

// Small unit numbers (all that the programs use) are also found by direct index: every
// statement makes this lookup, and a search would branch on the number at each one.
constexpr int indexed_numbers = 128;

struct UnitTable {
  std::unique_ptr<TextUnit> console;
  std::vector<OpenFile> files;  // in the order of opening
  std::array<TextUnit*, indexed_numbers> by_number{};
};

bool is_indexed(int number) { return number >= 0 && number < indexed_numbers; }

UnitTable units{std::make_unique<TextUnit>(console_unit, UnitKind::console, 0, 1), {}};

}  // namespace

TextUnit* find_unit(int number) {
  if (is_indexed(number)) return units.by_number[static_cast<std::size_t>(number)];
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

void add_file_unit(std::unique_ptr<TextUnit> file) {
  const int number = file->number;
  if (is_indexed(number)) units.by_number[static_cast<std::size_t>(number)] = file.get();
  units.files.push_back({number, std::move(file)});
}

void remove_file_unit(const TextUnit& file) {
  auto& files = units.files;
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (it->unit.get() == &file) {
      if (is_indexed(it->number)) units.by_number[static_cast<std::size_t>(it->number)] = nullptr;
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

// Fuzz target: list-directed input of integers, reals and texts from arbitrary records,
// on the console and on a file unit, mixed with fixed-width text reads, pauses and steps
// back. The first four bytes choose the statements; the rest are the records.
//   byte 0: targets per statement (1 + bits 0-1), file unit (bit 2), end-of-file branch (bit 3)
//   byte 1: the kind of each target, two bits each (integer, real, text, text)
//   byte 2: length of the text targets (1 to 64)
//   byte 3: the kind of statements 0 to 3, two bits each, repeating (read_list, read_list,
//           read_text_field, pause_for_enter on the console or backspace_line on the file)
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "fuzz/memory_file.h"
#include "textio/console.h"
#include "textio/file_position.h"
#include "textio/list_input.h"
#include "textio/file_statements.h"

namespace kerbonix::fuzz {
namespace {

constexpr int file_unit = 31;
constexpr int statement_limit = 200;
constexpr std::size_t guard = 8;
constexpr char guard_byte = '\x5A';

// A text target between guard bytes that no read may touch.
struct GuardedText {
  std::array<char, guard + 64 + guard> bytes;
  std::size_t length;

  explicit GuardedText(std::size_t text_length) : length(text_length) { bytes.fill(guard_byte); }
  std::span<char> field() { return {bytes.data() + guard, length}; }
  bool guards_intact() const {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if ((i < guard || i >= guard + length) && bytes[i] != guard_byte) return false;
    }
    return true;
  }
};

// The variables that the reads fill: up to four list targets, and one more text for the
// fixed-width reads. `texts` never grows past its reserve, so the fields stay in place.
struct Targets {
  static constexpr std::size_t most_texts = 5;
  Targets() { texts.reserve(most_texts); }
  std::array<std::int32_t, 4> integers{};
  std::array<double, 4> reals{};
  std::vector<GuardedText> texts;
  std::vector<ReadTarget> list;
};

void run(std::string_view plan, std::string_view records) {
  const int target_count = 1 + (plan[0] & 3);
  const bool on_file = (plan[0] & 4) != 0;
  const AtEnd at_end = (plan[0] & 8) != 0 ? AtEnd::branch : AtEnd::report;
  const std::size_t text_length = 1 + static_cast<unsigned char>(plan[2]) % 64;

  Targets targets;
  for (int i = 0; i < target_count; ++i) {
    switch ((static_cast<unsigned char>(plan[1]) >> (2 * i)) & 3) {
      case 0:
        targets.list.emplace_back(targets.integers[i]);
        break;
      case 1:
        targets.list.emplace_back(targets.reals[i]);
        break;
      default:
        targets.list.emplace_back(targets.texts.emplace_back(text_length).field());
        break;
    }
  }
  GuardedText& record_field = targets.texts.emplace_back(text_length);

  static MemoryFile input;
  input.assign(records);
  int number = console_unit;
  if (on_file) {
    open_unit(file_unit, input.name(), OpenStatus::old);
    number = file_unit;
  } else {
    attach_fuzz_console(input);
  }

  auto check_guards = [&] {
    for (const GuardedText& text : targets.texts) {
      if (!text.guards_intact()) finding("a text read wrote outside its field");
    }
  };
  for (int s = 0; s < statement_limit; ++s) {
    switch ((static_cast<unsigned char>(plan[3]) >> (2 * (s % 4))) & 3) {
      case 0:
      case 1: {
        // read_list takes an initializer list: hand it the chosen targets by count.
        const std::vector<ReadTarget>& t = targets.list;
        bool read = true;
        switch (t.size()) {
          case 1:
            read = read_list(number, {t[0]}, at_end);
            break;
          case 2:
            read = read_list(number, {t[0], t[1]}, at_end);
            break;
          case 3:
            read = read_list(number, {t[0], t[1], t[2]}, at_end);
            break;
          default:
            read = read_list(number, {t[0], t[1], t[2], t[3]}, at_end);
            break;
        }
        check_guards();
        if (!read) return;
        break;
      }
      case 2:
        read_text_field(number, record_field.field());
        check_guards();
        break;
      default:
        if (on_file) {
          backspace_line(number);
        } else {
          pause_for_enter();
        }
        break;
    }
  }
}

}  // namespace
}  // namespace kerbonix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kerbonix::fuzz;
  if (size < 4) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  run_statements([&] { run(bytes.substr(0, 4), bytes.substr(4)); });
  return 0;
}

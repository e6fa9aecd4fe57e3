// Fuzz target: the group reader on arbitrary parameter-file bytes. The group has the
// keys of the parameter file plus a text of three characters, so that long values are
// cut; the reader runs twice on the unit, the second time after the first group.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "fuzz/fuzz_session.h"
#include "fuzz/memory_file.h"
#include "textio/group_reader.h"
#include "textio/file_statements.h"

namespace kerbonix::fuzz {
namespace {

constexpr int parameter_unit = 18;
constexpr std::size_t guard = 8;
constexpr char guard_byte = '\x5A';

// The lengths of the group's text fields, and where each starts in the guarded store.
constexpr std::size_t text_lengths[] = {50, 50, 50, 50, 3};
constexpr std::size_t text_start(std::size_t index) {
  std::size_t at = guard;
  for (std::size_t i = 0; i < index; ++i) at += text_lengths[i] + guard;
  return at;
}
constexpr std::size_t text_count = std::size(text_lengths);

// The text fields of the group, each between guard bytes that no assignment may touch.
class TextStore {
 public:
  TextStore() { bytes_.fill(guard_byte); }
  std::span<char> field(std::size_t index) { return {bytes_.data() + text_start(index), text_lengths[index]}; }
  bool guards_intact() const {
    for (std::size_t i = 0; i < text_count; ++i) {
      for (std::size_t g = 0; g < guard; ++g) {
        if (bytes_[text_start(i) - guard + g] != guard_byte ||
            bytes_[text_start(i) + text_lengths[i] + g] != guard_byte) {
          return false;
        }
      }
    }
    return true;
  }

 private:
  std::array<char, text_start(text_count)> bytes_;
};

void read_twice(std::string_view parameter_file) {
  static MemoryFile file;
  file.assign(parameter_file);
  TextStore texts;
  std::array<double, 4> reals{};
  const GroupVariable variables[] = {
      {"nomascpos", GroupVariable::Kind::text, texts.field(0)},
      {"nomascneg", GroupVariable::Kind::text, texts.field(1)},
      {"nomprecpos", GroupVariable::Kind::text, texts.field(2)},
      {"nomprecneg", GroupVariable::Kind::text, texts.field(3)},
      {"pas", GroupVariable::Kind::real, {}, &reals[0]},
      {"datedebut", GroupVariable::Kind::real, {}, &reals[1]},
      {"datefin", GroupVariable::Kind::real, {}, &reals[2]},
      {"so", GroupVariable::Kind::real, {}, &reals[3]},
      {"short", GroupVariable::Kind::text, texts.field(4)},
  };
  const GroupDescriptor group{"NAMSTD", variables};
  run_statements([&] {
    open_unit(parameter_unit, file.name(), OpenStatus::old);
    read_group(parameter_unit, group);
    read_group(parameter_unit, group);
  });
  if (!texts.guards_intact()) finding("an assignment wrote outside its text field");
}

}  // namespace
}  // namespace kerbonix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kerbonix::fuzz::read_twice({reinterpret_cast<const char*>(data), size});
  return 0;
}

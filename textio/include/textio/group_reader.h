// The group reader: one named group of "name = value" assignments between a group
// start ("&NAME" or "$NAME") and an end marker ("/", "&", "$"), as in the parameter file.
#pragma once

#include <span>
#include <string_view>

namespace kerbonix {

struct GroupVariable {
  enum class Kind { text, real };
  std::string_view name;  // compared without regard to case
  Kind kind;
  std::span<char> text;    // text variables: the blank-padded field
  double* real = nullptr;  // real variables
};

struct GroupDescriptor {
  std::string_view name;
  std::span<const GroupVariable> variables;
};

// Reads the group from the unit, skipping text and other groups before it, and
// assigns every variable that it names; the others keep their values.
void read_group(int unit, const GroupDescriptor& group);

}  // namespace kerbonix

// One right-justified fixed-width number field of an output file, as the
// insolation programs write it: a number, a non-finite word, or asterisks.
#pragma once

#include <optional>
#include <string_view>

namespace kerbonix::plot {

enum class FieldKind {
  number,      // a finite value
  not_finite,  // "NaN", "Infinity", "-Inf" and the like
  too_wide,    // all asterisks: the value did not fit its field
};

struct FieldValue {
  FieldKind kind;
  double number;  // meaningful for FieldKind::number only
};

// The value of a field, or nothing when the text is not such a field.
std::optional<FieldValue> parse_fixed_field(std::string_view field);

}  // namespace kerbonix::plot

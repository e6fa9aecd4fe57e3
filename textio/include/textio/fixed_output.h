// Records of fixed-width fields: Fw.d for reals and nX for blank columns.
#pragma once

#include <initializer_list>

namespace kerbonix {

struct FieldFormat {
  enum class Kind { fixed, skip };
  Kind kind;
  int width;
  int decimals;
};

// Fw.d: a real right-justified in w characters with d decimals.
constexpr FieldFormat F(int width, int decimals) { return {FieldFormat::Kind::fixed, width, decimals}; }
// nX: n blank columns.
constexpr FieldFormat X(int count) { return {FieldFormat::Kind::skip, count, 0}; }

// Writes one record: the fields of `layout` in order, each F field taking the next value.
void write_fixed(int unit, std::initializer_list<FieldFormat> layout, std::initializer_list<double> values);

}  // namespace kerbonix

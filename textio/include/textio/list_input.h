// List-directed input: one statement reads values separated by blanks, commas or
// line ends into integer, real and text targets; also the fixed-width text read.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "textio/text_field.h"

namespace kerbonix {

class ReadTarget {
 public:
  enum class Kind { integer, real, text };
  ReadTarget(std::int32_t& value) : kind_(Kind::integer), integer_(&value) {}
  ReadTarget(double& value) : kind_(Kind::real), real_(&value) {}
  ReadTarget(std::span<char> text) : kind_(Kind::text), text_(text) {}
  template <std::size_t Length>
  ReadTarget(TextField<Length>& field) : ReadTarget(field.span()) {}

  Kind kind() const { return kind_; }
  std::int32_t& integer() const { return *integer_; }
  double& real() const { return *real_; }
  std::span<char> text() const { return text_; }

 private:
  Kind kind_;
  std::int32_t* integer_ = nullptr;
  double* real_ = nullptr;
  std::span<char> text_;
};

// What a read does at the end of a file: report it, or take the end-of-file branch.
enum class AtEnd { report, branch };

// Reads values for the targets, starting with the next record. Returns false when
// the end-of-file branch was taken (targets not yet filled keep their values).
bool read_list(int unit, std::initializer_list<ReadTarget> targets, AtEnd at_end = AtEnd::report);
bool read_list(int unit, std::span<const ReadTarget> targets, AtEnd at_end = AtEnd::report);

// Reads the next record into the field as it stands: its first characters, blank-padded.
void read_text_field(int unit, std::span<char> field);

}  // namespace kerbonix

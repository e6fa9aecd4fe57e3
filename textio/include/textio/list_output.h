// List-directed output: one statement writes one record of texts, integers and
// reals in the free layout, starting with one blank.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kerbonix {

class ListItem {
 public:
  ListItem(std::string_view text) : kind_(Kind::text), text_(text) {}
  ListItem(const char* text) : kind_(Kind::text), text_(text) {}
  ListItem(std::int32_t value) : kind_(Kind::integer), integer_(value) {}
  ListItem(double value) : kind_(Kind::real), real_(value) {}

  enum class Kind { text, integer, real };
  Kind kind() const { return kind_; }
  std::string_view text() const { return text_; }
  std::int32_t integer() const { return integer_; }
  double real() const { return real_; }

 private:
  Kind kind_;
  std::string_view text_;
  std::int32_t integer_ = 0;
  double real_ = 0.0;
};

void write_list(int unit, std::initializer_list<ListItem> items = {});

}  // namespace kerbonix

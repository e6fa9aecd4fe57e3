// The fields of a line of numbers: separated by blanks or tabs, or by one comma or
// semicolon with blanks around it.
#pragma once

#include <string_view>
#include <vector>

namespace kerbonix {

// The fields of a line, in order. Blanks around a comma or semicolon belong to it;
// two of them in a row, or one at the end, enclose an empty field.
void split_fields(std::string_view line, std::vector<std::string_view>& fields);

// Whether the line holds nothing but blanks, tabs and a CR.
bool is_blank_line(std::string_view line);

}  // namespace kerbonix

// Text made safe for an XML document in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kerbonix::plot {

// Valid UTF-8 stays as it is; any other byte is taken as ISO 8859-1, so a
// 0xB0 becomes "°". Control characters that XML forbids become U+FFFD.
std::string to_xml_utf8(std::string_view text);

// to_xml_utf8 with the markup characters & < > " ' escaped.
std::string escape_xml(std::string_view text);

}  // namespace kerbonix::plot

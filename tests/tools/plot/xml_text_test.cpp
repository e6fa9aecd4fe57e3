// Text for the SVG document: the degree byte of the output files, valid and
// invalid UTF-8, forbidden control characters and markup characters.
#include "plot/xml_text.h"

#include <gtest/gtest.h>

namespace kerbonix::plot {
namespace {

struct TextCase {
  const char* input;
  const char* output;
};

TEST(EscapeXml, GivesValidEscapedUtf8) {
  const TextCase cases[] = {
      {"Latitude 65\xB0", "Latitude 65°"},
      {"Latitude 65°", "Latitude 65°"},
      {"a<b & c>\"d\" 'e'", "a&lt;b &amp; c&gt;&quot;d&quot; &apos;e&apos;"},
      {"run\x01.txt", "run\xEF\xBF\xBD.txt"},
      {"tab\there", "tab\there"},
      {"\xC3", "\xC3\x83"},
      {"\xE2\x82", "\xC3\xA2\xC2\x82"},
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"\xF0\x9F\x8C\x9E", "\xF0\x9F\x8C\x9E"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(escape_xml(c.input), c.output) << c.input;
}

}  // namespace
}  // namespace kerbonix::plot

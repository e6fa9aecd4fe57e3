// Messages kept to one line of UTF-8: control bytes and bytes outside well-formed
// UTF-8 escaped, everything else as given. The well-formed ranges are those of the
// Unicode standard's table of UTF-8 byte sequences (Table 3-7).
#include "cli/one_line.h"

#include <gtest/gtest.h>

#include <string>

namespace kerbonix::cli {
namespace {

TEST(OneLine, EscapesControlBytesAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"plain text, \"quoted\" \\ and ~", "plain text, \"quoted\" \\ and ~"},
      {"two\nlines\r\n", "two\\nlines\\r\\n"},
      {std::string("nul\0tab\t", 8), "nul\\x00tab\\t"},
      {"\x1b[31mred\x7f", "\\x1B[31mred\\x7F"},
      // Well formed: 2, 3 and 4 bytes, at the edges of their ranges.
      {"65\xC2\xB0 N, \xE2\x80\x93, \xF0\x9F\x8C\x8D, \xF4\x8F\xBF\xBF",
       "65\xC2\xB0 N, \xE2\x80\x93, \xF0\x9F\x8C\x8D, \xF4\x8F\xBF\xBF"},
      {"\xED\x9F\xBF\xEE\x80\x80", "\xED\x9F\xBF\xEE\x80\x80"},
      // Not: a Latin-1 degree sign, a lone continuation, overlong forms, a surrogate, beyond
      // U+10FFFF, a sequence cut short, and lead bytes that never begin one.
      {"65\xB0 N", "65\\xB0 N"},
      {"\x80", "\\x80"},
      {"\xC0\xAF\xC1\xBF", "\\xC0\\xAF\\xC1\\xBF"},
      {"\xE0\x9F\xBF", "\\xE0\\x9F\\xBF"},
      {"\xF0\x8F\xBF\xBF", "\\xF0\\x8F\\xBF\\xBF"},
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"\xE2\x80", "\\xE2\\x80"},
      {"\xE2\x80x", "\\xE2\\x80x"},
      {"\xF5\x80\x80\x80\xFF", "\\xF5\\x80\\x80\\x80\\xFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(one_line(c.text), c.line) << c.line;
}

TEST(ProgramMessage, NamesTheProgramBeforeTheMessageOnOneLine) {
  EXPECT_EQ(program_message("tool", "wrote a.svg"), "tool: wrote a.svg\n");
  EXPECT_EQ(program_message("tool", "a\nb"), "tool: a\\nb\n");
}

}  // namespace
}  // namespace kerbonix::cli

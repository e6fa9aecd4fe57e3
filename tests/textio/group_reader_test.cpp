// The group reader on parameter files: finding the group, the assignments it
// accepts, its end markers, and the failures it reports.
#include "textio/group_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/io_failure_check.h"
#include "text_test_support.h"
#include "textio/io_failure.h"
#include "textio/list_input.h"
#include "textio/text_field.h"
#include "textio/file_statements.h"

namespace kerbonix {
namespace {

constexpr int parameter_unit = 18;
// No group in these tests assigns -1, so a real that still holds it was not touched.
constexpr double unset = -1.0;
constexpr std::size_t name_length = 12;

// Two texts and two reals, like the parameter group; each text field is followed
// by guard characters that the reader must never touch.
struct Settings {
  // The reader is told of the first 12 characters only; the last 4 are the guards.
  std::array<char, name_length + 4> nomascpos;
  std::array<char, name_length + 4> nomascneg;
  double pas = unset;
  double so = unset;

  // Fills values and guards alike with '#', so an untouched text differs from one that was
  // assigned blanks.
  Settings() {
    nomascpos.fill('#');
    nomascneg.fill('#');
  }
  // Returns the whole field untrimmed, so the blanks that pad a short value are compared as well.
  std::string text(const std::array<char, name_length + 4>& field) const {
    return std::string(field.data(), name_length);
  }
  std::string guards(const std::array<char, name_length + 4>& field) const {
    return std::string(field.data() + name_length, 4);
  }
};

class GroupReaderTest : public testing::TextLayerTest {
 protected:
  // Reads the group from a file holding content; the unit stays open.
  void read_from(std::string_view content) {
    open_old_file(parameter_unit, "Kerbonix.par", content);
    // The spans cover name_length characters and leave the guards out; a real has an empty span
    // and a pointer instead. All of them point into settings, so the values stay there after this
    // array is gone.
    const GroupVariable variables[] = {
        {"nomascpos", GroupVariable::Kind::text, std::span<char>(settings.nomascpos.data(), name_length)},
        {"nomascneg", GroupVariable::Kind::text, std::span<char>(settings.nomascneg.data(), name_length)},
        {"pas", GroupVariable::Kind::real, {}, &settings.pas},
        {"so", GroupVariable::Kind::real, {}, &settings.so},
    };
    read_group(parameter_unit, {"NAMSTD", variables});
  }

  // The record after the group, "<end>" when there is none.
  std::string record_after() {
    // Shows where read_group left the unit. It consumes that record, so a second call would return
    // the one after it.
    TextField<20> field;
    try {
      read_text_field(parameter_unit, field.span());
    } catch (const IoFailure&) {
      return "<end>";
    }
    return std::string(field.trimmed());
  }

  Settings settings;
};

// One group and the state it must leave: the two reals, the first text, and the place in the file.
struct AcceptedCase {
  const char* label;
  const char* content;
  double pas;
  double so;
  const char* nomascpos;  // 12 characters; "#" marks an untouched field
  const char* after;      // the record the unit is left at
};

const char* const untouched_text = "############";

TEST_F(GroupReaderTest, AcceptedGroupsAssignWhatTheyName) {
  // An unquoted slash ends the group even inside a text: data/tab.dat assigns "data", the rest of
  // that line is skipped, and " pas = 9." is left as the next record. A null value, as in "pas =
  // ,", keeps what the variable held. In "2*5." the first 5 is taken and the second is surplus,
  // while "3*" stands for nulls only. When a key comes twice, the last value stays.
  const AcceptedCase cases[] = {
      {"free text before the group", "Parameters\n  of the run\n&NAMSTD\n so=1365.,pas=500.\n/\nafter", 500.0, 1365.0,
       untouched_text, "after"},
      {"foreign group with quoted slash", "&OTHER x = 'a/b', y='&'\n z=2 /\n&NAMSTD pas=1. /\nafter", 1.0, unset,
       untouched_text, "after"},
      {"foreign quote over a line end", "&OTHER x = 'a\n/b' /\n&NAMSTD pas=1. /\nafter", 1.0, unset, untouched_text,
       "after"},
      {"dollar and lower case", "$namstd\n pas=2.\n$end\nafter", 2.0, unset, untouched_text, "after"},
      {"mixed case and leading blanks", "   &NamStd\n pas=2. /\nafter", 2.0, unset, untouched_text, "after"},
      {"name followed by a comma is foreign", "&NAMSTD, pas=3. /\n&NAMSTD pas=4. /\nafter", 4.0, unset, untouched_text,
       "after"},
      {"longer name is foreign", "&NAMSTDX pas=3. /\n&NAMSTD pas=4. /\nafter", 4.0, unset, untouched_text, "after"},
      {"marker not first on its line", "see &NAMSTD pas=3. /\n&NAMSTD pas=4. /\nafter", 4.0, unset, untouched_text,
       "after"},
      {"value on the next line", "&NAMSTD\n so =\n\n 1365.\n/\nafter", unset, 1365.0, untouched_text, "after"},
      {"slash inside an unquoted text", "&NAMSTD\n nomascpos = data/tab.dat\n pas = 9.\n/\n", unset, unset,
       "data        ", "pas = 9."},
      {"null value", "&NAMSTD\n pas = ,\n so = 2.\n/\nafter", unset, 2.0, untouched_text, "after"},
      {"exponent form", "&NAMSTD\n PAS = 1e3\n/\nafter", 1000.0, unset, untouched_text, "after"},
      {"plain form", "&NAMSTD\n pas=1000\n/\nafter", 1000.0, unset, untouched_text, "after"},
      {"key given twice", "&NAMSTD pas=1. so=5. pas=2. /\nafter", 2.0, 5.0, untouched_text, "after"},
      {"name split by a blank", "&NAMSTD\n p as = 5.\n/\nafter", 5.0, unset, untouched_text, "after"},
      {"name split over lines and a comment", "&NAMSTD\n pa ! part\n s\n = 6.\n/\nafter", 6.0, unset, untouched_text,
       "after"},
      {"tabs", "&NAMSTD\n\tpas\t=\t7.\t/\nafter", 7.0, unset, untouched_text, "after"},
      {"comments", "&NAMSTD ! start\n ! a whole line\n so = 2. ! the constant\n/ ! end\nafter", unset, 2.0,
       untouched_text, "after"},
      {"quoted over a line end", "&NAMSTD\n nomascpos = 'ab\ncd.dat'\n/\nafter", unset, unset, "abcd.dat    ", "after"},
      {"doubled quotes", "&NAMSTD nomascpos = \"a\"\"b'c\" /\nafter", unset, unset, "a\"b'c       ", "after"},
      {"quoted blank, comma and slash", "&NAMSTD nomascpos = 'a b,c/d' /\nafter", unset, unset, "a b,c/d     ",
       "after"},
      {"empty quoted string", "&NAMSTD nomascpos = '' /\nafter", unset, unset, "            ", "after"},
      {"text cut to its field", "&NAMSTD nomascpos = abcdefghijklmnopq /\nafter", unset, unset, "abcdefghijkl",
       "after"},
      {"end marker &END", "&NAMSTD\n pas=1.\n&END\nafter", 1.0, unset, untouched_text, "after"},
      {"end marker &", "&NAMSTD\n pas=1.\n&\nafter", 1.0, unset, untouched_text, "after"},
      {"end marker $", "&NAMSTD\n pas=1.\n $ so=3.\nafter", 1.0, unset, untouched_text, "after"},
      {"marker right after a value", "&NAMSTD so=2./ pas=3.\nafter", unset, 2.0, untouched_text, "after"},
      {"marker where a value begins", "&NAMSTD so=/ pas=3.\nafter", unset, unset, untouched_text, "after"},
      {"group naming nothing", "&NAMSTD\n/\nafter", unset, unset, untouched_text, "after"},
      {"extra values are ignored", "&NAMSTD\n pas = 1. 2. 3.\n 4.\n so = 5.\n/\nafter", 1.0, 5.0, untouched_text,
       "after"},
      {"repeat count", "&NAMSTD pas = 2*5. so = 3*, /\nafter", 5.0, unset, untouched_text, "after"},
      {"last line without LF", "&NAMSTD pas = 8. /", 8.0, unset, untouched_text, "<end>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh start for each case; otherwise a value from the case before could pass for one just
    // assigned.
    settings = Settings();
    read_from(c.content);
    EXPECT_EQ(settings.pas, c.pas);
    EXPECT_EQ(settings.so, c.so);
    EXPECT_EQ(settings.text(settings.nomascpos), c.nomascpos);
    // No accepted case names this variable, so any change to it would be a stray write.
    EXPECT_EQ(settings.text(settings.nomascneg), untouched_text);
    EXPECT_EQ(settings.guards(settings.nomascpos), "####");
    // Has to come before the close, since it reads on from where the group ended.
    EXPECT_EQ(record_after(), c.after);
    close_unit(parameter_unit);
  }
}

TEST_F(GroupReaderTest, ExtraTextValuesStayWithinTheirVariable) {
  // The second text has 28 characters, more than the field and its guards together, so storing it
  // after the first value would show in the guards. In "x y" the blank parts two values, and only
  // the x is kept.
  read_from("&NAMSTD\n nomascpos = 'first' 'second-longer-than-the-field'\n nomascneg = x y\n/\n");
  EXPECT_EQ(settings.text(settings.nomascpos), "first       ");
  EXPECT_EQ(settings.text(settings.nomascneg), "x           ");
  EXPECT_EQ(settings.guards(settings.nomascpos), "####");
  EXPECT_EQ(settings.guards(settings.nomascneg), "####");
}

TEST_F(GroupReaderTest, TheFullParameterGroup) {
  // Covers together what the cases above try singly: assignments parted by a comma or by blanks, a
  // comment behind a value, and PAS in capitals matching the lower-case name.
  read_from(
      "&NAMSTD\n"
      " nomascpos = 'tabpos.dat', nomascneg = 'tabneg.dat'   ! element tables\n"
      " PAS = 1000.  so = 1365.\n"
      "/\n");
  EXPECT_EQ(settings.text(settings.nomascpos), "tabpos.dat  ");
  EXPECT_EQ(settings.text(settings.nomascneg), "tabneg.dat  ");
  EXPECT_EQ(settings.pas, 1000.0);
  EXPECT_EQ(settings.so, 1365.0);
}

// One group that must be refused, and the library message its read fails with.
struct RefusedCase {
  const char* label;
  const char* content;
  std::string_view message;
};

TEST_F(GroupReaderTest, RefusedGroupsFailTheReadOfTheirUnit) {
  // Several mistakes surface only as the end of the file, because the reader goes on looking: an
  // unclosed quote takes the "/" line into its text, and a name without "=" is searched past the
  // marker. A surplus value is ignored when the next name starts a new line, but in "1 2 so =
  // 1365." on one line it spoils the name. Quotes are not stripped from a real, so '1365.' fails
  // on its characters.
  const RefusedCase cases[] = {
      {"empty file", "", library_message::end_of_file},
      {"no group start", "free text\nmore text\n", library_message::end_of_file},
      {"only a foreign group", "&OTHER x='/'\n y=1\n", library_message::end_of_file},
      {"no end marker", "&NAMSTD\n so = 1.\n", library_message::end_of_file},
      {"unclosed quote", "&NAMSTD\n nomascpos = 'tab.dat\n/\n", library_message::end_of_file},
      {"name without =", "&NAMSTD\n pas\n/\n", library_message::end_of_file},
      {"second value runs into a name", "&NAMSTD\n pas = 1 2 so = 1365.\n/\n", library_message::variable_not_in_group},
      {"misspelt key", "&NAMSTD\n pass = 1.\n/\n", library_message::variable_not_in_group},
      {"long name", "&NAMSTD\n nomascposnomascposnomascposnomascposnomascposnomascposnomascpos = 1\n/\n",
       library_message::variable_not_in_group},
      {"letters in a real", "&NAMSTD\n so = 13a5.\n/\n", library_message::illegal_numeric_character},
      {"quoted real", "&NAMSTD\n so = '1365.'\n/\n", library_message::illegal_numeric_character},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // read_from opens the file as well, but the expected kind is read: the open has to succeed and
    // the group alone be refused.
    testing::expect_failure([&] { read_from(c.content); },
                            {FailureSource::library, std::string(c.message), Statement::read, parameter_unit});
    close_unit(parameter_unit);
  }
}

}  // namespace
}  // namespace kerbonix

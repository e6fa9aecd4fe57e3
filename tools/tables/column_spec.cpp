// Each entry is role=column followed by :word options; the time and both angles
// need their unit, the direction of time and the perihelion convention have defaults.
#include "tables/column_spec.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace kerbonix::tables {
namespace {

// Parses the text of --columns into a ColumnSpec. parse_column_spec splits it at commas into
// entries, each entry at its first equals sign into role and rest, and the rest at colons into a
// column and option words. column_ref reads the column and role_options the words, and the results
// are gathered per role until all four are known to be present. Every rejection goes through
// refuse, which throws, so a returned spec is complete. The pieces are views into the caller's
// text until column_ref copies a name.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Returns at least one part, even for empty text, so words[0] can be read without a test.
// Separators are not merged: "a,,b" gives three parts, and a trailing comma gives an empty last
// one, which parse_column_spec refuses for want of an equals sign.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(trimmed(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Throws std::invalid_argument, which import_options turns into a usage error. Being noreturn, it
// lets callers go on as if the condition had been excluded.
[[noreturn]] void refuse(const std::string& message) { throw std::invalid_argument("--columns: " + message); }

// Text of digits only is a column number, anything else a name with position 0. A header name such
// as "1950" can therefore not be chosen by name.
ColumnRef column_ref(std::string_view role, std::string_view text) {
  if (text.empty()) refuse(std::string(role) + " names no column");
  if (text.find_first_not_of("0123456789") != std::string_view::npos) return {0, std::string(text)};
  std::size_t position = 0;
  for (const char digit : text) {
    position = position * 10 + static_cast<std::size_t>(digit - '0');
    // Tested after each digit, so a long row of digits is refused before position can overflow.
    if (position > 1'000'000)
      refuse("column " + std::string(text) + " of " + std::string(role) + " is beyond any file");
  }
  // Zero has to be refused because position 0 marks a column given by name.
  if (position == 0) refuse("columns are counted from 1, so " + std::string(role) + "=0 names none");
  return {position, {}};
}

// Records one option of a role into its slot; a second value for the same slot is refused.
template <class Value>
void set_once(std::optional<Value>& slot, Value value, std::string_view role, std::string_view what) {
  // The same value twice is refused as well: time=1:yr:yr fails with "time is given two units".
  if (slot) refuse(std::string(role) + " is given two " + std::string(what) + "s");
  slot = value;
}

// An empty result is no error yet; role_options goes on to compare the word with the perihelion
// conventions.
std::optional<AngleUnit> angle_unit(std::string_view word) {
  if (word == "deg") return AngleUnit::degrees;
  if (word == "rad") return AngleUnit::radians;
  return std::nullopt;
}

// An empty field means that the word was not given. That keeps an explicit past-negative or earth,
// stored as false, apart from the default, so that set_once can notice a second choice.
struct RoleOptions {
  std::optional<TimeUnit> time_unit;
  std::optional<bool> past_positive;
  std::optional<AngleUnit> angle;
  std::optional<bool> sun;
};

// Checks the words against what the role allows. A returned time_unit is set for time, and a
// returned angle for obliquity and perihelion; parse_column_spec dereferences them relying on
// that.
RoleOptions role_options(std::string_view role, const std::vector<std::string_view>& words) {
  RoleOptions options;
  // Starts at 1 because words[0] is the column.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // An empty word, as in "time=1:", matches no option and ends here too.
    const auto unknown = [&] { refuse("\"" + std::string(word) + "\" is not an option of " + std::string(role)); };
    if (role == "time") {
      if (word == "yr") set_once(options.time_unit, TimeUnit::years, role, "unit");
      else if (word == "kyr" || word == "ka") set_once(options.time_unit, TimeUnit::kyr, role, "unit");
      else if (word == "Myr") set_once(options.time_unit, TimeUnit::myr, role, "unit");
      else if (word == "past-negative") set_once(options.past_positive, false, role, "direction");
      else if (word == "past-positive") set_once(options.past_positive, true, role, "direction");
      else unknown();
    } else if (role == "obliquity" || role == "perihelion") {
      if (const auto unit = angle_unit(word)) set_once(options.angle, *unit, role, "unit");
      else if (role == "perihelion" && word == "earth") set_once(options.sun, false, role, "convention");
      else if (role == "perihelion" && word == "sun") set_once(options.sun, true, role, "convention");
      else unknown();
    } else {
      unknown();
    }
  }
  if (role == "time" && !options.time_unit) refuse("time needs its unit: time=N:yr, :kyr (or :ka) or :Myr");
  // Eccentricity is left out, having no unit; its words have all been refused above.
  if (role != "time" && role != "eccentricity" && !options.angle) {
    refuse(std::string(role) + " needs its unit: " + std::string(role) + "=N:deg or :rad");
  }
  return options;
}

}  // namespace

// For "perihelion=4:deg:sun" the slot of perihelion receives column 4, perihelion_unit becomes
// degrees and sun_perihelion true. Without the last word sun_perihelion would be false.
ColumnSpec parse_column_spec(std::string_view text) {
  ColumnSpec chosen;
  std::optional<ColumnRef> time, eccentricity, obliquity, perihelion;
  for (const std::string_view entry : split(text, ',')) {
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) refuse("\"" + std::string(entry) + "\" is not of the form role=column");
    const std::string_view role = trimmed(entry.substr(0, equals));
    const std::vector<std::string_view> words = split(entry.substr(equals + 1), ':');
    // Pointing at the role's variable lets one piece of code test for unknown and repeated roles
    // and store the column; a new role must be added here and in the check for missing ones.
    std::optional<ColumnRef>* slot = role == "time"           ? &time
                                     : role == "eccentricity" ? &eccentricity
                                     : role == "obliquity"    ? &obliquity
                                     : role == "perihelion"   ? &perihelion
                                                              : nullptr;
    if (!slot) refuse("\"" + std::string(role) + "\" is none of time, eccentricity, obliquity, perihelion");
    if (*slot) refuse(std::string(role) + " is given twice");
    *slot = column_ref(role, words[0]);
    const RoleOptions options = role_options(role, words);
    if (role == "time") {
      chosen.time_unit = *options.time_unit;
      chosen.past_positive = options.past_positive.value_or(false);
    } else if (role == "obliquity") {
      chosen.obliquity_unit = *options.angle;
    } else if (role == "perihelion") {
      chosen.perihelion_unit = *options.angle;
      chosen.sun_perihelion = options.sun.value_or(false);
    }
  }
  // Runs after all entries because they may come in any order. The first missing role in this list
  // is the one reported.
  for (const auto& [role, ref] : {std::pair{"time", &time}, std::pair{"eccentricity", &eccentricity},
                                  std::pair{"obliquity", &obliquity}, std::pair{"perihelion", &perihelion}}) {
    if (!*ref) refuse("the column of " + std::string(role) + " is missing");
  }
  chosen.time = *time;
  chosen.eccentricity = *eccentricity;
  chosen.obliquity = *obliquity;
  chosen.perihelion = *perihelion;
  return chosen;
}

// Shown as the footer of the program's help. The words listed here have to be kept in step with
// those role_options accepts.
std::string_view column_spec_help() {
  return "COLUMNS names the four columns, in any order, as role=column:options separated by commas:\n"
         "  time=N:UNIT[:past-negative|:past-positive]   UNIT yr, kyr or Myr (ka is kyr); the past\n"
         "      negative by default\n"
         "  eccentricity=N\n"
         "  obliquity=N:deg|:rad\n"
         "  perihelion=N:deg|:rad[:earth|:sun]   the longitude of perihelion from the moving equinox,\n"
         "      of the Earth (about 102 deg in 1950, the default) or of the Sun (about 282 deg)\n"
         "  N is a column number counted from 1, or a name of the file's header row, whole or\n"
         "  without the unit in brackets that ends it (Obl for \"Obl [deg]\"); a name holding a\n"
         "  comma, colon or equals sign is chosen by its number.\n"
         "  Example: time=1:kyr,eccentricity=2,obliquity=3:rad,perihelion=4:deg:sun\n";
}

}  // namespace kerbonix::tables

// What the batch program's NetCDF files say of themselves, read back with the NetCDF
// library: CF's attributes on every quantity's file (a time unit that UDUNITS reads as a
// time, the axis and standard names that CF defines and no others, long names of at most
// 40 characters, no cell_methods), and the run recorded: its command line without
// --threads and -o, the solution's publication, the solar constant and the orbit given;
// the values compressed or as floats when asked, the same values either way.
#include <gtest/gtest.h>
#include <netcdf.h>

#include <array>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "quantities/quantity.h"
#include "tests/e2e/batch_run.h"
#include "tests/e2e/netcdf_variable.h"
#include "tests/e2e/quantity_arguments.h"

namespace kerbonix::e2e {
namespace {

using Arguments = std::vector<std::string>;

// An open NetCDF file, its attributes as text or numbers; nothing for an absent one.
class NetcdfFile {
 public:
  explicit NetcdfFile(const std::filesystem::path& path) {
    EXPECT_EQ(nc_open(path.c_str(), NC_NOWRITE, &id_), NC_NOERR);
  }
  ~NetcdfFile() { nc_close(id_); }
  NetcdfFile(const NetcdfFile&) = delete;
  NetcdfFile& operator=(const NetcdfFile&) = delete;

  int variable(const std::string& name) const {
    int variable = -1;
    EXPECT_EQ(nc_inq_varid(id_, name.c_str(), &variable), NC_NOERR) << name;
    return variable;
  }
  std::vector<std::string> variable_names() const {
    int count = 0;
    nc_inq_nvars(id_, &count);
    std::vector<std::string> names;
    for (int v = 0; v < count; ++v) {
      char name[NC_MAX_NAME + 1];
      nc_inq_varname(id_, v, name);
      names.emplace_back(name);
    }
    return names;
  }
  std::vector<std::string> attribute_names(int variable) const {
    int count = 0;
    nc_inq_varnatts(id_, variable, &count);
    std::vector<std::string> names;
    for (int a = 0; a < count; ++a) {
      char name[NC_MAX_NAME + 1];
      nc_inq_attname(id_, variable, a, name);
      names.emplace_back(name);
    }
    return names;
  }
  std::optional<std::string> text(int variable, const char* name) const {
    std::size_t length = 0;
    nc_type type = NC_NAT;
    if (nc_inq_att(id_, variable, name, &type, &length) != NC_NOERR) return std::nullopt;
    EXPECT_EQ(type, NC_CHAR) << name;
    std::string value(length, '\0');
    nc_get_att_text(id_, variable, name, value.data());
    return value;
  }
  nc_type type(int variable) const {
    nc_type type = NC_NAT;
    nc_inq_vartype(id_, variable, &type);
    return type;
  }
  // Whether the variable is shuffled and deflated, and at which level.
  std::array<int, 3> deflation(int variable) const {
    std::array<int, 3> deflation{};
    nc_inq_var_deflate(id_, variable, &deflation[0], &deflation[1], &deflation[2]);
    return deflation;
  }
  std::vector<double> numbers(int variable, const char* name) const {
    std::size_t length = 0;
    if (nc_inq_attlen(id_, variable, name, &length) != NC_NOERR) return {};
    std::vector<double> values(length);
    nc_get_att_double(id_, variable, name, values.data());
    return values;
  }

 private:
  int id_ = -1;
};

std::string joined(const Arguments& arguments) {
  std::string text = "Kerbonix-batch";
  for (const std::string& argument : arguments) text += " " + argument;
  return text;
}

class BatchFileAttributes : public ::testing::Test {
 protected:
  void SetUp() override { copy_default_data(dir_.path()); }

  // Runs the arguments into grid.nc on three threads.
  void write(Arguments arguments) const {
    arguments.insert(arguments.end(), {"--format", "netcdf", "--threads", "3", "-o", "grid.nc"});
    const BatchOutcome outcome = run_batch(dir_.path(), arguments);
    ASSERT_EQ(outcome.status, 0) << outcome.error_output;
  }

  testing::ScratchDirectory dir_;
};

// CF's names (its standard name table, and its axis attribute that takes X, Y, Z or T
// only): latitude and the insolation have standard names, the other quantities none.
TEST_F(BatchFileAttributes, EveryQuantitysFileCarriesCfAttributesAndNoOthers) {
  for (const QuantityRow& row : all_quantity_rows()) {
    SCOPED_TRACE(row.name);
    const Arguments arguments = arguments_of(row);
    write(arguments);
    const NetcdfFile file(dir_ / "grid.nc");
    EXPECT_EQ(file.text(NC_GLOBAL, "Conventions"), "CF-1.8");
    EXPECT_EQ(file.text(NC_GLOBAL, "history"), joined(arguments) + " --format netcdf");
    EXPECT_EQ(file.numbers(NC_GLOBAL, "solar_constant_W_m2"), std::vector<double>{1365.0});  // Kerbonix.par's so
    EXPECT_EQ(file.text(NC_GLOBAL, "references"), std::nullopt);  // tables of a publication not known to the program
    for (const std::string& name : file.variable_names()) {
      SCOPED_TRACE(name);
      const int variable = file.variable(name);
      for (const std::string& attribute : file.attribute_names(variable)) EXPECT_NE(attribute, "cell_methods");
      const std::optional<std::string> long_name = file.text(variable, "long_name");
      ASSERT_TRUE(long_name);
      EXPECT_LE(long_name->size(), 40u);
      const std::optional<std::string> standard_name = file.text(variable, "standard_name");
      const std::optional<std::string> axis = file.text(variable, "axis");
      if (name == "time") {
        EXPECT_EQ(file.text(variable, "units"), "kyr");
        EXPECT_EQ(axis, "T");
        EXPECT_EQ(standard_name, std::nullopt);  // CF's time needs a unit "since" a date
      } else if (name == "latitude") {
        EXPECT_EQ(file.text(variable, "units"), "degrees_north");
        EXPECT_EQ(axis, "Y");
        EXPECT_EQ(standard_name, "latitude");
      } else if (name == "east_longitude") {
        EXPECT_EQ(file.text(variable, "units"), "degrees_east");
        EXPECT_EQ(axis, "X");
        EXPECT_EQ(standard_name, "longitude");
      } else if (name == "time_utc") {
        // A time of CF: a unit since a date, and its calendar.
        EXPECT_EQ(file.text(variable, "units"), "seconds since 2000-01-01 00:00:00");
        EXPECT_EQ(file.text(variable, "calendar"), "proleptic_gregorian");
        EXPECT_EQ(axis, std::nullopt);
        EXPECT_EQ(standard_name, "time");
      } else {
        EXPECT_EQ(axis, std::nullopt);
        EXPECT_EQ(standard_name,
                  name == "insolation" ? std::optional<std::string>("toa_incoming_shortwave_flux") : std::nullopt);
      }
      if (standard_name == "toa_incoming_shortwave_flux") {
        // A mean over a day, a month or a year, and the file says so.
        EXPECT_NE(file.text(variable, "comment").value_or("").find("not a mean over the time axis"), std::string::npos);
      }
      if (name == "month") {
        const std::string comment = file.text(variable, "comment").value_or("");
        EXPECT_NE(comment.find("not a calendar month"), std::string::npos) << comment;
        EXPECT_NE(comment.find("month 1 begins at the December solstice"), std::string::npos) << comment;
        EXPECT_NE(comment.find("month 4 at the March equinox"), std::string::npos) << comment;
      }
    }
  }
}

// The unit of the dates is 1000 years for UDUNITS (ka would not do: UDUNITS reads it as an
// area, a kilo-are). A year of UDUNITS is the tropical year, 365.242198781 days.
TEST_F(BatchFileAttributes, UdunitsReadsTheTimeUnitAsAThousandYears) {
  write({"annual-global", "--dates", "-1,0"});
  const NetcdfFile file(dir_ / "grid.nc");
  const std::string unit = file.text(file.variable("time"), "units").value_or("");
  const testing::ChildOutcome seconds =
      testing::run_child({.program = KERBONIX_UDUNITS2, .arguments = {"-H", unit, "-W", "s"}});
  ASSERT_EQ(seconds.status, 0) << seconds.error_output;
  std::istringstream words(seconds.output);
  std::string one, name, equals, unit_after;
  double value = 0.0;
  words >> one >> name >> equals >> value >> unit_after;
  EXPECT_EQ(one + " " + name + " " + equals, "1 " + unit + " =") << seconds.output;
  EXPECT_NEAR(value, 1000 * 365.242198781 * 86400, 1e-5 * value) << seconds.output;
  EXPECT_EQ(unit_after, "s");
  const testing::ChildOutcome area =
      testing::run_child({.program = KERBONIX_UDUNITS2, .arguments = {"-H", unit, "-W", "m2"}});
  EXPECT_NE(area.error_output.find("not convertible"), std::string::npos) << area.output;
}

TEST(BatchFileUnits, UdunitsReadsEveryUnitOfTheFiles) {
  for (const GridUnitDefinition& unit : grid_units) {
    const testing::ChildOutcome read =
        testing::run_child({.program = KERBONIX_UDUNITS2, .arguments = {"-H", std::string(unit.netcdf), "-W", ""}});
    EXPECT_EQ(read.status, 0) << unit.netcdf << ": " << read.error_output;
    EXPECT_EQ(read.error_output, "") << unit.netcdf;
  }
}

TEST_F(BatchFileAttributes, TheSeriesNameTheirPublication) {
  const struct {
    const char* solution;
    const char* reference;  // the published paper's authors and year, title and journal
  } series[] = {
      {"berger1978",
       "Berger, A. (1978). Long-term variations of daily insolation and Quaternary climatic changes. "
       "Journal of the Atmospheric Sciences"},
      {"berger1990",
       "Berger, A. and Loutre, M. F. (1991). Insolation values for the climate of the last 10 million "
       "years. Quaternary Science Reviews"},
  };
  for (const auto& s : series) {
    write({"orbit", "--solution", s.solution, "--dates", "0"});
    const NetcdfFile file(dir_ / "grid.nc");
    EXPECT_EQ(file.text(NC_GLOBAL, "references").value_or("").rfind(s.reference, 0), 0u) << s.solution;
    EXPECT_EQ(file.text(NC_GLOBAL, "solution"), std::string(s.solution) + " series");
  }
}

TEST_F(BatchFileAttributes, TheOrbitGivenAndTheSolarConstantAreRecordedAsTyped) {
  write({"annual", "--orbit", "0.05,22.5,270", "--latitude", "65", "--solar-constant", "1361.5"});
  const NetcdfFile file(dir_ / "grid.nc");
  EXPECT_EQ(file.numbers(NC_GLOBAL, "orbit_eccentricity"), std::vector<double>{0.05});
  EXPECT_EQ(file.numbers(NC_GLOBAL, "orbit_obliquity_deg"), std::vector<double>{22.5});
  EXPECT_EQ(file.numbers(NC_GLOBAL, "orbit_perihelion_deg"), std::vector<double>{270.0});
  EXPECT_EQ(file.numbers(NC_GLOBAL, "solar_constant_W_m2"), std::vector<double>{1361.5});
}

// --threads and -o change nothing in the file, in whichever form CLI11 reads them; an
// argument that a shell would split is quoted.
TEST_F(BatchFileAttributes, TheHistoryIsTheCommandLineWithoutThreadsAndOutput) {
  const std::filesystem::path data = dir_ / "my data";
  std::filesystem::create_directory(data);
  copy_default_data(data);
  const struct {
    Arguments arguments;
    const char* history;
  } cases[] = {
      {{"annual", "--latitude", "65", "--dates", "-1,0", "--threads=2", "-o", "a.nc", "--format", "netcdf"},
       "Kerbonix-batch annual --latitude 65 --dates -1,0 --format netcdf"},
      {{"--threads", "8", "annual", "--output=a.nc", "--latitude=65", "--format=netcdf"},
       "Kerbonix-batch annual --latitude=65 --format=netcdf"},
      {{"annual", "-oa.nc", "--latitude", "65", "--format", "netcdf"},
       "Kerbonix-batch annual --latitude 65 --format netcdf"},
      {{"annual", "--latitude", "65", "--output", "a.nc", "--par", "my data/Kerbonix.par", "--format", "netcdf"},
       "Kerbonix-batch annual --latitude 65 --par 'my data/Kerbonix.par' --format netcdf"},
  };
  for (const auto& c : cases) {
    const BatchOutcome outcome = run_batch(dir_.path(), c.arguments);
    ASSERT_EQ(outcome.status, 0) << outcome.error_output;
    const NetcdfFile file(dir_ / "a.nc");
    EXPECT_EQ(file.text(NC_GLOBAL, "history"), c.history);
  }
}

// Compression keeps every bit; floats are each double rounded to the nearest float.
TEST_F(BatchFileAttributes, TheValuesAreStoredDeflatedOrAsFloatsWhenAsked) {
  const Arguments grid = {"daily-true", "--latitude", "-90:90:5", "--longitude", "0:355:5", "--dates", "-5,-0.5,0"};
  const auto stored = [&](Arguments options) {
    Arguments arguments = grid;
    arguments.insert(arguments.end(), options.begin(), options.end());
    write(arguments);
    return std::filesystem::file_size(dir_ / "grid.nc");
  };
  const std::uintmax_t plain_size = stored({});
  const std::vector<double> plain = [&] {
    const NetcdfFile file(dir_ / "grid.nc");
    const int insolation = file.variable("insolation");
    EXPECT_EQ(file.type(insolation), NC_DOUBLE);
    EXPECT_EQ(file.deflation(insolation), (std::array<int, 3>{0, 0, 0}));
    return read_variable(dir_ / "grid.nc", "insolation").values;
  }();
  ASSERT_TRUE(std::isnan(plain[37 * 72]));  // -0.5 lies between the tables' lines
  const struct {
    Arguments options;
    std::array<int, 3> deflation;  // shuffle, deflate, level
    bool float32;
  } cases[] = {{{"--deflate", "6"}, {1, 1, 6}, false},
               {{"--float32"}, {0, 0, 0}, true},
               {{"--float32", "--deflate", "1"}, {1, 1, 1}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options.back());
    const std::uintmax_t size = stored(c.options);
    EXPECT_LT(size, plain_size);
    const NetcdfFile file(dir_ / "grid.nc");
    const int insolation = file.variable("insolation");
    EXPECT_EQ(file.type(insolation), c.float32 ? NC_FLOAT : NC_DOUBLE);
    EXPECT_EQ(file.deflation(insolation), c.deflation);
    EXPECT_EQ(file.type(file.variable("latitude")), NC_DOUBLE);  // coordinates as given
    const std::vector<double> values = read_variable(dir_ / "grid.nc", "insolation").values;
    ASSERT_EQ(values.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
      const double expected = c.float32 ? static_cast<double>(static_cast<float>(plain[i])) : plain[i];
      if (std::isnan(plain[i])) {
        EXPECT_TRUE(std::isnan(values[i])) << i;
      } else {
        EXPECT_EQ(values[i], expected) << i;
      }
    }
  }
  for (const char* option : {"--deflate", "--float32"}) {
    Arguments csv = grid;
    csv.push_back(option);
    if (std::string_view(option) == "--deflate") csv.push_back("1");
    const BatchOutcome outcome = run_batch(dir_.path(), csv);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.error_output, "Kerbonix-batch: " + std::string(option) + " applies to NetCDF, not to csv\n");
  }
  EXPECT_EQ(run_batch(dir_.path(), {"annual-global", "--deflate", "0", "-o", "a.nc"}).status, 2);
}

}  // namespace
}  // namespace kerbonix::e2e

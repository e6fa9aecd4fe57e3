// The memory a statement takes: a line whose TABs would expand beyond the line limit
// fails its read, and an allocation that fails inside a statement is reported for that
// statement and its unit. Allocations are refused here by a replaced operator new, which
// the address sanitizer's own allocator does not allow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <string_view>

#include "tests/support/io_failure_check.h"
#include "text_test_support.h"
#include "textio/file_statements.h"
#include "textio/group_reader.h"
#include "textio/io_failure.h"
#include "textio/list_input.h"
#include "textio/list_output.h"
#include "textio/text_field.h"

#include "tests/support/address_sanitizer.h"

#define KERBONIX_OWN_ALLOCATOR (!KERBONIX_ADDRESS_SANITIZER)

namespace {
// Allocations of this size or more fail while a test arms the refusal.
std::size_t refused_size = std::numeric_limits<std::size_t>::max();
}  // namespace

#if KERBONIX_OWN_ALLOCATOR
void* operator new(std::size_t size) {
  if (size >= refused_size) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The replaced new takes its memory from malloc, so free gives it back.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
#endif

namespace kerbonix {
namespace {

constexpr int table_unit = 12;
constexpr int output_unit = 22;
constexpr int parameter_unit = 18;
constexpr std::size_t line_limit = std::size_t{256} * 1024 * 1024;

class StatementMemoryTest : public testing::TextLayerTest {
 protected:
  void TearDown() override {
    refused_size = std::numeric_limits<std::size_t>::max();
    TextLayerTest::TearDown();
  }
};

IoFailure buffer_failure(Statement statement, int unit) {
  return {FailureSource::library, std::string(library_message::buffer_allocation_failed), statement, unit};
}

TEST_F(StatementMemoryTest, TabsExpandingBeyondTheLineLimitFailTheRead) {
  open_old_file(table_unit, "tabs.dat", std::string(line_limit / 8 + 1, '\t') + "5\n");
  double value = 0.0;
  testing::expect_failure([&] { read_list(table_unit, {value}, AtEnd::branch); },
                          buffer_failure(Statement::read, table_unit));

  // TABs within the limit are blanks before the value, as always.
  open_old_file(table_unit, "few.dat", std::string(100000, '\t') + "5\n");
  ASSERT_TRUE(read_list(table_unit, {value}, AtEnd::branch));
  EXPECT_EQ(value, 5.0);
}

TEST_F(StatementMemoryTest, FailedAllocationIsReportedForItsStatementAndUnit) {
  if (!KERBONIX_OWN_ALLOCATOR) GTEST_SKIP() << "allocations cannot be refused under the address sanitizer";
  constexpr std::size_t megabyte = 1024 * 1024;
  const std::string long_text(2 * megabyte, 'x');
  open_old_file(table_unit, "tabs.dat", std::string(megabyte / 4, '\t') + "5\n'" + long_text + "'\n");
  open_unit(output_unit, (scratch / "out.txt").string(), OpenStatus::none);
  open_old_file(parameter_unit, "group.par", "&GROUP name = '" + long_text + "' /\n");
  TextField<10> name;
  const GroupVariable variables[] = {{"name", GroupVariable::Kind::text, name.span()}};

  refused_size = megabyte;
  double value = 0.0;
  testing::expect_failure([&] { read_list(table_unit, {value}); }, buffer_failure(Statement::read, table_unit));
  testing::expect_failure([&] { read_list(table_unit, {name}); }, buffer_failure(Statement::read, table_unit));
  testing::expect_failure([&] { write_list(output_unit, {std::string_view(long_text)}); },
                          buffer_failure(Statement::write, output_unit));
  testing::expect_failure(
      [&] {
        read_group(parameter_unit, {"GROUP", variables});
      },
      buffer_failure(Statement::read, parameter_unit));
}

}  // namespace
}  // namespace kerbonix

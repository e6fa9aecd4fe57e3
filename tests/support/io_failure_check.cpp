// The failure is caught here so that each test states only what it expects of it.
#include "tests/support/io_failure_check.h"

#include <gtest/gtest.h>

namespace kerbonix::testing {

std::optional<IoFailure> failure_of(const std::function<void()>& statement, const char* file, int line) {
  try {
    statement();
  } catch (const IoFailure& failure) {
    return failure;
  }
  ADD_FAILURE_AT(file, line) << "no failure";
  return std::nullopt;
}

void expect_failure(const std::function<void()>& statement, const IoFailure& expected, const char* file, int line) {
  const std::optional<IoFailure> failure = failure_of(statement, file, line);
  if (!failure) return;
  ::testing::ScopedTrace trace(file, line, "expected failure");
  EXPECT_EQ(failure->source, expected.source);
  EXPECT_EQ(failure->message, expected.message);
  EXPECT_EQ(failure->statement, expected.statement);
  EXPECT_EQ(failure->unit, expected.unit);
}

}  // namespace kerbonix::testing

// Parameterized cases named after the `name` field of their parameter, in the test
// names and in GoogleTest's messages.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace kerbonix::testing {

// Prints a parameterized case as its `name` field; test files bring it into
// their own namespace with a using-declaration so that GoogleTest finds it.
template <class Case>
requires requires(const Case& c) { std::string_view(c.name); }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Names parameterized cases after the `name` field of their parameter.
struct NamedCase {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace kerbonix::testing

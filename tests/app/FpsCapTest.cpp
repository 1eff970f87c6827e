#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace bw::app {
namespace {

// --fps-cap: a positive cap, 0 for none at all (vsync off), anything else refused.
TEST(FpsCap, ReadsACapOrNoneAndRefusesTheRest) {
  struct Case {
    const char* name;
    const char* value;
    std::optional<double> cap;  // nullopt: refused
  };
  const Case cases[] = {
      {"a cap", "30", 30.0},
      {"a fractional cap", "12.5", 12.5},
      {"no cap", "0", 0.0},
      {"negative", "-1", std::nullopt},
      {"not a number", "fast", std::nullopt},
  };
  for (const Case& c : cases) {
    const CommandLineResult r = ParseCommandLine({"--fps-cap", c.value});
    if (c.cap) {
      EXPECT_TRUE(r.error.empty()) << c.name << ": " << r.error;
      EXPECT_EQ(r.options.fpsCap, c.cap) << c.name;
    } else {
      EXPECT_NE(r.error.find("--fps-cap"), std::string::npos) << c.name;
    }
  }
}

}  // namespace
}  // namespace bw::app

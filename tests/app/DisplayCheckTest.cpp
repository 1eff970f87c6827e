/*
 * Checks the two decisions around opening a window: BeforeOpening looks at the environment alone,
 * AfterOpening also at the driver that was really used. Both answer with text, and empty text
 * means go ahead. The environment is a map handed in through With, so results don't depend on the
 * machine running the tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/DisplayCheck.h"

namespace bw::app {
namespace {

DisplayCheck With(const std::map<std::string, std::string>& env) {
  // The lambda keeps its own copy of the map, so the c_str() pointers it returns don't hang on the
  // caller's. A missing name gives nullptr, as getenv does.
  return DisplayCheck([env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

TEST(DisplayCheck, AWindowIsTriedOnADisplayOrOnADriverAskedForByName) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    bool tried;
  } cases[] = {
      {"X", {{"DISPLAY", ":0"}}, true},
      {"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, true},
      {"offscreen asked for", {{"SDL_VIDEODRIVER", "offscreen"}}, true},
      {"x11 asked for", {{"SDL_VIDEODRIVER", "x11"}}, true},  // SDL's own failure says why
      {"nothing", {}, false},
      {"empty values", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(With(c.env).BeforeOpening().empty(), c.tried) << c.name;
}

// SDL falls back to a driver that shows nothing when the display does not answer.
TEST(DisplayCheck, AWindowNobodySeesCountsAsNoDisplayUnlessAskedFor) {
  // The last row asks for kmsdrm and gets KMSDRM, so letter case must not count.
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    std::string driver;
    bool onDisplay;
  } cases[] = {
      {"x11", {{"DISPLAY", ":0"}}, "x11", true},
      {"fell back to offscreen", {{"DISPLAY", ":7391"}}, "offscreen", false},
      {"fell back to dummy", {{"DISPLAY", ":7391"}}, "dummy", false},
      {"offscreen asked for", {{"SDL_VIDEODRIVER", "offscreen"}}, "offscreen", true},
      {"kmsdrm asked for", {{"SDL_VIDEODRIVER", "kmsdrm"}}, "KMSDRM", true},
  };
  for (const Case& c : cases) EXPECT_EQ(With(c.env).AfterOpening(c.driver).empty(), c.onDisplay) << c.name;
}

}  // namespace
}  // namespace bw::app

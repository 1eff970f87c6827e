#pragma once

#include <gtest/gtest.h>

#include "tests/support/LevelFixture.h"

namespace bw::test {

// A test on level 1, started, with the real truck standing at the origin.
class StartedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override { level.StartLevel(); }

  World& world() { return *level.tw; }
  game::ZVC_CarControllerV3& truck() { return level.truck(); }

  LevelFixture level;
};

}  // namespace bw::test

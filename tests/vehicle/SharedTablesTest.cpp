/*
 * Checks two tables that live one per world: the vehicle settings and the ground materials. Both
 * are reached through Instance(world), which gives the same object for the same world, so a change
 * made in one place shows everywhere in that world and nowhere in another.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"
#include "vehicle/ZVC_GroundMaterials.h"
#include "vehicle/ZVC_Settings.h"

namespace bw::vehicle {
namespace {

TEST(SharedTablesTest, SettingsAreSharedWithinAWorldAndSeparateAcrossWorlds) {
  test::TestWorld a, b;
  ZVC_Settings& settings = ZVC_Settings::Instance(*a);
  EXPECT_TRUE(settings.useAutomaticGear);
  EXPECT_TRUE(settings.autoReset);
  // Moved off its default of true, so that reading true from world b proves b has its own object.
  settings.useAutomaticGear = false;
  EXPECT_EQ(&ZVC_Settings::Instance(*a), &settings);
  EXPECT_FALSE(ZVC_Settings::Instance(*a).useAutomaticGear);
  EXPECT_TRUE(ZVC_Settings::Instance(*b).useAutomaticGear);
}

TEST(SharedTablesTest, GroundMaterialsMatchByNameAndFallBackToTheDefault) {
  test::TestWorld w;
  ZVC_GroundMaterials& table = ZVC_GroundMaterials::Instance(*w);
  // Differs from the stiffness of the entries below, so a fallback can be told from a match.
  table.defaultMaterial.forwardStiffness = 0.9f;
  table.Set({"Mud", 0.3f, 0.5f, 40.f, {}, {}});
  table.Set({"Gravel", 0.8f, 0.8f, 2.f, {}, {}});
  table.Set({"Mud", 0.25f, 0.5f, 40.f, {}, {}});  // replaces, does not add
  EXPECT_EQ(table.frictions.size(), 2u);
  EXPECT_FLOAT_EQ(table.Find("Mud").forwardStiffness, 0.25f);
  EXPECT_FLOAT_EQ(table.Find("Gravel").forwardStiffness, 0.8f);
  // Names are exact; no material at all reads as the default, even if an entry has no name.
  table.Set({"", 0.1f, 0.1f, 1.f, {}, {}});
  for (const char* other : {"mud", "Asphalt", ""}) EXPECT_FLOAT_EQ(table.Find(other).forwardStiffness, 0.9f) << other;
  test::TestWorld other;
  EXPECT_TRUE(ZVC_GroundMaterials::Instance(*other).frictions.empty());
}

}  // namespace
}  // namespace bw::vehicle

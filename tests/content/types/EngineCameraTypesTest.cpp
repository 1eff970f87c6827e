/*
 * Checks that the registry knows a "SmoothFollow" type with the seven fields and the Snap method
 * used here, naming any field it lacks.
 */
#include <gtest/gtest.h>

#include "content/types/ContentTypes.h"

namespace bw {
namespace {

TEST(EngineCameraTypes, SmoothFollowIsSetFromData) {
  const TypeInfo* type = content::ContentTypes()->Find("SmoothFollow");
  ASSERT_TRUE(type);
  for (const char* field : {"target", "targetName", "distance", "height", "rotationDamping", "heightDamping", "snapAtStart"})
    EXPECT_TRUE(type->Field(field)) << field;
  EXPECT_TRUE(type->Method("Snap"));
}

}  // namespace
}  // namespace bw

/*
 * Checks how far a resource made from a description is shared. Generated clips, meshes and
 * textures must be the same object in two worlds, materials only within one world, and a faulty
 * description must be reported again in each world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/types/ContentTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/TestWorld.h"

namespace bw::content {
namespace {

// The read context is new for each call, so an object that two calls share can't have been kept
// there.
template <class T>
std::shared_ptr<T> Make(World& world, const Json& desc, DataReport& report) {
  ReadContext ctx(world, *ContentTypes(), report, true);
  return ContentTypes()->MakeResource<T>(desc, ctx);
}

// Two worlds, as two level builds in one process: what one generated the other is handed.
template <class T>
void ExpectShared(const char* name, const Json& desc) {
  // Both worlds and both results are alive when compared, so equal addresses mean one object and
  // not memory used again.
  test::TestWorld first, second;
  DataReport report;
  auto a = Make<T>(*first, desc, report);
  auto b = Make<T>(*second, desc, report);
  ASSERT_TRUE(a) << name;
  EXPECT_EQ(a.get(), b.get()) << name;
  EXPECT_TRUE(report.errors().empty()) << name;
}

TEST(SharedResources, GeneratedClipsMeshesAndTexturesAreMadeOnceAProcess) {
  ExpectShared<AudioClip>("engine hum", Json{{"generate", "EngineHum"}});
  ExpectShared<Mesh>("pine", Json{{"generate", "Pine"}, {"height", 9}});
  ExpectShared<Texture>("grass", Json{{"generate", "Grass"}});
}

TEST(SharedResources, MaterialsStayOneAWorldForTheyChangeWhilePlaying) {
  test::TestWorld first, second;
  DataReport report;
  const Json desc = Json::parse(R"({"shader": "Standard", "color": [0.2, 0.4, 0.6]})");
  auto a = Make<Material>(*first, desc, report);
  auto b = Make<Material>(*second, desc, report);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  // The same description in the same world gives back the first material, which is still held by
  // a.
  EXPECT_EQ(a.get(), Make<Material>(*first, desc, report).get());
}

TEST(SharedResources, AFaultyDescriptionIsReportedInEveryWorld) {
  const Json desc = Json::parse(R"({"generate": "Crash", "pitch": 9})");
  for (int world = 0; world < 2; ++world) {
    // World and report are new in each pass, so the second pass shows that an earlier failure
    // doesn't silence the error.
    test::TestWorld w;
    DataReport report;
    Make<AudioClip>(*w, desc, report);
    EXPECT_EQ(report.errors().size(), 1u) << "world " << world;
  }
}

}  // namespace
}  // namespace bw::content

/*
 * Points the world at the game's assets and fixes its label language, then advances it in frames
 * of a given length.
 */
#include "tests/support/TestWorld.h"

#include "engine/core/Resources.h"
#include "engine/platform/SystemLanguage.h"
#include "tests/support/TestAssets.h"

namespace bw::test {

TestWorld::TestWorld(std::string storePath, std::uint64_t seed)
    : world(WorldOptions{std::move(storePath), seed, false, true}) {
  Resources::Of(world).SetRoots(GameAssetRoots());
  // Labels in English whatever the machine's locale.
  SystemLanguage::Of(world).Override("English");
}

void TestWorld::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) world.Frame(dt);
}

void TestWorld::RunFor(double seconds, double dt) {
  // The small slack absorbs rounding in the summed frame times, which could otherwise cost one
  // frame too many.
  double end = world.time().realtimeSinceStartup() + seconds - 1e-9;
  while (world.time().realtimeSinceStartup() < end) world.Frame(dt);
}

}  // namespace bw::test

/*
 * Hands a world the asset folders compiled into the tests, source data before generated assets.
 */
#include "tests/support/GameAssets.h"

#include "engine/core/Resources.h"

namespace bw::test {

std::vector<std::filesystem::path> GameAssetRoots() { return {BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS}; }

void UseGameAssets(World& world) { Resources::Of(world).SetRoots(GameAssetRoots()); }

}  // namespace bw::test

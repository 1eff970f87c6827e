#pragma once

#include <filesystem>
#include <vector>

namespace bw {
class World;
}

namespace bw::test {

// The folders the game reads when it runs from this build: the source tree's data/, then the
// build's generated assets (the fonts).
std::vector<std::filesystem::path> GameAssetRoots();
// Points the world's resources at them, as the game does.
void UseGameAssets(World& world);

}  // namespace bw::test

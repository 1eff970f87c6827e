#pragma once

namespace bw {
class World;
}

namespace bw::content {

// Whether anything draws this world. Without a renderer (headless runs, tests, servers) the
// levels skip painting textures and building meshes nobody would see, which keeps those runs'
// scene loads as quick as before the levels had looks.
bool WorldIsDrawn(const World& world);

}  // namespace bw::content

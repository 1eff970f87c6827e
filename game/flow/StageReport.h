#pragma once

namespace bw {
class Collider;
class World;
}  // namespace bw

namespace bw::game {

class GameEngine;

// Stage volumes count only the truck's own root collider: colliders on its children, or on
// objects tagged otherwise, do not.
bool IsTruck(const Collider& entering);
// The level controller on "Canvas", or null when the scene has none.
GameEngine* LevelController(World& world);

}  // namespace bw::game

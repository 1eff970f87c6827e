#pragma once

#include "engine/core/SceneManager.h"

namespace bw {
class GameObject;
class Scene;
}  // namespace bw

namespace bw::content {

// Level 1's physical world: the valley's terrain, the forest, the truck with its trailer, and
// what each stage holds (start point, finish, failure volumes, mud and water).
void AddLevel1WorldSteps(SceneSteps& steps);
void FurnishStage(Scene& scene, GameObject& stage, int index);

inline constexpr int kLevel1Trees = 300;
// Mud grips at 0.3 of firm ground going forwards.
inline constexpr float kMudForwardStiffness = 0.3f;

}  // namespace bw::content

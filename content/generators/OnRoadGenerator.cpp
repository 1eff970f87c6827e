#include "content/generators/OnRoadGenerator.h"

#include <cmath>

#include "content/generators/TerrainLink.h"
#include "content/generators/TerrainShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Params.h"

namespace bw::content {

void OnRoadGenerator::Run(GenerateContext& g) {
  Params& p = g.params();
  const float along = p.Get("along", 0.f);
  const float offset = p.Get("offset", 0.f);
  const float height = p.Get("height", 0.f);
  const bool align = p.Get("align", true);
  const float yaw = p.Get("yaw", 0.f);
  // Pitched with the road's climb, for flat things laid on it (a mud slab, a pool): level ones
  // would stand proud of a sloping road at one end.
  const bool tilt = p.Get("tilt", false);
  Ref<GameObject> target = &g.object();
  TerrainLink::With(g, "OnRoad", [=](const TerrainShape& terrain) {
    GameObject* obj = target.get();
    if (!obj) return;
    const RoadPoint road = terrain.RoadPointAt(along < 0.f ? terrain.roadLength() + along : along);
    const float x = road.position.x + road.direction.z * offset, z = road.position.z - road.direction.x * offset;
    obj->transform().SetPosition({x, terrain.HeightAt(x, z) + height, z});
    const float heading = align ? std::atan2(road.direction.x, road.direction.z) * kRad2Deg : 0.f;
    float pitch = 0.f;
    if (tilt) {
      constexpr float kReach = 3.f;  // metres each way along the road the slope is taken over
      const float ahead = terrain.HeightAt(x + road.direction.x * kReach, z + road.direction.z * kReach);
      const float behind = terrain.HeightAt(x - road.direction.x * kReach, z - road.direction.z * kReach);
      pitch = -std::atan2(ahead - behind, 2.f * kReach) * kRad2Deg;
    }
    obj->transform().SetRotation(Quaternion::Euler(pitch, heading + yaw, 0.f));
  });
}

}  // namespace bw::content

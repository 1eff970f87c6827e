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
  Ref<GameObject> target = &g.object();
  TerrainLink::With(g, "OnRoad", [=](const TerrainShape& terrain) {
    GameObject* obj = target.get();
    if (!obj) return;
    const RoadPoint road = terrain.RoadPointAt(along < 0.f ? terrain.roadLength() + along : along);
    const float x = road.position.x + road.direction.z * offset, z = road.position.z - road.direction.x * offset;
    obj->transform().SetPosition({x, terrain.HeightAt(x, z) + height, z});
    const float heading = align ? std::atan2(road.direction.x, road.direction.z) * kRad2Deg : 0.f;
    obj->transform().SetRotation(Quaternion::Euler(0.f, heading + yaw, 0.f));
  });
}

}  // namespace bw::content

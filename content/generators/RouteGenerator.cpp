/*
 * Lays a stage's waypoints at even spacing down a terrain's road. Run reads its parameters
 * straight away and leaves the laying to a callback given to TerrainLink, which supplies the
 * terrain's shape. The callback holds copies of the values and a Ref to the object, and does
 * nothing if the object is gone.
 */
#include "content/generators/RouteGenerator.h"

#include <algorithm>

#include "content/generators/TerrainLink.h"
#include "content/generators/TerrainShape.h"
#include "content/generators/ValueParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Params.h"
#include "game/flow/StageRoute.h"

namespace bw::content {

void RouteGenerator::Run(GenerateContext& g) {
  Params& p = g.params();
  const float from = p.Get("from", 0.f);
  // Absence is tested by key, because a `to` of 0 is a real place: the road's start.
  const bool toEnd = !p.Has("to");
  const float to = p.Get("to", 0.f);
  // At least a metre, so the loop below makes progress.
  const float spacing = std::max(ReadPositive(p, "spacing", 15.f), 1.f);
  const float offset = p.Get("offset", 0.f);
  Ref<GameObject> target = &g.object();
  TerrainLink::With(g, "RoadRoute", [=](const TerrainShape& terrain) {
    GameObject* obj = target.get();
    if (!obj) return;
    auto along = [&](float a) { return a < 0.f ? terrain.roadLength() + a : a; };
    const float start = std::clamp(along(from), 0.f, terrain.roadLength());
    const float end = toEnd ? terrain.roadLength() : std::clamp(along(to), 0.f, terrain.roadLength());
    auto* route = obj->GetComponent<game::StageRoute>();
    if (!route) route = &obj->AddComponent<game::StageRoute>();
    route->waypoints.clear();
    auto add = [&](float a) {
      const RoadPoint road = terrain.RoadPointAt(a);
      const float x = road.position.x + road.direction.z * offset, z = road.position.z - road.direction.x * offset;
      route->waypoints.push_back({x, terrain.HeightAt(x, z), z});
    };
    // Forwards or backwards down the road, whichever way the stage runs.
    const float step = end >= start ? spacing : -spacing;
    // The start gets no waypoint, and the half metre keeps the last step from landing almost on
    // the end. From 0 to 45 at a spacing of 15 this adds 15 and 30, and the line after it adds 45.
    for (float a = start + step; (step > 0.f) ? a < end - 0.5f : a > end + 0.5f; a += step) add(a);
    add(end);
  });
}

}  // namespace bw::content

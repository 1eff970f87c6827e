/*
 * Ties the generator names that scene data writes to the static functions that build the scenery,
 * and registers TerrainShape as a component type beside them. Nothing is generated here: the
 * registry keeps the callables and runs them later with a GenerateContext.
 */
#include "content/generators/ForestGenerator.h"
#include "content/generators/OnRoadGenerator.h"
#include "content/generators/Registration.h"
#include "content/generators/RigGenerator.h"
#include "content/generators/RouteGenerator.h"
#include "content/generators/ScatterGenerator.h"
#include "content/generators/TerrainGenerator.h"
#include "content/generators/TerrainShape.h"
#include "engine/scene/Params.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

void RegisterSceneryGenerators(TypeRegistry& types) {
  // Set by the Terrain generator only; registered so paths can name it ("Terrain:TerrainShape").
  types.Component<TerrainShape>("TerrainShape");

  types.Generator("Terrain", &TerrainGenerator::Run);
  types.Generator("Forest", &ForestGenerator::Run);
  // Run takes a second argument here, so a small lambda fixes which defaults it starts from; three
  // names then share one implementation and differ only in the table passed.
  types.Generator("Rocks", [](GenerateContext& g) { ScatterGenerator::Run(g, ScatterGenerator::kRocks); }, true);
  types.Generator("Undergrowth", [](GenerateContext& g) { ScatterGenerator::Run(g, ScatterGenerator::kUndergrowth); },
                  true);
  types.Generator("Scatter", [](GenerateContext& g) { ScatterGenerator::Run(g, ScatterGenerator::kScatter); }, true);
  types.Generator("OnRoad", &OnRoadGenerator::Run);
  types.Generator("RoadRoute", &RouteGenerator::Run);
  types.Generator("HumanoidRig", &RigGenerator::Run);
}

}  // namespace bw::content

/*
 * Finds the terrain another generator needs and runs the work at once if its shape is ready, or
 * queues it for a later build step if not. The queued step looks the component up again and
 * restores the reading state around the work.
 */
#include "content/generators/TerrainLink.h"

#include "content/generators/TerrainShape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/ReadContext.h"

namespace bw::content {

void TerrainLink::With(GenerateContext& g, const std::string& generator,
                       std::function<void(const TerrainShape&)> work) {
  ReadContext& ctx = g.ctx();
  const std::string path = g.params().Get<std::string>("terrain", "Terrain");
  const DataPlace place = ctx.place;
  DataPlace keyPlace = place;
  // Errors raised during the lookup should point at the "terrain" key, so the place is swapped for
  // that call only.
  keyPlace.field = generator + ".terrain";
  ctx.place = keyPlace;
  GameObject* object = ctx.FindObject(path);
  ctx.place = place;
  if (!object) return;
  if (const TerrainShape* shape = object->GetComponent<TerrainShape>(); shape && shape->ready()) {
    work(*shape);
    return;
  }
  // Captures copies and a Ref, not `g`; only the context is held by reference, so it must outlive
  // the queue.
  g.Later([&ctx, place, keyPlace, scope = ctx.scope, path, target = Ref<GameObject>(object), work = std::move(work)] {
    const TerrainShape* shape = target ? target->GetComponent<TerrainShape>() : nullptr;
    if (!shape || !shape->ready()) {
      ctx.report().Error(keyPlace, "no terrain at \"" + path + "\" (an object with a Terrain generator)");
      return;
    }
    // Later steps read data as the generator's own step did: at its place, references at once.
    const DataPlace savedPlace = ctx.place;
    const RefScope savedScope = ctx.scope;
    ctx.place = place;
    ctx.scope = scope;
    ctx.SetImmediate(true);
    work(*shape);
    ctx.SetImmediate(false);
    ctx.place = savedPlace;
    ctx.scope = savedScope;
  });
}

}  // namespace bw::content

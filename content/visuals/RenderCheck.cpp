/*
 * Looks up the Renderer service on each call and caches nothing here.
 */
#include "content/visuals/RenderCheck.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace bw::content {

bool WorldIsDrawn(const World& world) { return world.FindService<Renderer>() != nullptr; }

}  // namespace bw::content

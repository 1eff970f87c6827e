/*
 * Sends a link to the override when one is set and otherwise to SDL, with a single opener per
 * world, made on first use.
 */
#include "engine/platform/LinkOpener.h"

#include <SDL.h>

namespace bw {

LinkOpener& LinkOpener::Of(World& world) {
  if (LinkOpener* existing = world.FindService<LinkOpener>()) return *existing;
  auto owned = std::make_unique<LinkOpener>(world);
  LinkOpener& made = *owned;
  world.AddService(std::move(owned));
  return made;
}

void LinkOpener::Open(const std::string& url) {
  if (override_) {
    override_(url);
    return;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    world_.log().Info("no link opener without a window: " + url);
    return;
  }
  // SDL_OpenURL returns 0 on success; a failure is logged and the caller is not told.
  if (SDL_OpenURL(url.c_str()) != 0) world_.log().Warning("could not open " + url + ": " + SDL_GetError());
}

}  // namespace bw

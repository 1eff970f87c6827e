/*
 * Pairs a successful TTF_Init with one TTF_Quit; a failed one keeps SDL_ttf's message and skips
 * the quit.
 */
#include "engine/render/FontSession.h"

#include <SDL_ttf.h>

namespace bw {

FontSession::FontSession() {
  ok_ = TTF_Init() == 0;
  if (!ok_) error_ = TTF_GetError();
}

FontSession::~FontSession() {
  if (ok_) TTF_Quit();
}

}  // namespace bw

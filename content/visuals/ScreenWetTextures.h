#pragma once

#include <memory>

#include "engine/core/Texture.h"

namespace bw::content {

// A rain drop on the screen glass: a clear bead with a bright rim and a short tail above it.
std::shared_ptr<Texture> ScreenDropTexture();
// Mud thrown over the screen: dense blotches round the edges thinning to a clear middle, drawn
// over the whole screen and faded in by its image's opacity.
std::shared_ptr<Texture> MudSplashTexture();

}  // namespace bw::content

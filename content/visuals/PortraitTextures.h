#pragma once

#include <memory>

#include "engine/core/Texture.h"

namespace bw::content {

// Who a story line's portrait shows: the older driver, his young crew mate, or the yard's radio.
enum class PortraitOf { Tolven, Remza, Radio };

// A square head-and-shoulders picture on a dark backdrop, painted from simple shaded shapes:
// Tolven with a grey beard, a dark wool cap and a weathered face; Remza clean-shaven, dark-haired
// with a ponytail, in a bright orange beanie; the radio a handheld set with its antenna and
// speaker grille.
std::shared_ptr<Texture> PortraitTexture(PortraitOf who);

}  // namespace bw::content

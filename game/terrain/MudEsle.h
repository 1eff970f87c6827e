#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// Marks an object for the mud effects; it carries no data and does nothing itself.
class MudEsle : public ComponentOf<MudEsle> {};

}  // namespace bw::game

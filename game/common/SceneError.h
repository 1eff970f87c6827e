#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace bw::game {

// One error line for scene data a component cannot use (a missing reference, an empty list),
// naming the object it sits on; the component then carries on without that part.
inline void SceneError(const Component& c, std::string_view problem) {
  c.world().log().Error(c.name() + ": " + std::string(problem));
}

// A piece of the scene a component can do without (a level with no crane, no driver): one warning
// line, and the steps that need the piece are skipped.
inline void SceneWarning(const Component& c, std::string_view problem) {
  c.world().log().Warning(c.name() + ": " + std::string(problem));
}

}  // namespace bw::game

#pragma once

#include "engine/scene/TypeRegistry.h"

namespace bw::content {

// The autopilot's route data on each stage.
void RegisterAutopilotTypes(TypeRegistry& types);

}  // namespace bw::content

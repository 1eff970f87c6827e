#pragma once

#include "engine/scene/TypeRegistry.h"

namespace bw::content {

// The publisher's service controls: the support address, more games, the privacy policy and the
// promotion panel.
void RegisterServiceTypes(TypeRegistry& types);

}  // namespace bw::content

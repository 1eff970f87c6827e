#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace bw::content {

// A "Standard" material of one colour and gloss, named for the logs and tests.
std::shared_ptr<Material> StandardMaterial(std::string name, Color color, float gloss = 0.f);

}  // namespace bw::content

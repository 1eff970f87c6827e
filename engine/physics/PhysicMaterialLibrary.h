#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/PhysicMaterial.h"

namespace bw {

// The world's materials by name: asking twice for one name gives the same shared instance.
class PhysicMaterialLibrary {
 public:
  // The material of that name, created with the engine's default values when new.
  std::shared_ptr<PhysicMaterial> Get(std::string_view name);
  std::shared_ptr<PhysicMaterial> Find(std::string_view name) const;

 private:
  std::vector<std::shared_ptr<PhysicMaterial>> materials_;
};

}  // namespace bw

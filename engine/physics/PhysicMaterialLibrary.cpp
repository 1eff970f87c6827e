/*
 * Finds materials by exact name in a linear search. Get adds one with default properties when
 * there is none, while Find returns null.
 */
#include "engine/physics/PhysicMaterialLibrary.h"

namespace bw {

std::shared_ptr<PhysicMaterial> PhysicMaterialLibrary::Get(std::string_view name) {
  if (auto found = Find(name)) return found;
  materials_.push_back(std::make_shared<PhysicMaterial>(std::string(name)));
  return materials_.back();
}

std::shared_ptr<PhysicMaterial> PhysicMaterialLibrary::Find(std::string_view name) const {
  for (const auto& m : materials_)
    if (m->name == name) return m;
  return nullptr;
}

}  // namespace bw

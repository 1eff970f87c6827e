/*
 * Keeps a shared type table with each world and answers whether an object has a component of a
 * named type. Has finds the table through the object's world, so Remember must come first; before
 * that it returns false.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerWorld.h"
#include "engine/scene/TypeRegistry.h"

namespace bw {

namespace {
struct Table {
  std::shared_ptr<const TypeRegistry> types;
};
}  // namespace

void SceneTypes::Remember(World& world, std::shared_ptr<const TypeRegistry> types) {
  PerWorld<Table>::Of(world).types = std::move(types);
}

const TypeRegistry* SceneTypes::Of(World& world) { return PerWorld<Table>::Of(world).types.get(); }

bool SceneTypes::Has(const GameObject& object, std::string_view typeName) {
  const TypeRegistry* types = Of(object.world());
  const TypeInfo* info = types ? types->Find(typeName) : nullptr;
  if (!info || !info->is) return false;
  // The type's own `is` test decides, not a comparison of names, so derived components can match.
  for (const auto& c : object.components())
    if (info->is(*c)) return true;
  return false;
}

}  // namespace bw

#pragma once

#include <memory>
#include <string_view>

namespace bw {

class GameObject;
class TypeRegistry;
class World;

// The type table a world's scene data was built with, kept on the world, so code at run time
// can ask about components by the names data gives them: a rule about a kind of component that
// only data knows, or that is not written yet.
class SceneTypes {
 public:
  static void Remember(World& world, std::shared_ptr<const TypeRegistry> types);
  // Null until a scene was built from data.
  static const TypeRegistry* Of(World& world);
  // The object has a component registered under `typeName` (or of a type derived from it).
  static bool Has(const GameObject& object, std::string_view typeName);
};

}  // namespace bw

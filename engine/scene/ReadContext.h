#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/scene/DataJson.h"
#include "engine/scene/DataReport.h"

namespace bw {

class Component;
class Resources;
class Scene;
class TypeRegistry;
class World;

// Where paths in data start. "A/B" starts at the scope: the top of the scene, or the root of the
// prefab copy it was written in ("~" is that root itself). "/A/B" always starts at the top of
// the scene. "." is the object the value is written on, "./A" below it, "../A" beside it.
struct RefScope {
  Scene* scene = nullptr;  // the scene under construction, alive for as long as its build
  Ref<GameObject> root;    // null: the scene's root objects
  Ref<GameObject> self;    // the object being read
};

// What reading data values needs: the world, the type table, the report, where the value sits
// and where its paths start. References to objects are resolved once every object exists.
class ReadContext {
 public:
  ReadContext(World& world, const TypeRegistry& types, DataReport& report, bool visuals);

  World& world() const { return world_; }
  const TypeRegistry& types() const { return types_; }
  DataReport& report() const { return report_; }
  Resources& resources() const;
  // Drawn worlds (and the data check) make meshes, materials and textures; others skip them.
  bool visuals() const { return visuals_; }

  DataPlace place;
  RefScope scope;

  void Error(std::string_view message) const { report_.Error(place, message); }

  // Runs `fix` with this value's place and scope once every object exists; at once when the
  // context resolves immediately (generators run after the objects are made).
  void Defer(std::function<void(ReadContext&)> fix);
  void RunDeferred();
  void SetImmediate(bool immediate) { immediate_ = immediate; }
  // A prefab built on its own has no scene around it: paths into the scene ("/Canvas") cannot be
  // checked there and are not faults.
  void SetSceneUnknown(bool unknown) { sceneUnknown_ = unknown; }
  bool sceneUnknown() const { return sceneUnknown_; }

  // The object at a path in the current scope; null with an error line when there is none.
  GameObject* FindObject(std::string_view path);
  // Path "Obj/Child" or "Obj/Child:Type": the component of type T there.
  template <class T>
  T* Find(std::string_view path);
  // The component of the registered type `typeName` on the object; null with an error line.
  Component* FindNamedComponent(GameObject& obj, std::string_view typeName);
  // The registered name of a type, for error lines.
  std::string TypeName(const std::type_info& type) const;
  bool IsVisualType(const std::type_info& type) const;

  // Builds a hidden template from a prefab for fields that name one; set by the scene builder.
  std::function<GameObject*(const Json& desc, ReadContext& ctx)> templateMaker;

 private:
  World& world_;
  const TypeRegistry& types_;
  DataReport& report_;
  bool visuals_;
  bool immediate_ = false;
  bool sceneUnknown_ = false;
  std::vector<std::function<void()>> deferred_;
};

template <class T>
T* ReadContext::Find(std::string_view path) {
  if constexpr (std::is_same_v<T, GameObject>) {
    if (path.find(':') != std::string_view::npos) {
      Error("expected an object path, not a component: \"" + std::string(path) + "\"");
      return nullptr;
    }
    return FindObject(path);
  } else if constexpr (std::is_same_v<T, Transform>) {
    GameObject* obj = FindObject(path.substr(0, path.find(':')));
    return obj ? &obj->transform() : nullptr;
  } else {
    const size_t colon = path.rfind(':');
    GameObject* obj = FindObject(path.substr(0, colon));
    if (!obj) return nullptr;
    T* found = colon == std::string_view::npos ? obj->GetComponent<T>()
                                               : dynamic_cast<T*>(FindNamedComponent(*obj, path.substr(colon + 1)));
    // Drawing-only components are left out of undrawn worlds: a reference to one is no fault.
    if (!found && (visuals_ || !IsVisualType(typeid(T))) && !(sceneUnknown_ && path.rfind('/', 0) == 0)) Error("no " + TypeName(typeid(T)) + " at \"" + std::string(path) + "\"");
    return found;
  }
}

}  // namespace bw

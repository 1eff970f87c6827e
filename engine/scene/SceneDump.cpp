#include "engine/scene/SceneDump.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"

namespace bw {

namespace {

Json ObjectOf(const GameObject& obj, const TypeRegistry& types, WriteContext& w) {
  Json j = Json::object();
  j["name"] = obj.name;
  if (obj.tag != "Untagged") j["tag"] = obj.tag;
  if (obj.layer != 0) j["layer"] = obj.layer;
  if (!obj.activeSelf()) j["active"] = false;
  const Transform& t = obj.transform();
  j["position"] = FieldCodec<Vector3>::Write(t.localPosition(), w);
  j["rotation"] = FieldCodec<Quaternion>::Write(t.localRotation(), w);
  j["scale"] = FieldCodec<Vector3>::Write(t.localScale(), w);
  Json components = Json::object();
  for (size_t i = 1; i < obj.components().size(); ++i) {
    const Component& c = *obj.components()[i];
    const TypeInfo* type = types.TypeOf(c);
    std::string key = type ? type->name : std::string("(unregistered) ") + typeid(c).name();
    for (int n = 2; components.contains(key); ++n) key = (type ? type->name : key) + "#" + std::to_string(n);
    Json fields = Json::object();
    if (type)
      for (const FieldInfo& f : type->fields)
        if (f.write) fields[f.name] = f.write(c, w);
    components[key] = std::move(fields);
  }
  j["components"] = std::move(components);
  if (t.childCount() > 0) {
    Json children = Json::array();
    for (Transform* child : t.children()) children.push_back(ObjectOf(child->gameObject(), types, w));
    j["children"] = std::move(children);
  }
  return j;
}

}  // namespace

Json SceneDump::Of(const Scene& scene, const TypeRegistry& types) {
  WriteContext w(types);
  Json objects = Json::array();
  for (GameObject* root : scene.rootObjects()) objects.push_back(ObjectOf(*root, types, w));
  Json j = Json::object();
  j["scene"] = scene.name();
  j["objects"] = std::move(objects);
  return j;
}

}  // namespace bw

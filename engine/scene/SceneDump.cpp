/*
 * Writes a live scene back out as JSON and formats it for reading. Of walks the root objects and
 * ObjectOf recurses through their children, using the type table's field writers for the component
 * values. Text then lays out the finished JSON and needs neither the scene nor the type table.
 */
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
  // Tag, layer and active appear when they differ from "Untagged", 0 and true, which keeps plain
  // objects short.
  if (obj.tag != "Untagged") j["tag"] = obj.tag;
  if (obj.layer != 0) j["layer"] = obj.layer;
  if (!obj.activeSelf()) j["active"] = false;
  const Transform& t = obj.transform();
  j["position"] = FieldCodec<Vector3>::Write(t.localPosition(), w);
  j["rotation"] = FieldCodec<Quaternion>::Write(t.localRotation(), w);
  j["scale"] = FieldCodec<Vector3>::Write(t.localScale(), w);
  Json components = Json::object();
  // Starts at 1, so the component in slot 0 is not listed; the transform's values are written
  // above as keys of the object.
  for (size_t i = 1; i < obj.components().size(); ++i) {
    const Component& c = *obj.components()[i];
    const TypeInfo* type = types.TypeOf(c);
    std::string key = type ? type->name : std::string("(unregistered) ") + typeid(c).name();
    // A JSON object holds one value per key, so repeats of a registered type are numbered: Light,
    // Light#2, Light#3. Without this a later one would overwrite the first.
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

namespace {
// Up to eight plain values fit on one line, which covers a vector or a quaternion. One nested
// array or object sends the whole array to the indented form.
bool Flat(const Json& j) {
  if (!j.is_array() || j.size() > 8) return false;
  for (const auto& e : j)
    if (e.is_structured()) return false;
  return true;
}

void Write(const Json& j, int indent, std::string& out) {
  const std::string pad(static_cast<size_t>(indent) * 2, ' ');
  // Empty objects are caught here as well and come out as {} instead of an open and a close brace
  // on separate lines.
  if (!j.is_structured() || Flat(j) || j.empty()) {
    out += j.dump();
    return;
  }
  const bool object = j.is_object();
  out += object ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    out += pad + "  ";
    // Dumping the key as a JSON string adds the quotes and escapes special characters.
    if (object) out += Json(it.key()).dump() + ": ";
    Write(*it, indent + 1, out);
    out += i + 1 < j.size() ? ",\n" : "\n";
  }
  out += pad + (object ? "}" : "]");
}
}  // namespace

std::string SceneDump::Text(const Json& dump) {
  std::string out;
  Write(dump, 0, out);
  return out;
}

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

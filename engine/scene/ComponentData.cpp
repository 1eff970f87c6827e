/*
 * Turns component data into live components: each key picks a type from the registry, the type
 * adds the component, and its field readers fill it in. A fault in one component is reported and
 * the rest are still read.
 */
#include "engine/scene/ComponentData.h"

#include "engine/scene/TypeRegistry.h"

namespace bw {

namespace {
constexpr const char* kEnabledKey = "enabled";
}  // namespace

void AddComponentsFromData(GameObject& obj, const Json& components, ReadContext& ctx, const std::string& prefix,
                           const std::function<void(const std::string&)>& aim) {
  // Call this before each read or error, so that a fault names the right field and source.
  auto at = [&](const std::string& key, const std::string& field) {
    ctx.place.field = prefix + field;
    if (aim) aim(key);
  };
  if (!components.is_object()) {
    at("components", prefix.empty() ? std::string() : prefix.substr(0, prefix.size() - 1));
    ctx.Error("expected component types mapped to their fields, got " + Brief(components));
    return;
  }
  for (const auto& [key, fields] : components.items()) {
    // "AudioSource#2" is cut to "AudioSource"; a key without '#' stays whole.
    const std::string typeName = key.substr(0, key.find('#'));
    const TypeInfo* type = ctx.types().Find(typeName);
    at(key, typeName);
    if (!type) {
      ctx.Error("unknown component type \"" + typeName + "\"");
      continue;
    }
    if (!fields.is_object()) {
      ctx.Error("expected the component's fields as an object, got " + Brief(fields));
      continue;
    }
    // Without visuals in the context, visual types are skipped and no fault is reported.
    if (type->visual && !ctx.visuals()) continue;
    if (!type->add) {
      ctx.Error(typeName + " cannot be added to an object");
      continue;
    }
    Component& c = type->add(obj);
    // Unknown names are reported in a pass of their own, because the loop below walks the type's
    // fields and would not notice them.
    for (const auto& [fieldName, value] : fields.items()) {
      if (fieldName == kEnabledKey || type->Field(fieldName)) continue;
      at(key + "." + fieldName, typeName + "." + fieldName);
      ctx.Error(typeName + " has no field \"" + fieldName + "\"");
    }
    for (const FieldInfo& field : type->fields) {
      auto value = fields.find(field.name);
      if (value == fields.end()) continue;
      at(key + "." + field.name, typeName + "." + field.name);
      field.read(c, *value, ctx);
    }
    // Every component can start switched off; the flag goes last so its fields are all in place
    // whenever something switches it on.
    if (auto enabled = fields.find(kEnabledKey); enabled != fields.end()) {
      at(key + "." + kEnabledKey, typeName + "." + kEnabledKey);
      if (enabled->is_boolean())
        c.SetEnabled(enabled->get<bool>());
      else
        ctx.Error("expected true or false, got " + Brief(*enabled));
    }
  }
  // Keeps later faults in this context from carrying the last field's name.
  ctx.place.field.clear();
}

}  // namespace bw

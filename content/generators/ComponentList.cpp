#include "content/generators/ComponentList.h"

#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

ComponentList::ComponentList(Json components, std::string field)
    : components_(std::move(components)), field_(std::move(field)) {}

void ComponentList::Attach(GameObject& object, ReadContext& ctx) {
  if (empty()) return;
  if (!reported_) {
    reported_ = true;
    AttachWith(object, ctx);
    return;
  }
  ReadContext quiet(ctx.world(), ctx.types(), quiet_, ctx.visuals());
  quiet.place = ctx.place;
  quiet.scope = ctx.scope;
  quiet.templateMaker = ctx.templateMaker;
  quiet.SetImmediate(true);
  AttachWith(object, quiet);
}

void ComponentList::AttachWith(GameObject& object, ReadContext& ctx) {
  const std::string savedField = ctx.place.field;
  ctx.place.field = field_;
  if (!components_.is_object()) {
    ctx.Error("expected component types mapped to their fields, got " + Brief(components_));
    ctx.place.field = savedField;
    return;
  }
  for (const auto& [key, fields] : components_.items()) {
    const std::string typeName = key.substr(0, key.find('#'));
    ctx.place.field = field_ + "." + typeName;
    const TypeInfo* type = ctx.types().Find(typeName);
    if (!type) {
      ctx.Error("unknown component type \"" + typeName + "\"");
      continue;
    }
    if (!fields.is_object()) {
      ctx.Error("expected the component's fields as an object, got " + Brief(fields));
      continue;
    }
    if (type->visual && !ctx.visuals()) continue;
    if (!type->add) {
      ctx.Error(typeName + " cannot be added to an object");
      continue;
    }
    Component& c = type->add(object);
    for (const auto& [name, value] : fields.items()) {
      ctx.place.field = field_ + "." + typeName + "." + name;
      if (const FieldInfo* field = type->Field(name)) field->read(c, value, ctx);
      else ctx.Error(typeName + " has no field \"" + name + "\"");
    }
  }
  ctx.place.field = savedField;
}

}  // namespace bw::content

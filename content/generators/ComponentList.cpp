/*
 * Adds the same described components to one object after another, with the caller's context for
 * the first and a private report for the rest.
 */
#include "content/generators/ComponentList.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentData.h"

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
  // Place, scope and template maker are carried over so that later objects are read under the same
  // conditions as the first.
  quiet.place = ctx.place;
  quiet.scope = ctx.scope;
  quiet.templateMaker = ctx.templateMaker;
  quiet.SetImmediate(true);
  AttachWith(object, quiet);
}

void ComponentList::AttachWith(GameObject& object, ReadContext& ctx) {
  // Saved so that the caller's later error lines name its own field again.
  const std::string savedField = ctx.place.field;
  AddComponentsFromData(object, components_, ctx, field_ + ".");
  ctx.place.field = savedField;
}

}  // namespace bw::content

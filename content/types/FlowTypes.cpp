/*
 * Puts two components into the type table, the quick-start menu and the scene-load notice, with no
 * fields, methods or checks.
 */
#include "content/QuickStartMenu.h"
#include "content/types/ContentTypes.h"
#include "game/flow/SceneLoadNotice.h"

namespace bw::content {

void RegisterFlowTypes(TypeRegistry& types) {
  types.Component<QuickStartMenu>("QuickStartMenu");
  types.Component<game::SceneLoadNotice>("SceneLoadNotice");
}

}  // namespace bw::content

#include "content/types/ContentTypes.h"

#include "engine/core/Resources.h"
#include "engine/scene/DataBuildList.h"

namespace bw::content {

std::shared_ptr<const TypeRegistry> ContentTypes() {
  // Built on first use; the table is read-only from then on, so worlds may share it.
  static const std::shared_ptr<const TypeRegistry> table = [] {
    auto types = std::make_shared<TypeRegistry>();
    RegisterEngineTypes(*types);
    RegisterVehicleTypes(*types);
    RegisterGameTypes(*types);
    RegisterGenerators(*types);
    RegisterSupportTypes(*types);
    return std::shared_ptr<const TypeRegistry>(std::move(types));
  }();
  return table;
}

bool ReadGameBuildList(World& world, DataReport& report, BuildList& out, const SceneBuildOptions& options) {
  return DataBuildList::Read(Resources::Of(world), ContentTypes(), report, out, options);
}

}  // namespace bw::content

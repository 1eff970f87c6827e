#include "content/types/ContentTypes.h"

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

}  // namespace bw::content

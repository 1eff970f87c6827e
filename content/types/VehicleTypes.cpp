#include "content/types/ContentTypes.h"

namespace bw::content {

void RegisterVehicleTypes(TypeRegistry&) {}

}  // namespace bw::content

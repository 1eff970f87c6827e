#include "content/types/ContentTypes.h"

namespace bw::content {

void RegisterEngineTypes(TypeRegistry&) {}

}  // namespace bw::content

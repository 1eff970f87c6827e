#include "content/types/ContentTypes.h"

namespace bw::content {

void RegisterGameTypes(TypeRegistry&) {}

}  // namespace bw::content

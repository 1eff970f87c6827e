#include "content/types/ContentTypes.h"

namespace bw::content {

void RegisterGenerators(TypeRegistry&) {}

}  // namespace bw::content

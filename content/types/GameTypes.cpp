#include "content/types/AutopilotTypes.h"
#include "content/types/ContentTypes.h"

namespace bw::content {

void RegisterGameTypes(TypeRegistry& types) { RegisterAutopilotTypes(types); }

}  // namespace bw::content

#include "engine/ui/Outline.h"

namespace bw {

Outline::~Outline() = default;

}  // namespace bw

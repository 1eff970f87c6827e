#include "engine/ui/Graphic.h"

namespace bw {

Graphic::~Graphic() = default;

}  // namespace bw

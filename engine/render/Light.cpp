#include "engine/render/Light.h"

namespace bw {

Light::~Light() = default;

}  // namespace bw

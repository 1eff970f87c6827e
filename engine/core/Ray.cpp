/*
 * Normalizes a nonzero direction, so that GetPoint's argument is a length.
 */
#include "engine/core/Ray.h"

namespace bw {

Ray::Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.normalized()) {}

}  // namespace bw

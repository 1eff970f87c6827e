#include "engine/ui/RawImage.h"

namespace bw {

RawImage::~RawImage() = default;

}  // namespace bw

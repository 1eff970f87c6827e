/*
 * Keeps the fill amount a number from 0 to 1.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace bw {

Image::~Image() = default;

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : mathf::Clamp01(amount); }

}  // namespace bw

#pragma once

#include <memory>

#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

namespace bw {

// A sprite, whole or partly filled (gauges, progress bars, cooldown rings).
class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  ~Image() override;

  std::shared_ptr<Texture> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // which edge (or, for radial fills, which quarter) the fill starts from

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1 so gauges fed raw ratios never draw past their ends; NaN reads as empty.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.f;
};

}  // namespace bw

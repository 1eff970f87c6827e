/*
 * Copies a graphic without its tint, and multiplies colour by tint per channel for drawing.
 */
#include "engine/ui/Graphic.h"

namespace bw {

Graphic::Graphic(const Graphic& other) : Component(other), color(other.color), raycastTarget(other.raycastTarget) {}

Graphic::~Graphic() = default;

Color Graphic::drawColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace bw

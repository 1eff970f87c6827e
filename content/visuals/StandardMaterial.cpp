/*
 * Allocates a new material on every call, so callers wanting one shared look must keep the
 * pointer.
 */
#include "content/visuals/StandardMaterial.h"

namespace bw::content {

std::shared_ptr<Material> StandardMaterial(std::string name, Color color, float gloss) {
  auto m = std::make_shared<Material>("Standard");
  m->name = std::move(name);
  m->SetColor(color);
  m->SetFloat("_Glossiness", gloss);
  return m;
}

}  // namespace bw::content

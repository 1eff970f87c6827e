#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class Material;
class MeshRenderer;
}  // namespace bw

namespace bw::game {

// Fades one renderer of a tree to a faint see-through look, so the truck behind it stays in
// sight, and after nine seconds of game time brings it back and goes. Every submesh fades (bark
// and needles alike) through the renderer's own material copies, so no other tree changes; the
// shared materials are handed back at the end, so the tree draws with its kind again.
class MatChangeScr : public ComponentOf<MatChangeScr> {
 public:
  static constexpr float kFaintAlpha = 0.2f;
  static constexpr float kFadeSharpness = 5.f;
  static constexpr float kSeconds = 9.f;

  std::shared_ptr<Material> StabilMaterial;  // the renderer's own first material
  std::shared_ptr<Material> TempMaterial;    // the same one: its alpha is what fades
  float TS = 1.f;                            // the alpha now

  void Start() override;
  void Update() override;

 private:
  Routine Restore();
  void SetAlpha(float alpha);

  Ref<MeshRenderer> renderer_;
  std::vector<std::shared_ptr<Material>> shared_;  // what the renderer drew with before
  std::vector<std::shared_ptr<Material>> faded_;   // its own copies, all of them
};

}  // namespace bw::game

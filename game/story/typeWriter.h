#pragma once
#include <memory>
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
namespace bw { class Image; class RawImage; }
namespace bw::game {
// The story-line typist on "InfoText": each line fades the speaker's portrait in, types the
// line after the speaker's name and holds it for five seconds, then fades out.
class typeWriter : public ComponentOf<typeWriter> {
 public:
  static constexpr float kHoldSeconds = 5.f;
  static constexpr float kStartDelay = 0.1f;  // scaled
  bool Show = false;
  Ref<Image> parentm;      // the panel behind the text
  Ref<RawImage> avatar;    // the speaker's portrait
  float counter = 0.f;
  std::shared_ptr<Texture> Tolven, Remza, Telsiz;
  std::string Name;        // "Tolven: ", "Remza: " or "Radio: "
  void Writeit(const std::string& x);   // also the named message "Writeit"
  void Update() override;
};
}  // namespace bw::game

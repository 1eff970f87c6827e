#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"

namespace bw {
class Image;
class RawImage;
class Text;
}  // namespace bw

namespace bw::game {

// The story-line typist on "InfoText": each line fades the speaker's portrait in, types the
// line after the speaker's name and holds it for five seconds, then fades out.
class typeWriter : public ComponentOf<typeWriter> {
 public:
  static constexpr float kHoldSeconds = 5.f;
  static constexpr float kStartDelay = 0.1f;  // scaled
  static constexpr float kPanelShare = 1.f / 3.f;  // the panel never darkens past this

  bool Show = false;
  Ref<Image> parentm;    // the panel behind the text
  Ref<RawImage> avatar;  // the speaker's portrait
  float counter = 0.f;
  std::shared_ptr<Texture> Tolven, Remza, Telsiz;
  std::string Name;  // "Tolven: ", "Remza: " or "Radio: "

  // Ends any line being typed and, after the start delay, types Name + x (the prefix as it is
  // then). Also the named message "Writeit".
  void Writeit(const std::string& x);
  // The same without the speaker's name ("Writeits").
  void Writeits(const std::string& x);

  // How far the portrait has faded in, 0..1.
  float fade() const { return fade_; }
  // The story line's label: the Text on this object.
  Text* line() const;

  void Start() override;
  void Update() override;
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;

 private:
  void Begin(std::string text);
  Routine StartLine(std::string x, bool prefixed);
  void ApplyFade();

  float fade_ = 0.f;
  RoutineHandle pending_;  // a line waiting out the start delay
};

}  // namespace bw::game

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace bw::game {

// The impact sounds of the truck's knocks: a wood clip for hits on trees (2), a stone clip for
// anything else. It rides with the truck, so every knock is heard at full volume.
class SoundPlayer : public ComponentOf<SoundPlayer> {
 public:
  static constexpr int kWood = 2;

  std::vector<std::shared_ptr<AudioClip>> Woods;
  std::vector<std::shared_ptr<AudioClip>> Stones;

  void Start() override;
  void PlaySound(int x);
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;
};

}  // namespace bw::game

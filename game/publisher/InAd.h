#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw::game {

// The promotion of the maker's other title, over the menu on every second start of the game
// (the stored "InAd" flips each start). Its buttons open the title's store page or close it; the
// back key closes it too.
class InAd : public ComponentOf<InAd> {
 public:
  static constexpr const char* kStoreLink = "market://details?id=com.bogwoodgames.sawmillyard";

  Ref<GameObject> InAdOb;

  void Start() override;
  void Update() override;

  void OpenUrl();
  void CloseAd();
};

}  // namespace bw::game

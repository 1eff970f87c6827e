#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace bw::game {

// The "Loading" scene's component: loads the build index stored in "LoadLevel" in the background
// and fills the bar meanwhile.
class Loading : public ComponentOf<Loading> {
 public:
  Ref<Image> LoadBar;

  void Start() override;

 private:
  Routine LoadStoredScene();
};

}  // namespace bw::game

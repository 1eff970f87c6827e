#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace bw {
class Store;
}

namespace bw::game {

// Which stage a level-select button opens.
struct StageAddress {
  int level = 0;  // from 1
  int stage = 0;  // from 0
};

// One stage's button in the level select. The scene names it: the button's object is named
// with its stage number and sits in a container under an object named with its level number
// ("1/Buttons/0" is level 1's first stage). It is pressable once the stored progress of its
// level reaches its stage.
class LevelButton : public ComponentOf<LevelButton> {
 public:
  int Level = 0;
  int Stage = 0;
  Ref<Button> button;

  void Start() override;
  void OnEnable() override;
  // Opens this stage through the main menu on "Canvas".
  void OpenLevel();

  // The level and stage a button's names give, or nothing when they are not plain decimals.
  static std::optional<StageAddress> AddressOf(const GameObject& buttonObject);
  // The stored progress of the level reaches the stage.
  static bool IsOpen(const Store& store, int level, int stage);

 private:
  bool Open() const;
};

}  // namespace bw::game

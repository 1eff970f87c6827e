#include "game/flow/LevelButton.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "engine/ui/Image.h"
#include "game/common/OnCanvas.h"
#include "game/common/SceneError.h"
#include "game/common/StoreKeys.h"
#include "game/flow/MainMenu.h"

namespace bw::game {

namespace {

// Digits only, no sign, no leading zero: the names are written as the numbers themselves.
std::optional<int> PlainDecimal(std::string_view s) {
  if (s.empty() || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<StageAddress> LevelButton::AddressOf(const GameObject& buttonObject) {
  const Transform* container = buttonObject.transform().parent();
  const Transform* levelObject = container ? container->parent() : nullptr;
  if (!levelObject) return std::nullopt;
  const std::optional<int> stage = PlainDecimal(buttonObject.name);
  const std::optional<int> level = PlainDecimal(levelObject->gameObject().name);
  if (!stage || !level || *level < 1) return std::nullopt;
  return StageAddress{*level, *stage};
}

bool LevelButton::IsOpen(const Store& store, int level, int stage) {
  const std::string key = Numbered(keys::kLevelPrefix, level);
  // A fraction opens nothing beyond stage 0, as the menu's progress reads it.
  return store.HasKey(key) && store.FindInt(key).value_or(0) >= stage;
}

bool LevelButton::Open() const { return IsOpen(world().store(), Level, Stage); }

void LevelButton::Start() {
  const std::optional<StageAddress> address = AddressOf(gameObject());
  if (address) {
    Level = address->level;
    Stage = address->stage;
  } else {
    SceneError(*this, "a stage button is named with its stage number under an object named with its level number");
  }
  if (auto* image = GetComponent<Image>()) image->color = Color::white();
  Button& made = gameObject().GetOrAddComponent<Button>();
  made.onClick.AddListener(Ref<Object>(this), [this] { OpenLevel(); });
  button = &made;
  // A button that cannot say which stage it is stays shut.
  made.interactable = address && Open();
}

void LevelButton::OnEnable() {
  // Progress only opens stages; nothing here shuts one.
  if (button && Level > 0 && Open()) button->interactable = true;
}

void LevelButton::OpenLevel() {
  MainMenu* menu = OnCanvas<MainMenu>(world());
  if (!menu) {
    SceneError(*this, "no main menu on \"Canvas\" to open the stage");
    return;
  }
  menu->OpenStage(Stage, Level);
}

}  // namespace bw::game

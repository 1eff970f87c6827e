#include "game/flow/Options.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "engine/render/QualitySettings.h"
#include "game/common/SceneError.h"
#include "game/common/StoreKeys.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/QualityProfile.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

namespace {

// A float as the log lines show it.
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A stored value as a log line shows it, whichever type it has.
std::string StoredText(const Store& store, const char* key) {
  const std::optional<int> whole = store.FindInt(key);
  return whole ? std::to_string(*whole) : Number(store.GetFloat(key)) + " (a float)";
}

// The entry a stored list index selects. An index the list has not got means the same as entry 0
// to whoever reads the key (sound plays, no vibration, the wheel steers), so that is what shows;
// the store keeps what it holds until the player picks something.
int ShownEntry(const Component& self, const char* key, int entries) {
  const Store& store = self.world().store();
  if (!store.HasKey(key)) return 0;
  if (const std::optional<int> value = store.FindInt(key); value && *value >= 0 && *value < entries) return *value;
  SceneWarning(self, "stored " + std::string(key) + " " + StoredText(store, key) + " is none of the " +
                         std::to_string(entries) + " entries; showing entry 0");
  return 0;
}

// The sensitivity the slider shows: what the truck steers with for the same stored value (its
// first-run value for a missing, whole-number or non-finite one, else clamped into range).
float ShownSens(const Component& self, const Slider& slider) {
  const Store& store = self.world().store();
  if (!store.HasKey(keys::kSens)) return Options::kFirstRunSens;
  const float lo = std::min(slider.minValue(), slider.maxValue());
  const float hi = std::max(slider.minValue(), slider.maxValue());
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A whole number there is no setting the slider made.
  const float value = store.FindFloat(keys::kSens).value_or(nan);
  if (value >= lo && value <= hi) return value;
  const float shown = std::isfinite(value) ? std::clamp(value, lo, hi) : Options::kFirstRunSens;
  // NaN here means the key holds a whole number: floats that are NaN are never stored.
  const std::string fault = std::isnan(value) ? StoredText(store, keys::kSens) + " is not a float"
                                              : Number(value) + " is outside " + Number(lo) + ".." + Number(hi);
  SceneWarning(self, "stored Sens " + fault + "; showing " + Number(shown));
  return shown;
}

}  // namespace

// ---- set-up --------------------------------------------------------------------------------

void Options::Awake() {
  SetListsInteractable(false);
  ShowStoredValues();
}

void Options::OnEnable() {
  // Closed again before the wait was over, the panel unlocks the next time it shows.
  if (!unlocked_) StartCoroutine(UnlockAfterSetUp());
}

void Options::ShowStoredValues() {
  Store& store = world().store();
  // Without notifying: showing what is stored is no change to write back or apply.
  if (sens) sens->SetValueWithoutNotify(ShownSens(*this, *sens));
  if (quality) {
    const int level = QualitySettings::Of(world()).level();
    const std::optional<int> stored = store.FindInt(keys::kQlty);
    if (store.HasKey(keys::kQlty) &&
        (!stored || *stored < QualitySettings::kLowest || *stored > QualitySettings::kHighest))
      SceneWarning(*this, "stored Qlty " + StoredText(store, keys::kQlty) + " is no quality level; showing level " +
                              std::to_string(level) + ", the one in use");
    quality->SetValueWithoutNotify(level);
  }
  if (volume) volume->SetValueWithoutNotify(ShownEntry(*this, keys::kVlm, static_cast<int>(volume->options.size())));
  if (vibration)
    vibration->SetValueWithoutNotify(ShownEntry(*this, keys::kVbr, static_cast<int>(vibration->options.size())));

  if (Methods.empty()) return;
  if (!store.HasKey(keys::kSteer)) world().log().Info(name() + ": no steering method stored yet; showing entry 0");
  const size_t steer = static_cast<size_t>(ShownEntry(*this, keys::kSteer, static_cast<int>(Methods.size())));
  // The chosen one first: in a group, switching the only one on off would be refused.
  if (Toggle* on = Methods[steer].get()) on->SetIsOnWithoutNotify(true);
  for (size_t i = 0; i < Methods.size(); ++i)
    if (Toggle* t = Methods[i].get(); t && i != steer) t->SetIsOnWithoutNotify(false);
}

void Options::SetListsInteractable(bool on) {
  for (Dropdown* list : {quality.get(), volume.get(), vibration.get()})
    if (list) list->interactable = on;
}

Routine Options::UnlockAfterSetUp() {
  // Real time, so the panel unlocks in a paused level too.
  co_await WaitRealSeconds{kUnlockDelay};
  SetListsInteractable(true);
  for (const Ref<Toggle>& t : Methods)
    if (t) t->interactable = true;
  unlocked_ = true;
}

// ---- changes -------------------------------------------------------------------------------

void Options::ChangeSens() {
  if (!sens) return;
  const float value = sens->value();
  world().store().SetFloat(keys::kSens, value);
  // A slider that changed nothing until the next level would look broken.
  if (ZVC_CarControllerV3* truck = PlayerTruck(world())) truck->SteerSensitivity(value);
}

void Options::ChangeQuality() {
  if (!quality || !quality->interactable) return;
  const int level = quality->value();
  QualityProfile::ApplyToEngine(world(), level);
  world().store().SetInt(keys::kQlty, level);
  if (ZVC_CarControllerV3* truck = PlayerTruck(world())) truck->Qualiter(level);
}

void Options::ChangeVolume() {
  if (!volume || !volume->interactable) return;
  const int entry = volume->value();
  world().store().SetInt(keys::kVlm, entry);
  world().audio().SetPaused(entry == kSoundOff);
}

void Options::ChangeVibration() {
  if (!vibration || !vibration->interactable) return;
  world().store().SetInt(keys::kVbr, vibration->value());
}

void Options::Methoder(int y) {
  if (y < 0 || y >= static_cast<int>(Methods.size())) {
    SceneError(*this, "no steering toggle " + std::to_string(y));
    return;
  }
  // Off is the echo of another toggle being switched off.
  if (Toggle* chosen = Methods[static_cast<size_t>(y)].get(); !chosen || !chosen->isOn()) return;
  Store& store = world().store();
  for (size_t i = 0; i < Methods.size(); ++i) {
    Toggle* t = Methods[i].get();
    if (!t) continue;
    if (static_cast<int>(i) != y) {
      t->SetIsOn(false);
      continue;
    }
    t->SetIsOn(true);
    store.SetInt(keys::kSteer, y);
    if (ZVC_CarControllerV3* truck = PlayerTruck(world())) truck->SteerMethod(store.GetInt(keys::kSteer));
  }
}

void Options::Close() { gameObject().SetActive(false); }

}  // namespace bw::game

/*
 * Registers the procedural sounds as AudioClip resources by name. Those without parameters go
 * through one helper that wraps a plain function, while the crash reads a seed and a pitch from
 * the data before it makes its clip.
 */
#include <memory>

#include "content/generators/Registration.h"
#include "content/generators/ValueParams.h"
#include "content/sounds/GeneratedSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Params.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

namespace {

// The lambda takes the function pointer by value, so it stays valid after this call returns; the
// Params it is handed go unread.
void Plain(TypeRegistry& types, const char* name, std::shared_ptr<AudioClip> (*make)()) {
  types.ResourceGenerator<AudioClip>(name, [make](Params&) { return make(); });
}

}  // namespace

void RegisterSoundGenerators(TypeRegistry& types) {
  // Made once a process: every world reading the same description gets the same one.
  types.ShareGenerated<AudioClip>();
  Plain(types, "EngineHum", &EngineHumLoop);
  Plain(types, "Click", &Click);
  types.ResourceGenerator<AudioClip>("Crash", [](Params& p) {
    const int variant = static_cast<int>(ReadSeed(p, "seed", 0));
    float pitch = p.Get("pitch", 1.f);
    // The limits themselves are allowed. A pitch of 3 is reported and the clip is still made, at
    // pitch 1, so bad data costs an error line and not the sound.
    if (pitch < 0.5f || pitch > 2.f) {
      p.Error("pitch", "expected 0.5 to 2");
      pitch = 1.f;
    }
    return Crash(variant, pitch);
  });
  Plain(types, "WinchMotor", &WinchMotorLoop);
  Plain(types, "ReversingBeep", &ReversingBeepLoop);
  Plain(types, "MudSquelch", &MudSquelchLoop);
  Plain(types, "Wind", &WindLoop);
  Plain(types, "WoodKnock", &WoodKnock);
  Plain(types, "StoneKnock", &StoneKnock);
  Plain(types, "GearShift", &GearShift);
  Plain(types, "AxleSnap", &AxleSnap);
  Plain(types, "MenuTune", &MenuTuneLoop);
}

}  // namespace bw::content

/*
 * Registers shared notices, sounds and vehicle settings assets, and describes how a ground
 * material is read as a record. The field list in GroundMaterialFields feeds the RecordCodec
 * behind the FieldCodec specialisation, which lets ground materials be used as field values. To
 * give ground materials another setting, add it to that list; the registration of the asset that
 * holds them stays as it is.
 */
#include "content/types/ContentTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/RecordCodec.h"
#include "game/ambient/SoundPlayer.h"
#include "game/common/ControlClicks.h"
#include "game/flow/SceneLoadNotice.h"
#include "game/flow/StoreNotice.h"
#include "vehicle/ZVC_GroundMaterialsAsset.h"
#include "vehicle/ZVC_SettingsAsset.h"

namespace bw {

// A ground kind as a list entry: {"physicMaterial": "Mud", "forwardStiffness": 0.3, ...}.
struct GroundMaterialFields {
  // Returns a reference to one shared list, which is why the list is static: a plain local would
  // be gone by the time the caller used it.
  static const RecordFields<vehicle::ZVC_GroundMaterial>& Fields() {
    using M = vehicle::ZVC_GroundMaterial;
    // Built on the first call and kept until the program ends. Each Add pairs a key in the record
    // with a member, so the key string is what data has to spell.
    static const RecordFields<M> fields = RecordFields<M>("a ground material")
                                              .Add("physicMaterial", &M::physicMaterial)
                                              .Add("forwardStiffness", &M::forwardStiffness)
                                              .Add("sidewaysStiffness", &M::sidewaysStiffness)
                                              .Add("damp", &M::damp)
                                              .Add("groundParticles", &M::groundParticles)
                                              .Add("groundSound", &M::groundSound);
    return fields;
  }
};
// This must be seen before any code that needs a codec for ground materials, so it stands above
// RegisterSupportTypes. It also has to be in namespace bw, where FieldCodec belongs, which is why
// the file opens that namespace before bw::content.
template <>
struct FieldCodec<vehicle::ZVC_GroundMaterial> : RecordCodec<vehicle::ZVC_GroundMaterial, GroundMaterialFields> {};

}  // namespace bw

namespace bw::content {

void RegisterSupportTypes(TypeRegistry& types) {
  types.Component<game::SceneLoadNotice>("SceneLoadNotice");
  types.Component<game::StoreNotice>("StoreNotice").Field("notice", &game::StoreNotice::notice);
  types.Component<game::ControlClicks>("ControlClicks")
      .Field("clip", &game::ControlClicks::clip)
      .Field("volume", &game::ControlClicks::volume);
  types.Component<game::SoundPlayer>("SoundPlayer")
      .Field("Woods", &game::SoundPlayer::Woods)
      .Field("Stones", &game::SoundPlayer::Stones)
      .Method("PlaySound", &game::SoundPlayer::PlaySound);
  // The two assets go through the same Component call as ordinary components. Crash and gear-shift
  // sounds each pair a list of clips with a volume limit of their own.
  types.Component<vehicle::ZVC_SettingsAsset>("ZVC_SettingsAsset")
      .Field("crashClips", &vehicle::ZVC_SettingsAsset::crashClips)
      .Field("maxCrashSoundVolume", &vehicle::ZVC_SettingsAsset::maxCrashSoundVolume)
      .Field("gearShiftingClips", &vehicle::ZVC_SettingsAsset::gearShiftingClips)
      .Field("maxGearShiftingSoundVolume", &vehicle::ZVC_SettingsAsset::maxGearShiftingSoundVolume);
  types.Component<vehicle::ZVC_GroundMaterialsAsset>("ZVC_GroundMaterialsAsset")
      .Field("frictions", &vehicle::ZVC_GroundMaterialsAsset::frictions);
}

}  // namespace bw::content

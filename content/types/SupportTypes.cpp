#include "content/QuickStartMenu.h"
#include "engine/audio/AudioClip.h"
#include "content/types/ContentTypes.h"
#include "game/ambient/SoundPlayer.h"
#include "game/common/ControlClicks.h"
#include "game/flow/SceneLoadNotice.h"
#include "vehicle/ZVC_GroundMaterialsAsset.h"
#include "vehicle/ZVC_SettingsAsset.h"

namespace bw {

// A ground kind as a list entry: {"physicMaterial": "Mud", "forwardStiffness": 0.3, ...}.
template <>
struct FieldCodec<vehicle::ZVC_GroundMaterial> {
  static const char* Kind() { return "ground material"; }
  static bool Read(const Json& j, vehicle::ZVC_GroundMaterial& out, ReadContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("expected a ground material object, got " + Brief(j));
      return false;
    }
    bool ok = true;
    const std::string field = ctx.place.field;
    for (const auto& [key, value] : j.items()) {
      ctx.place.field = field + "." + key;
      if (key == "physicMaterial") ok = FieldCodec<std::string>::Read(value, out.physicMaterial, ctx) && ok;
      else if (key == "forwardStiffness") ok = FieldCodec<float>::Read(value, out.forwardStiffness, ctx) && ok;
      else if (key == "sidewaysStiffness") ok = FieldCodec<float>::Read(value, out.sidewaysStiffness, ctx) && ok;
      else if (key == "damp") ok = FieldCodec<float>::Read(value, out.damp, ctx) && ok;
      else if (key == "groundParticles") ok = FieldCodec<Ref<GameObject>>::Read(value, out.groundParticles, ctx) && ok;
      else if (key == "groundSound") ok = FieldCodec<std::shared_ptr<AudioClip>>::Read(value, out.groundSound, ctx) && ok;
      else {
        ctx.Error("a ground material has no \"" + key + "\"");
        ok = false;
      }
    }
    ctx.place.field = field;
    return ok;
  }
  static Json Write(const vehicle::ZVC_GroundMaterial& m, WriteContext& w) {
    return Json{{"physicMaterial", m.physicMaterial}, {"forwardStiffness", m.forwardStiffness},
                {"sidewaysStiffness", m.sidewaysStiffness}, {"damp", m.damp},
                {"groundParticles", FieldCodec<Ref<GameObject>>::Write(m.groundParticles, w)},
                {"groundSound", FieldCodec<std::shared_ptr<AudioClip>>::Write(m.groundSound, w)}};
  }
};

}  // namespace bw

namespace bw::content {

void RegisterSupportTypes(TypeRegistry& types) {
  types.Component<QuickStartMenu>("QuickStartMenu").Method("Play", &QuickStartMenu::Play);
  types.Component<game::SceneLoadNotice>("SceneLoadNotice");
  types.Component<game::ControlClicks>("ControlClicks")
      .Field("clip", &game::ControlClicks::clip)
      .Field("volume", &game::ControlClicks::volume);
  types.Component<game::SoundPlayer>("SoundPlayer")
      .Field("Woods", &game::SoundPlayer::Woods)
      .Field("Stones", &game::SoundPlayer::Stones)
      .Method("PlaySound", &game::SoundPlayer::PlaySound);
  types.Component<vehicle::ZVC_SettingsAsset>("ZVC_SettingsAsset")
      .Field("crashClips", &vehicle::ZVC_SettingsAsset::crashClips)
      .Field("maxCrashSoundVolume", &vehicle::ZVC_SettingsAsset::maxCrashSoundVolume)
      .Field("gearShiftingClips", &vehicle::ZVC_SettingsAsset::gearShiftingClips)
      .Field("maxGearShiftingSoundVolume", &vehicle::ZVC_SettingsAsset::maxGearShiftingSoundVolume);
  types.Component<vehicle::ZVC_GroundMaterialsAsset>("ZVC_GroundMaterialsAsset")
      .Field("frictions", &vehicle::ZVC_GroundMaterialsAsset::frictions);
}

}  // namespace bw::content

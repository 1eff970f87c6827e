/*
 * Publishes small scene helpers to the type table. They are plain field bindings apart from the
 * spawn point, whose knob setting is range-checked, and the tyre poser, which is marked as visual
 * only.
 */
#include <string>

#include "content/GearKnobKeys.h"
#include "content/TruckSpawnPoint.h"
#include "content/types/GameTypeParts.h"
#include "content/visuals/BonePoint.h"
#include "content/visuals/EngineHum.h"
#include "content/visuals/WheelModelPoser.h"

namespace bw::content {

void RegisterSceneHelperTypes(TypeRegistry& types) {
  types.Component<GearKnobKeys>("GearKnobKeys");
  types.Component<TruckSpawnPoint>("TruckSpawnPoint")
      .Field("knob", &TruckSpawnPoint::knob)
      .Check([](const TruckSpawnPoint& p, ReadContext& ctx) {
        // The "leave it" value is tested first because it lies outside 0 to 3 and would otherwise
        // fail the range test. So -1, 0 and 3 pass, while -2 and 4 are reported.
        if (p.knob != TruckSpawnPoint::kKnobAsItIs && (p.knob < 0 || p.knob > 3))
          ctx.Error("knob is " + std::to_string(p.knob) + "; expected 0 (P) to 3 (D), or -1 to leave it");
      });

  types.Component<BonePoint>("BonePoint").Field("bone", &BonePoint::bone).Field("offset", &BonePoint::offset);

  types.Component<EngineHum>("EngineHum")
      .Field("car", &EngineHum::car)
      .Field("idlePitch", &EngineHum::idlePitch)
      .Field("fullPitch", &EngineHum::fullPitch)
      .Field("idleVolume", &EngineHum::idleVolume)
      .Field("fullVolume", &EngineHum::fullVolume);

  // Poses tyre models only: nothing to do where nothing is drawn.
  types.Component<WheelModelPoser>("WheelModelPoser")
      .Field("wheel", &WheelModelPoser::wheel)
      .Field("offset", &WheelModelPoser::offset)
      .Visual();
}

}  // namespace bw::content

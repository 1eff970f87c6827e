#include "content/GearKnobKeys.h"
#include "content/TruckSpawnPoint.h"
#include "content/types/GameTypeParts.h"
#include "content/visuals/EngineHum.h"
#include "content/visuals/FollowCamera.h"
#include "content/visuals/WheelModelPoser.h"

namespace bw::content {

void RegisterSceneHelperTypes(TypeRegistry& types) {
  types.Component<GearKnobKeys>("GearKnobKeys");
  types.Component<TruckSpawnPoint>("TruckSpawnPoint");

  types.Component<FollowCamera>("FollowCamera")
      .Field("target", &FollowCamera::target)
      .Field("distance", &FollowCamera::distance)
      .Field("sideAngle", &FollowCamera::sideAngle)
      .Field("height", &FollowCamera::height)
      .Field("lookHeight", &FollowCamera::lookHeight)
      .Field("lookAhead", &FollowCamera::lookAhead)
      .Field("positionSharpness", &FollowCamera::positionSharpness)
      .Field("headingSharpness", &FollowCamera::headingSharpness)
      .Field("snapDistance", &FollowCamera::snapDistance)
      .Method("Snap", &FollowCamera::Snap);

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

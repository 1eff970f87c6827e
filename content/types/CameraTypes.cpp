#include "content/types/GameTypeParts.h"
#include "engine/ui/PointerArea.h"
#include "game/camera/CamCaster.h"
#include "game/camera/CamCover.h"
#include "game/camera/CamProbe.h"
#include "game/camera/Camer.h"
#include "game/camera/Camera_update.h"
#include "game/camera/CanopyVolume.h"
#include "game/logging/MatChangeScr.h"
#include "game/logging/TreeMatChanger.h"

namespace bw::content {

using namespace bw::game;

void RegisterCameraTypes(TypeRegistry& types) {
  // The rig finds its points by name when it starts; data only names what it cannot find.
  types.Component<Camer>("Camer")
      .Field("smooth", &Camer::smooth)
      .Field("DriverHead", &Camer::DriverHead)
      .Field("dragArea", &Camer::dragArea)
      .Method("ActiveSelector", &Camer::ActiveSelector)
      .Method("CamChanger", &Camer::CamChanger)
      .Method("StartCounting", &Camer::StartCounting)
      .Method("StopCount", &Camer::StopCount);

  types.Component<Camera_update>("Camera_update")
      .Method("CameraActive", &Camera_update::CameraActive)
      .Method("CameraInactive", &Camera_update::CameraInactive)
      .Method("Main", &Camera_update::Main);

  // The rig adds these to the main camera itself; listed so a scene may carry them.
  types.Component<CamCover>("CamCover");
  types.Component<CamCaster>("CamCaster");
  types.Component<CamProbe>("CamProbe")
      .Field("radius", &CamProbe::radius)
      .Field("clearance", &CamProbe::clearance)
      .Field("easeOutSpeed", &CamProbe::easeOutSpeed)
      .Field("pivot", &CamProbe::pivot);

  types.Component<CanopyVolume>("CanopyVolume")
      .Field("base", &CanopyVolume::base)
      .Field("top", &CanopyVolume::top)
      .Field("baseRadius", &CanopyVolume::baseRadius)
      .Field("topRadius", &CanopyVolume::topRadius);

  // Added at run time to the trees in the camera's way.
  types.Component<TreeMatChanger>("TreeMatChanger");
  types.Component<MatChangeScr>("MatChangeScr");
}

}  // namespace bw::content

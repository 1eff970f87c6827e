/*
 * Publishes the wheel, mud, sand, water and cover components to the type table. There are no
 * checks, so an empty reference or an odd number in these fields is not reported from here.
 */
#include "content/types/GameTypeParts.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Image.h"
#include "game/terrain/CoverAPI.h"
#include "game/terrain/MudEsle.h"
#include "game/terrain/SandParticler.h"
#include "game/terrain/VertexEditWater.h"
#include "game/terrain/VertexEditer.h"
#include "game/terrain/WaterEffectEngine.h"
#include "game/terrain/WheelMudder.h"
#include "game/terrain/ZVC_WheelCollider.h"

namespace bw::content {

using namespace bw::game;

void RegisterTerrainTypes(TypeRegistry& types) {
  // The base "ZVC_Wheel" is named by string and not registered in this function, so it has to be
  // in the table before this part runs. Only the fields this type adds are listed.
  types.Component<ZVC_WheelCollider>("ZVC_WheelCollider")
      .Inherits("ZVC_Wheel")
      .Field("RotateMe", &ZVC_WheelCollider::RotateMe)
      .Field("Camur", &ZVC_WheelCollider::Camur)
      .Field("maxClods", &ZVC_WheelCollider::maxClods);
  types.Component<WheelMudder>("WheelMudder").Field("body", &WheelMudder::body);
  types.Component<VertexEditer>("VertexEditer");
  types.Component<VertexEditWater>("VertexEditWater");
  types.Component<WaterEffectEngine>("WaterEffectEngine")
      .Field("RainCanvas", &WaterEffectEngine::RainCanvas)
      .Field("RainObj", &WaterEffectEngine::RainObj)
      .Field("Density", &WaterEffectEngine::Density)
      .Field("MudSplash", &WaterEffectEngine::MudSplash);
  types.Component<MudEsle>("MudEsle");
  types.Component<SandParticler>("SandParticler").Field("emitPerRpm", &SandParticler::emitPerRpm);
  // SetSnow is the one method this part publishes; the other components offer fields at most.
  types.Component<CoverAPI>("CoverAPI")
      .Field("coverTime", &CoverAPI::coverTime)
      .Field("autoStart", &CoverAPI::autoStart)
      .Method("SetSnow", &CoverAPI::SetSnow);
}

}  // namespace bw::content

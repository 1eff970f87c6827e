#include "content/types/GameTypeParts.h"
#include "engine/physics/WheelCollider.h"
#include "game/terrain/MudEsle.h"
#include "game/terrain/VertexEditWater.h"
#include "game/terrain/VertexEditer.h"
#include "game/terrain/WaterEffectEngine.h"
#include "game/terrain/WheelMudder.h"
#include "game/terrain/ZVC_WheelCollider.h"

namespace bw::content {

using namespace bw::game;

void RegisterTerrainTypes(TypeRegistry& types) {
  types.Component<ZVC_WheelCollider>("ZVC_WheelCollider")
      .Inherits("ZVC_Wheel")
      .Field("RotateMe", &ZVC_WheelCollider::RotateMe)
      .Field("Camur", &ZVC_WheelCollider::Camur)
      .Field("maxClods", &ZVC_WheelCollider::maxClods);
  types.Component<WheelMudder>("WheelMudder").Field("body", &WheelMudder::body);
  // The surfaces and the screen splash keep only what the wheels' pushes leave in them.
  types.Component<VertexEditer>("VertexEditer");
  types.Component<VertexEditWater>("VertexEditWater");
  types.Component<WaterEffectEngine>("WaterEffectEngine");
  types.Component<MudEsle>("MudEsle");
}

}  // namespace bw::content

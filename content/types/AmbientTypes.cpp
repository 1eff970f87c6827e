/*
 * Makes the game's ambient components known to the type registry under string names, with the
 * fields data may set and the methods it may call. Each entry ties a string to a member pointer,
 * so a field's type comes from the member itself and a removed member fails to compile. Three
 * local helpers split the list into paths and views, scenery, and screen items, and one public
 * function runs them on the same registry. Nothing is created here.
 */
#include "content/types/GameTypeParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GuiText.h"
#include "engine/ui/Image.h"
#include "game/ambient/DropScript.h"
#include "game/ambient/FloatControl.h"
#include "game/ambient/FrameRate.h"
#include "game/ambient/MenuShaker.h"
#include "game/ambient/RainStarter.h"
#include "game/ambient/RandomScale.h"
#include "game/ambient/Rotors.h"
#include "game/ambient/Scaler.h"
#include "game/ambient/VisualCracnk.h"
#include "game/ambient/WaitBar.h"
#include "game/ambient/WindSounder.h"
#include "game/camera/CamCast.h"
#include "game/common/KeyToggle.h"
#include "game/camera/LandmarkView.h"
#include "game/camera/Tabela.h"
#include "game/camera/lookat.h"

namespace bw::content {

using namespace bw::game;

namespace {

// Keys belong to their component type, so the same key can recur: Path is bound separately for
// CamCast and Tabela, and percent for CamCast and TabelaObj.
void RegisterPathTypes(TypeRegistry& types) {
  types.Component<CamCast>("CamCast")
      .Field("Path", &CamCast::Path)
      .Field("speed", &CamCast::speed)
      .Field("percent", &CamCast::percent)
      .Field("LookAtTarget", &CamCast::LookAtTarget);
  types.Component<LandmarkView>("LandmarkView")
      .Field("view", &LandmarkView::view)
      .Field("seconds", &LandmarkView::seconds)
      .Field("once", &LandmarkView::once);
  types.Component<lookat>("lookat").Field("lookto", &lookat::lookto);
  types.Component<Tabela>("Tabela")
      .Field("Path", &Tabela::Path)
      .Field("TabelaObjer", &Tabela::TabelaObjer)
      .Field("timer", &Tabela::timer)
      .Field("work", &Tabela::work);
  types.Component<TabelaFoot>("TabelaFoot").Field("tt", &TabelaFoot::tt);
  types.Component<TabelaObj>("TabelaObj").Field("myt", &TabelaObj::myt).Field("percent", &TabelaObj::percent);
}

void RegisterSceneryTypes(TypeRegistry& types) {
  // The odd spelling is part of the name that data must match, so it has to stay the same in both
  // places.
  types.Component<rotor_0020speed>("rotor_0020speed").Field("windspeed", &rotor_0020speed::windspeed);
  types.Component<Rotationequler>("Rotationequler").Field("ornek", &Rotationequler::ornek);
  // Only the members listed can be set by name. A field added to the class stays at its C++
  // default until it gets a line here.
  types.Component<float_control>("float_control")
      .Field("NormalizeFrequency", &float_control::NormalizeFrequency)
      .Field("hRange", &float_control::hRange)
      .Field("hOffset", &float_control::hOffset)
      .Field("hFrequencyRange", &float_control::hFrequencyRange)
      .Field("sRange", &float_control::sRange)
      .Field("RotationCentre", &float_control::RotationCentre)
      .Method("rekal", &float_control::rekal);
  types.Component<RandomScale>("RandomScale").Field("Random_range", &RandomScale::Random_range);
  types.Component<RainStarter>("RainStarter");
  types.Component<KeyToggle>("KeyToggle").Field("key", &KeyToggle::key).Field("target", &KeyToggle::target);
  types.Component<WindSounder>("WindSounder").Field("mas", &WindSounder::mas);
  types.Component<ScrollUV>("ScrollUV")
      .Field("scrollSpeed_X", &ScrollUV::scrollSpeed_X)
      .Field("scrollSpeed_Y", &ScrollUV::scrollSpeed_Y);
  // Method binds a member function by name, as with rekal above, so salla can be reached without
  // C++ code that knows the class.
  types.Component<MenuShaker>("MenuShaker").Field("mh", &MenuShaker::mh).Method("salla", &MenuShaker::salla);
  types.Component<VisualCracnk>("VisualCracnk");
}

// GuiText is an engine type, registered here beside the game's own screen components.
void RegisterScreenTypes(TypeRegistry& types) {
  types.Component<GuiText>("GuiText")
      .Field("text", &GuiText::text)
      .Field("pixelOffset", &GuiText::pixelOffset)
      .Field("fontSize", &GuiText::fontSize)
      .Field("color", &GuiText::color);
  types.Component<DropScript>("DropScript").Field("iam", &DropScript::iam);
  types.Component<WaitBar>("WaitBar").Field("Bar", &WaitBar::Bar);
  // fps and ShowFps are separate types, each with its own updateInterval, so setting one leaves
  // the other alone.
  types.Component<fps>("fps").Field("updateInterval", &fps::updateInterval);
  types.Component<ShowFps>("ShowFps").Field("updateInterval", &ShowFps::updateInterval);
  types.Component<Scaler>("Scaler").Field("mysc", &Scaler::mysc);
}

}  // namespace

// The helpers are local to this file, so a new group has to be called from here to be registered.
void RegisterAmbientTypes(TypeRegistry& types) {
  RegisterPathTypes(types);
  RegisterSceneryTypes(types);
  RegisterScreenTypes(types);
}

}  // namespace bw::content

/*
 * Binds the truck's scripts, the cab characters and the gauges to text names for use by content. A
 * registration ties a type's name, and the names of any fields and methods it exposes, to the C++
 * class and its member pointers, so that a lookup by text can reach the real member.
 * RegisterTruckTypes is the way in from outside: it hands one registry to three local helpers,
 * then adds the remaining small types itself. Nothing is kept here between calls, as the results
 * live in the registry.
 */
#include "content/types/GameTypeParts.h"
#include "engine/audio/AudioClip.h"
#include "game/truck/CarFreer.h"
#include "game/truck/CenterofMess.h"
#include "game/truck/EngineCooler.h"
#include "game/truck/Exhaust.h"
#include "game/truck/GearInfo.h"
#include "game/truck/GearScript.h"
#include "game/truck/IKControl.h"
#include "game/truck/ImlecKaydirici.h"
#include "game/truck/Needles.h"
#include "game/truck/RPMCanvas.h"
#include "game/truck/RemzaMenuIK.h"
#include "game/truck/RewardedAds.h"
#include "game/truck/TolvakIkControl.h"
#include "game/truck/UIFan.h"
#include "game/truck/WheelSelector.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "game/truck/buttondikkat.h"
#include "game/truck/dikkatGecici.h"

namespace bw::content {

namespace {

using namespace bw::game;

void RegisterTruckController(TypeRegistry& types) {
  using V3 = ZVC_CarControllerV3;
  // Lists just what is bound for V3 itself. Members such as engineTorque or ShiftTo are bound
  // under "ZVC_CarController" by RegisterCarController, and Inherits refers to that type by text,
  // so the two spellings must stay equal.
  types.Component<V3>("ZVC_CarControllerV3")
      .Inherits("ZVC_CarController")
      .Field("EngineHeat", &V3::EngineHeat)
      .Field("Heater", &V3::Heater)
      .Field("reversingClip", &V3::reversingClip)
      .Method("SteerMethod", &V3::SteerMethod)
      .Method("Qualiter", &V3::Qualiter)
      .Method("ChangeWheel", &V3::ChangeWheel)
      .Method("GearKnob", &V3::GearKnob);
}

// The characters in the cab and on the menu; their markers are scene objects.
void RegisterCharacters(TypeRegistry& types) {
  // GearKnob is a field here but a method on ZVC_CarControllerV3. Names are bound type by type, so
  // the same text can stand for different things.
  types.Component<IKControl>("IKControl")
      .Field("ikActive", &IKControl::ikActive)
      .Field("rightHandObj", &IKControl::rightHandObj)
      .Field("RightHandFollow", &IKControl::RightHandFollow)
      .Field("leftHandObj", &IKControl::leftHandObj)
      .Field("lookObj", &IKControl::lookObj)
      .Field("RightFootPos", &IKControl::RightFootPos)
      .Field("GearKnob", &IKControl::GearKnob)
      .Field("Crank", &IKControl::Crank)
      .Method("ChangeGear", &IKControl::ChangeGear)
      .Method("HoldCrank", &IKControl::HoldCrank)
      .Method("ReleaseCrank", &IKControl::ReleaseCrank);

  // Shares ikActive, rightHandObj and lookObj with IKControl by name only. No Inherits links the
  // two, so a field bound there doesn't appear here unless it is listed again.
  types.Component<TolvakIkControl>("TolvakIkControl")
      .Field("ikActive", &TolvakIkControl::ikActive)
      .Field("rightHandObj", &TolvakIkControl::rightHandObj)
      .Field("LookForward", &TolvakIkControl::LookForward)
      .Field("LookDriver", &TolvakIkControl::LookDriver)
      .Field("lookObj", &TolvakIkControl::lookObj);

  types.Component<RemzaMenuIK>("RemzaMenuIK")
      .Field("ikActive", &RemzaMenuIK::ikActive)
      .Field("rightHandObj", &RemzaMenuIK::rightHandObj)
      .Field("lookObj", &RemzaMenuIK::lookObj);
}

// The driving screen's knob, switch and gauges, and the cab's needles.
void RegisterControlsAndGauges(TypeRegistry& types) {
  types.Component<GearScript>("GearScript")
      .Field("GearSlider", &GearScript::GearSlider)
      .Field("GearSounds", &GearScript::GearSounds)
      .Method("ChangeGear", &GearScript::ChangeGear);
  // No fields or methods are bound, so content can name this type but gets no member of it by
  // name.
  types.Component<GearInfo>("GearInfo");
  // The tutorials' checks look for this component on their hand hints, so it is needed beyond the
  // driving screen.
  types.Component<ImlecKaydirici>("ImlecKaydirici")
      .Field("StartPoint", &ImlecKaydirici::StartPoint)
      .Field("TargetPoint", &ImlecKaydirici::TargetPoint)
      .Field("speed", &ImlecKaydirici::speed);

  types.Component<WheelSelector>("WheelSelector")
      .Field("mys", &WheelSelector::mys)
      .Field("clicksounds", &WheelSelector::clicksounds)
      .Field("Tutorial", &WheelSelector::Tutorial)
      .Method("WheelPick", &WheelSelector::WheelPick)
      .Method("ChangeCekerText", &WheelSelector::ChangeCekerText);

  types.Component<RPMCanvas>("RPMCanvas")
      .Field("Heat", &RPMCanvas::Heat)
      .Field("RPM", &RPMCanvas::RPM)
      .Field("speed", &RPMCanvas::speed);
  // RPM and Heat are also bound on RPMCanvas, but to that class's own members; setting one leaves
  // the other as it was.
  types.Component<Needles>("Needles")
      .Field("MaxAngle", &Needles::MaxAngle)
      .Field("RPM", &Needles::RPM)
      .Field("KMH", &Needles::KMH)
      .Field("Input", &Needles::Input)
      .Field("Heat", &Needles::Heat);
  types.Component<UIFan>("UIFan");
}

}  // namespace

void RegisterTruckTypes(TypeRegistry& types) {
  RegisterTruckController(types);
  RegisterCharacters(types);
  RegisterControlsAndGauges(types);

  types.Component<RewardedAds>("RewardedAds")
      .Field("SkipObj", &RewardedAds::SkipObj)
      .Method("ShowInters", &RewardedAds::ShowInters)
      .Method("RequestRewardBasedVideo", &RewardedAds::RequestRewardBasedVideo);
  types.Component<EngineCooler>("EngineCooler");
  types.Component<Exhaust>("Exhaust");
  types.Component<CenterofMess>("CenterofMess").Field("Com", &CenterofMess::Com);
  types.Component<CarFreer>("CarFreer");
  // Attention pulses: they remember the scale they start from, so they carry no data.
  types.Component<buttondikkat>("buttondikkat");
  types.Component<dikkatGecici>("dikkatGecici");
}

}  // namespace bw::content

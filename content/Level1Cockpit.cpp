/*
 * Builds the driver's controls and gauges in code: screen widgets through BuildCockpitControls,
 * and parts parented to the truck through FitOutTruck. The two knob sliders call their game
 * component's method on a change, by way of OnChange and Bind, while gauge components are handed
 * pointers to the images and texts they work on. FitOutTruck has to run before
 * BuildCockpitControls, because the COOL button is made only when the tagged truck already carries
 * RewardedAds. Without a tagged truck, FitOutTruck adds nothing and the button is left out.
 */
#include "content/Level1Cockpit.h"

#include <functional>
#include <string>

#include "content/Bind.h"
#include "content/GearKnobKeys.h"
#include "content/TruckCrew.h"
#include "content/UiFactory.h"
#include "content/sounds/GeneratedSounds.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneNames.h"
#include "game/truck/Exhaust.h"
#include "game/truck/GearInfo.h"
#include "game/truck/GearScript.h"
#include "game/truck/Needles.h"
#include "game/truck/RPMCanvas.h"
#include "game/truck/RewardedAds.h"
#include "game/truck/WheelSelector.h"

namespace bw::content {

namespace {

constexpr Color kTrack{0.1f, 0.1f, 0.1f, 0.6f};
constexpr Color kKnob{0.85f, 0.85f, 0.8f, 1.f};

// A whole-number slider on a dark track, with a knob that follows its value.
Slider& KnobSlider(UiFactory& ui, Transform& parent, const std::string& name, const UiPlace& place,
                   Slider::Direction direction, float maxValue, Vector2 knobSize) {
  GameObject& obj = ui.Panel(parent, name, place, kTrack);
  auto& slider = obj.AddComponent<Slider>();
  slider.direction = direction;
  slider.SetMaxValue(maxValue);
  slider.SetWholeNumbers(true);
  GameObject& knob = ui.Panel(obj.transform(), name + "Knob", UiPlace::Centered({0, 0}, knobSize), kKnob);
  // The knob's image lies on top of the track, so it must not catch the pointer; presses on it
  // then reach the slider's own object.
  knob.GetComponent<Image>()->raycastTarget = false;
  slider.handleRect = knob.GetComponent<RectTransform>();
  return slider;
}

// The slider's every change calls `call`.
void OnChange(Slider& slider, std::function<void()> call) {
  // The new value is dropped here because the bound methods take no argument. That is why
  // GearScript and WheelSelector are given a pointer to their slider.
  slider.onValueChanged.AddListener([call = std::move(call)](float) { call(); });
}

// Builds the P-R-N-D slider, its marks, the shifter behind it and the gear readout. Slider values
// follow the order of kPositions: 0 is P, 1 is R, 2 is N and 3 is D, and GearKnobKeys counts the
// same way.
void AddGearKnob(UiFactory& ui, Transform& gearPanel) {
  // P at the top, D at the bottom, as on the truck's own lever.
  Slider& knob = KnobSlider(ui, gearPanel, "GearSlider", UiPlace::Centered({20, 0}, {56, 300}),
                            Slider::Direction::TopToBottom, 3, {84, 46});
  constexpr const char* kPositions[] = {"P", "R", "N", "D"};
  // Marks go down in steps of 100: P at 150, R at 50, N at -50 and D at -150. The first and last
  // meet the ends of the 300-high track, so a change to its height needs new mark positions.
  for (int i = 0; i < 4; ++i)
    ui.Label(gearPanel, std::string("GearMark") + kPositions[i],
             UiPlace::Centered({-38, 150.f - 100.f * static_cast<float>(i)}, {40, 40}), kPositions[i], 26)
        .raycastTarget = false;
  // Set without notifying, and before the listener is added, so building the scene does not count
  // as a gear change.
  knob.SetValueWithoutNotify(3);  // the truck stands ready to drive off in D
  auto& shifter = knob.gameObject().AddComponent<game::GearScript>();
  shifter.GearSlider = &knob;
  shifter.GearSounds = {Click()};
  OnChange(knob, Bind(shifter, &game::GearScript::ChangeGear));
  // Sits on the slider's own object, since GearKnobKeys looks its slider up with GetComponent.
  knob.gameObject().AddComponent<GearKnobKeys>();

  Text& gear = ui.Label(gearPanel, "GearText", UiPlace::Centered({20, 195}, {110, 56}), "", 40);
  gear.bold = true;
  gear.raycastTarget = false;
  gear.gameObject().AddComponent<game::GearInfo>();
}

// A maximum of 1 with whole numbers leaves two stops, 0 at the left and 1 at the right. The
// object's name comes from the shared scene names, so other code can look it up; keep the constant
// rather than a literal.
void AddDriveModeSwitch(UiFactory& ui, Transform& hud) {
  // Normal drive on the left, heavy all-wheel drive on the right; the instrument panel writes the
  // drive formula beside it.
  Slider& mode = KnobSlider(ui, hud, game::names::kTorqShift, UiPlace::At({0, 1}, {480, -200}, {140, 44}),
                            Slider::Direction::LeftToRight, 1, {60, 54});
  auto& selector = mode.gameObject().AddComponent<game::WheelSelector>();
  selector.mys = &mode;
  selector.clicksounds = {Click()};
  OnChange(mode, Bind(selector, &game::WheelSelector::WheelPick));
}

// Offered while the truck carries its heat-reset service; the service hides it once used.
void AddHeatReset(UiFactory& ui, Scene& scene, Transform& hud) {
  GameObject* truck = scene.FindWithTag(game::tags::kPlayer);
  game::RewardedAds* ads = truck ? truck->GetComponent<game::RewardedAds>() : nullptr;
  if (!ads) return;
  Button& reset = ui.TextButton(hud, "HeatReset", UiPlace::At({0, 1}, {480, -262}, {140, 50}), "COOL",
                                Bind(*ads, &game::RewardedAds::ShowInters));
  ads->SkipObj = &reset.gameObject();
}

// Laid out at a fifth of the size the panel's own texts and icons are placed in, top left.
void AddInstrumentPanel(Scene& scene, GameObject& truck) {
  UiFactory ui(scene);
  GameObject& panel = ui.Canvas("InstrumentPanel");
  panel.transform().SetParent(&truck.transform(), false);
  GameObject& gauges = ui.Element(panel.transform(), "Gauges", UiPlace::At({0, 1}, {170, -110}, {1600, 800}));
  // The 1600 by 800 area covers 320 by 160 on the canvas, and a 1300 by 70 bar shrinks to 260 by
  // 14. New children must be sized in the large units.
  gauges.transform().SetLocalScale({0.2f, 0.2f, 1.f});
  Transform& g = gauges.transform();

  // Makes the track first and the fill second at the same place, so the dark track shows where the
  // bar is not filled. Returns the fill, which is what RPMCanvas needs.
  auto bar = [&](const char* name, float y, Color color) -> Image& {
    ui.Panel(g, std::string(name) + "Track", UiPlace::Centered({420, y}, {1300, 70}), kTrack)
        .GetComponent<Image>()
        ->raycastTarget = false;
    Image& fill = ui.FillBar(g, name, UiPlace::Centered({420, y}, {1300, 70}), color);
    fill.raycastTarget = false;
    return fill;
  };
  auto& instruments = gauges.AddComponent<game::RPMCanvas>();
  instruments.Heat = &bar("HeatBar", -700, Color(0.95f, 0.45f, 0.1f));
  instruments.RPM = &bar("RpmBar", -810, Color(0.35f, 0.8f, 0.95f));
  Text& speed = ui.Label(g, "SpeedText", UiPlace::Centered({-120, -250}, {900, 300}), "0", 190);
  speed.bold = true;
  speed.raycastTarget = false;
  instruments.speed = &speed;
}

// `at` is in the truck's own space, so the needle moves with the cab. `rpm` picks which flag is
// set: RPM when true, Heat when false.
void AddNeedle(Scene& scene, Transform& truck, const char* name, Vector3 at, float maxAngle, bool rpm) {
  GameObject& needle = scene.CreateGameObject(name, &truck);
  needle.transform().SetLocalPosition(at);
  auto& n = needle.AddComponent<game::Needles>();
  n.MaxAngle = maxAngle;
  (rpm ? n.RPM : n.Heat) = true;
}

void AddExhaustSmoke(Scene& scene, Transform& truck) {
  GameObject& stack = scene.CreateGameObject("ExhaustSmoke", &truck);
  stack.transform().SetLocalPosition({1.05f, 3.4f, 1.62f});
  stack.transform().SetLocalEulerAngles({-90.f, 0.f, 0.f});  // the cone points up
  auto& smoke = stack.AddComponent<ParticleSystem>();
  // At speed 1.8, a puff covers about 2.9 units in its 1.6 seconds, not counting the upward drift.
  smoke.startLifetime = 1.6f;
  smoke.startSpeed = 1.8f;
  smoke.startSize = 0.45f;
  smoke.startColor = Color(0.22f, 0.22f, 0.22f, 0.55f);
  smoke.gravityModifier = -0.05f;  // warm smoke drifts up
  smoke.shapeAngle = 12.f;
  // With a life of 1.6 seconds, a cap of 200 leaves room for a steady 125 new particles a second.
  smoke.maxParticles = 200;
  stack.AddComponent<game::Exhaust>();
}

}  // namespace

void BuildCockpitControls(Scene& scene, Transform& hud, Transform& gearPanel) {
  UiFactory ui(scene);
  AddGearKnob(ui, gearPanel);
  AddDriveModeSwitch(ui, hud);
  AddHeatReset(ui, scene, hud);
}

void FitOutTruck(Scene& scene) {
  GameObject* truck = scene.FindWithTag(game::tags::kPlayer);
  if (!truck) return;
  // Comes first among the truck's fittings; AddHeatReset later looks for this component to decide
  // whether to offer its button.
  truck->AddComponent<game::RewardedAds>();
  AddInstrumentPanel(scene, *truck);
  // Rev counter and temperature gauge on the dashboard, in front of the driver.
  AddNeedle(scene, truck->transform(), "RpmNeedle", {-0.62f, 1.98f, 3.62f}, -240.f, true);
  AddNeedle(scene, truck->transform(), "HeatNeedle", {-0.38f, 1.98f, 3.62f}, -270.f, false);
  AddExhaustSmoke(scene, truck->transform());
  SeatTruckCrew(*truck);
}

}  // namespace bw::content

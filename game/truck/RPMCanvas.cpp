/*
 * Feeds the truck's heat, revs, speed and heating rate to the instrument panel each frame. Start
 * finds the truck at the hierarchy root and, when there is a speed label to copy, builds the extra
 * texts and icons beside it. Update then writes to whatever exists: fano, temper and headMultipler
 * are only filled during that building, so they are used behind null checks. The danger and
 * drive-mode texts are passed to other objects and not touched here again.
 */
#include "game/truck/RPMCanvas.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/common/OneDecimal.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/common/Visibility.h"
#include "game/flow/GameEngine.h"
#include "game/flow/StageReport.h"
#include "game/truck/EngineHeat.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/UIFan.h"
#include "game/truck/WheelSelector.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "game/truck/buttondikkat.h"

namespace bw::game {

namespace {

constexpr Color kGreen{0.f, 1.f, 0.f};
// What the P position reads: a fixed figure for the cooling, whatever the real rate.
constexpr const char* kParkRate = "- 5";

// Where a created element goes, in the panel's local units; the angle turns it in the screen.
// The created elements only show things, so presses go through them to the controls beneath.
struct Placement {
  Vector2 position;
  float angle = 0.f;
  float scale = 1.f;
};

void Place(Transform& t, Transform* parent, const Placement& p) {
  // The false gives up the old world pose; scale, rotation and position are then all set locally,
  // so nothing of a copy's earlier place survives.
  t.SetParent(parent, false);
  t.SetLocalScale(Vector3::one() * p.scale);
  t.SetLocalRotation(Quaternion::Euler(0.f, 0.f, p.angle));
  t.SetLocalPosition({p.position.x, p.position.y, 0.f});
}

// A copy of the pattern label (its font, colour and layout), with its own text and size.
Text& CopyLabel(World& world, const Text& pattern, const char* name, const Placement& p, int fontSize) {
  const Transform& from = pattern.transform();
  GameObject& copy = world.Instantiate(pattern.gameObject(), from.position(), Quaternion::identity());
  copy.name = name;
  Place(copy.transform(), from.parent(), p);
  // The lookup can be dereferenced at once: the pattern is itself a Text on the object just
  // copied, so the copy has one too.
  Text& text = *copy.GetComponent<Text>();
  text.fontSize = fontSize;
  // Otherwise the copy would go on showing whatever the pattern read when it was copied.
  text.text.clear();
  text.raycastTarget = false;
  return text;
}

RawImage& NewIcon(World& world, const char* name, Transform* parent, const Placement& p, Color color,
                  std::shared_ptr<Texture> texture) {
  GameObject& icon = world.CreateGameObject(name, parent);
  icon.AddComponent<RectTransform>();
  auto& image = icon.AddComponent<RawImage>();
  image.color = color;
  // May be null, when there is no level controller. The icon is made all the same, so showing,
  // hiding and tinting need no special case.
  image.texture = std::move(texture);
  image.raycastTarget = false;
  Place(icon.transform(), parent, p);
  return image;
}

}  // namespace

void RPMCanvas::Start() {
  myc = TruckAtRoot(*this);
  if (!myc) SceneError(*this, "RPMCanvas is not inside a truck's hierarchy; the instruments stay still");
  if (!Heat) SceneError(*this, "RPMCanvas has no Heat bar");
  if (!RPM) SceneError(*this, "RPMCanvas has no RPM bar");
  if (!speed) {
    SceneError(*this, "RPMCanvas has no speed label; the heat-rate, warning and drive-mode texts and the icons are left out");
    // Without the label there is neither a pattern to copy nor a parent to place the icons under,
    // so nothing is created; the bars still work.
    return;
  }
  CreateElements();
}

void RPMCanvas::CreateElements() {
  World& w = world();
  // CopyLabel places its texts under this same parent, so the positions below all share one
  // coordinate space.
  Transform* parent = speed->transform().parent();

  headMultipler = &CopyLabel(w, *speed, "HeatRate", {{61, -510}}, 140);

  Text& danger = CopyLabel(w, *speed, "DangerText", {{599, -37}, 40.f}, 200);
  danger.color = Color::red();
  danger.gameObject().AddComponent<buttondikkat>();
  // Looked up by tag rather than through myc, so the label can reach a truck even when the
  // hierarchy root has no controller.
  if (ZVC_CarControllerV3* truck = PlayerTruck(w)) truck->dangerText = &danger;

  Text& driveMode = CopyLabel(w, *speed, "DriveMode", {{1206, -126}}, 200);
  if (GameObject* shift = w.Find(names::kTorqShift))
    if (auto* selector = shift->GetComponent<WheelSelector>()) {
      // Assigned before the call below, so the selector already holds the new label when
      // ChangeCekerText runs.
      selector->ckct = &driveMode;
      selector->ChangeCekerText();
    }

  GameEngine* level = LevelController(w);
  if (!level) SceneError(*this, "no level controller on \"Canvas\"; the fan and temperature icons have no picture");
  RawImage& fan = NewIcon(w, "Fan", parent, {{412, -297}, 0.f, 3.f}, {1, 1, 1, 0.5f},
                          level ? level->FanTexture : nullptr);
  fan.gameObject().AddComponent<UIFan>();
  // Kept as the object, not the image, because the fan is shown and hidden as a whole.
  fano = &fan.gameObject();
  temper = &NewIcon(w, "Temperature", parent, {{-285, -514}, 0.f, 2.737487f}, Color::white(),
                    level ? level->TempTexture : nullptr);
}

void RPMCanvas::Update() {
  const ZVC_CarControllerV3* car = myc.get();
  if (!car) return;
  // The bar is full at the failure heat: 450 units fill 450 / 500 = 0.9 of it.
  if (Heat) Heat->SetFillAmount(car->EngineHeat / EngineHeat::kFailure);
  if (RPM) RPM->SetFillAmount(car->engineRPM / car->maxEngineRPM);
  // Rounds down, so 59.9 reads 59; the integer cast keeps to_string from printing decimals.
  if (speed) speed->text = std::to_string(static_cast<long long>(std::floor(car->speed)));
  ShowHeatRate(*car);
}

void RPMCanvas::ShowHeatRate(const ZVC_CarControllerV3& car) {
  Color tint = Color::white();
  std::string rate;
  // Park is tested first, so a parked truck reads green even with heavy drive on. Heavy drive only
  // changes the tint; its figure is worked out like that of normal driving.
  if (car.ParkPos) {
    tint = kGreen;
    rate = kParkRate;
  } else {
    if (car.applyEngineTorqueToExtraRearWheelColliders) tint = Color::red();
    // This is the heating per second at the present gas: a Heater of 12 at gasInput 0.5 gives 6
    // after the plus sign.
    rate = std::string("+").append(OneDecimal(car.Heater * car.gasInput));
  }
  // Called in every state, not just at park, so that the fan disappears again when the truck
  // leaves it.
  Show(fano, car.ParkPos);
  if (temper) temper->color = tint;
  if (headMultipler) {
    headMultipler->text = rate;
    headMultipler->color = tint;
  }
}

}  // namespace bw::game

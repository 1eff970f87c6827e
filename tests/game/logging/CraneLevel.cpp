/*
 * Sets up a level in which the crane can be tested and gives the tests typed access to its parts.
 * For a level without the game's truck, AddCrane first supplies the hook, the rig's points and the
 * camera; the constructor then starts the level and adds the camera rig if the Canvas has none.
 * The Canvas parts, the main camera and the winch slider are looked up at each call, and a missing
 * one throws with a message instead of giving null.
 */
#include "tests/game/logging/CraneLevel.h"

#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SmoothFollow.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/camera/Camer.h"
#include "game/logging/Hooker.h"
#include "game/logging/Targetter.h"
#include "game/logging/TreeChanger.h"
#include "game/logging/TreeHookFinder.h"
#include "game/truck/IKControl.h"

namespace bw::test {

namespace {

// The hook point, and the rig's points and main camera unless the level brings its own. This
// runs before the level's own objects are made, so that everything finds them when it starts.
void AddCrane(Scene& scene) {
  GameObject* truck = scene.FindWithTag("Player");
  if (!truck) throw std::runtime_error("no truck in the level");
  // A child of the truck, so the hook point moves and turns with it.
  GameObject& hook = scene.CreateGameObject("HookPoint", &truck->transform());
  hook.tag = "HookPoint";
  hook.transform().SetLocalPosition(CraneLevel::kHookOnTruck);
  // Otherwise the hook would sound as soon as the level started.
  hook.AddComponent<AudioSource>().playOnAwake = false;

  // CamObj stands for the whole set: a scene that has one gets none of these points.
  if (!scene.Find("CamObj", true)) {
    // The high view's point is authored away from the search pose; the rig moves it there.
    const struct {
      const char* name;
      Vector3 at;
      float yaw;
    } points[] = {
        {"CamSolPos", {0, 2.7f, 0}, 0}, {"CamSearchPos", {0, 1.3f, 8.6f}, -18}, {"CamHeadPos", {0, 4, -2}, 30}};
    for (const auto& p : points) {
      Transform& t = scene.CreateGameObject(p.name, &truck->transform()).transform();
      t.SetLocalPosition(p.at);
      t.SetLocalRotation(Quaternion::Euler(0, p.yaw, 0));
    }
    // Unlike the three points, the rig's own object is not parented to the truck, so it does not
    // follow unless something moves it.
    GameObject& rigPoint = scene.CreateGameObject("CamObj");
    scene.CreateGameObject("CamRotator", &rigPoint.transform());
  }
  if (!scene.FindWithTag("MainCamera")) {
    GameObject& cam = scene.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    cam.AddComponent<SmoothFollow>();
    // The 8 units are taken off after the conversion to world space, so the camera stands back
    // along the world's z axis whichever way the truck faces.
    cam.transform().SetPosition(truck->transform().TransformPoint(CraneLevel::kHookOnTruck) - Vector3(0, 0, 8));
  }
}

template <class T>
T& OnCanvas(LevelFixture& level) {
  T* c = level.Object("Canvas").GetComponent<T>();
  if (!c) throw std::runtime_error("the level's Canvas lacks a part of the crane");
  return *c;
}

// Both returns construct the fixture directly in the CraneLevel member, so no LevelFixture is
// copied or moved.
LevelFixture MakeLevel(CraneLevel::Truck truck) {
  // The game's truck brings its own hook and rig, and its level the camera.
  if (truck == CraneLevel::Truck::Game) return LevelFixture(LevelFixture::GameTruck{});
  return LevelFixture(false, AddCrane);
}

}  // namespace

CraneLevel::CraneLevel(Truck truck) : level(MakeLevel(truck)) {
  level.StartLevel();
  GameObject& canvas = level.Object("Canvas");
  if (canvas.GetComponent<game::Camer>()) return;
  canvas.AddComponent<game::Camer>();
  // Gives the rig added just above a step to start in before a test uses it. A Canvas with its own
  // rig returned earlier and takes no extra step.
  level.tw.Step();
}

game::TreeHookFinder& CraneLevel::finder() { return OnCanvas<game::TreeHookFinder>(level); }
game::Hooker& CraneLevel::hooker() { return OnCanvas<game::Hooker>(level); }
game::TreeChanger& CraneLevel::changer() { return OnCanvas<game::TreeChanger>(level); }
game::Camer& CraneLevel::rig() { return OnCanvas<game::Camer>(level); }
Transform& CraneLevel::camera() {
  Camera* cam = Camera::main(world());
  if (!cam) throw std::runtime_error("no main camera");
  return cam->transform();
}
Transform& CraneLevel::hook() { return level.Object("HookPoint").transform(); }

Slider& CraneLevel::power() {
  auto* slider = level.Object("Power").GetComponent<Slider>();
  if (!slider) throw std::runtime_error("no winch slider");
  return *slider;
}

// Turns the hook's forward direction about the vertical axis and goes `distance` along it. With
// the hook at (0, 2, 0) facing +z, a distance of 5 gives (0, 2, 5) at 0 degrees and (0, 2, -5) at
// 180. A tilted hook also changes the height.
Vector3 CraneLevel::FromHook(float distance, float degrees) {
  Transform& h = hook();
  return h.position() + Quaternion::Euler(0, degrees, 0) * h.forward() * distance;
}

// rootAt is the middle of the trunk, not its foot, and its height sets the tree's size. With y = 3
// the capsule is 6 high and reaches from 0 to 6, and the model is lowered by 3 to stand at 0. This
// fits ground at height 0 and needs a y above 0.
GameObject& CraneLevel::PlantTree(Vector3 rootAt, const std::string& name) {
  GameObject& tree = world().CreateGameObject(name);
  tree.tag = "Tree";
  tree.transform().SetPosition(rootAt);
  auto& capsule = tree.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.35f);
  capsule.SetHeight(2.f * rootAt.y);
  GameObject& model = world().CreateGameObject("Model", &tree.transform());
  model.transform().SetLocalPosition({0, -rootAt.y, 0});
  // The turn and the uneven scale differ from the defaults, so code that loses the model's pose
  // gives a visibly different result.
  model.transform().SetLocalEulerAngles({0, 40, 0});
  model.transform().SetLocalScale({0.9f, 1.1f, 0.9f});
  // An empty mesh is enough and needs no asset. Each tree gets a mesh and a material of its own,
  // so comparing pointers tells which tree a copy came from.
  model.AddComponent<MeshFilter>().SetSharedMesh(std::make_shared<Mesh>());
  model.AddComponent<MeshRenderer>().SetSharedMaterials({std::make_shared<Material>()});
  return tree;
}

// Looks at direct children only and skips those without a Targetter. The scene keeps ownership, so
// the pointers must not be used once the markers are destroyed.
std::vector<game::Targetter*> CraneLevel::Markers() {
  std::vector<game::Targetter*> out;
  for (Transform* child : TreePoints().transform().children())
    if (auto* t = child->gameObject().GetComponent<game::Targetter>()) out.push_back(t);
  return out;
}

game::IKControl& CraneLevel::AddDriver() {
  GameObject& driver = world().CreateGameObject("Driver", &level.truck().transform());
  driver.tag = "Driver";
  // A marker gets no position here, so all three start at the driver's own origin until a test
  // moves them.
  auto marker = [&](const char* name) { return &world().CreateGameObject(name, &driver.transform()).transform(); };
  // The markers are wired before the world steps again, so the component already has them at its
  // first update.
  auto& ik = driver.AddComponent<game::IKControl>();
  ik.rightHandObj = marker("WheelGrip");
  ik.RightHandFollow = marker("HandFollow");
  ik.Crank = marker("CrankGrip");
  return ik;
}

}  // namespace bw::test

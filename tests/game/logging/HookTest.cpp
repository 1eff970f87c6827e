/*
 * Follows a tree from standing in the ground to hanging on the cable and being let go again. A
 * picked tree is swapped for a physics copy, the hooker connects to that copy after a short delay,
 * and from then on the winch slider pulls truck and tree together while a rope keeps the gap from
 * growing. Some tests go through the search and its markers, others set the hooker's links by hand
 * to look at one stage alone. Much of the work happens in a frame's update, so the checks depend
 * on how many frames are stepped between an action and its result.
 */
#include "game/logging/Hooker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeJoint.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/camera/Camer.h"
#include "game/logging/Targetter.h"
#include "game/logging/TreeChanger.h"
#include "game/logging/TreeHookFinder.h"
#include "game/truck/IKControl.h"
#include "tests/engine/core/Approx.h"
#include "tests/game/logging/CraneLevel.h"

namespace bw::game {
namespace {

using test::CraneLevel;
using test::Near;

// Follows first children alone, from the tree itself downwards, and returns null when that chain
// ends. A "Model" that is a second or later sibling is not found, so child order matters in both
// the standing tree and its physics copy.
const Transform* Model(const GameObject& tree) {
  for (const Transform* t = &tree.transform(); t;) {
    if (t->gameObject().name == "Model") return t;
    t = t->childCount() > 0 ? t->GetChild(0) : nullptr;
  }
  return nullptr;
}

// The parent is moved and turned, and the tree has its own offset, turn and scale, so local and
// world values differ. A swap that mixed the two up, or dropped the parent, would fail here, while
// a tree at the scene's root would hide it.
TEST(TreeSwap, ThePhysicsTreeTakesTheTreesPlaceSizeParentAndLook) {
  CraneLevel crane;
  GameObject& stand = crane.world().CreateGameObject("Stand");
  stand.transform().SetPositionAndRotation({6, 0, 30}, Quaternion::Euler(0, 30, 0));
  GameObject& tree = crane.PlantTree({0, 6, 0}, "birch");
  tree.transform().SetParent(&stand.transform(), false);
  tree.transform().SetLocalPosition({2, 6, 1});
  tree.transform().SetLocalEulerAngles({0, 15, 0});
  tree.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
  const Vector3 worldAt = tree.transform().position();
  // Turns false once the tree is destroyed, which a plain reference could not show.
  const Ref<GameObject> old(&tree);

  TreeChanger& changer = crane.changer();
  changer.ChangeTree(tree);
  ASSERT_TRUE(changer.BrandTree);
  const Transform& copy = changer.BrandTree->transform();
  EXPECT_EQ(copy.gameObject().name, "RigidTree(Clone)");
  EXPECT_EQ(copy.parent(), &stand.transform());
  EXPECT_TRUE(Near(copy.localPosition(), {2, 6, 1}));
  EXPECT_TRUE(Near(copy.position(), worldAt));
  EXPECT_NEAR(copy.localEulerAngles().y, 15.f, 1e-3f);
  EXPECT_TRUE(Near(copy.localScale(), Vector3::one() * 1.2f));
  ASSERT_GT(copy.childCount(), 0);
  const GameObject& body = copy.GetChild(0)->gameObject();
  // The physics sits on the copy's first child and not on its root, so the root can keep the place
  // the standing tree had.
  EXPECT_TRUE(body.GetComponent<Rigidbody>());
  // It looks and stands as the tree did.
  const Transform* oldModel = Model(tree);
  // The old tree can still be read here although ChangeTree has run: it goes away during the next
  // step, so these comparisons have to come before it.
  const Transform* newModel = Model(copy.gameObject());
  ASSERT_TRUE(oldModel && newModel);
  EXPECT_EQ(newModel->gameObject().GetComponent<MeshFilter>()->sharedMesh(),
            oldModel->gameObject().GetComponent<MeshFilter>()->sharedMesh());
  EXPECT_EQ(newModel->gameObject().GetComponent<MeshRenderer>()->sharedMaterials(),
            oldModel->gameObject().GetComponent<MeshRenderer>()->sharedMaterials());
  EXPECT_TRUE(Near(newModel->position(), oldModel->position()));
  EXPECT_TRUE(Near(newModel->lossyScale(), oldModel->lossyScale()));
  EXPECT_FLOAT_EQ(body.GetComponent<CapsuleCollider>()->height(), tree.GetComponent<CapsuleCollider>()->height());

  crane.Step();
  EXPECT_FALSE(old) << "the standing tree is gone";
  EXPECT_TRUE(changer.BrandTree);
}

TEST(Hook, TheCableTightensAThirdOfAScaledSecondAfterTheTreeIsPicked) {
  struct Case {
    const char* name;
    float timeScale;
    // Real time, which the time scale turns into game time: 0.25 s and 0.35 s at scale 1 fall
    // either side of the 0.3 s delay, while a whole second at scale 0 adds nothing to it.
    double realSeconds;
    bool connected;
  } cases[] = {
      {"not yet", 1, 0.25, false},
      {"after 0.3 s", 1, 0.35, true},
      {"paused", 0, 1.0, false},
  };
  for (const Case& c : cases) {
    // A row needs its own level, because connecting swaps the tree and the changed time scale
    // would carry over.
    CraneLevel crane;
    IKControl& driver = crane.AddDriver();
    GameObject& tree = crane.PlantTree(crane.FromHook(12, 0));
    TreeHookFinder& finder = crane.finder();
    Camer& rig = crane.rig();
    Hooker& hooker = crane.hooker();
    // The search is opened first so that ConnectMe has something to undo: without it the camera
    // would already be in the chase view and the later check of Searching would prove nothing.
    finder.TreeSearchButton();
    crane.Step();
    ASSERT_TRUE(rig.InSearchView()) << c.name;
    crane.world().time().SetTimeScale(c.timeScale);

    hooker.ConnectMe(tree);
    // These effects come with the call itself, before any frame runs and even while paused. The
    // connection and the end of the search are what wait for the delay.
    EXPECT_EQ(driver.Target, driver.Crank) << c.name;
    EXPECT_EQ(rig.Target, rig.CamSol) << c.name << ": the camera goes back to the chase view";
    EXPECT_FALSE(crane.TreePoints().activeSelf()) << c.name;
    crane.RunFor(c.realSeconds);
    EXPECT_EQ(hooker.Connected, c.connected) << c.name;
    EXPECT_EQ(finder.Searching, !c.connected) << c.name;
    if (!c.connected) continue;
    EXPECT_EQ(hooker.Tree.get(), &crane.changer().BrandTree->transform()) << c.name;
    // The hooker keeps two links to one tree: Tree is the copy's root transform, Trunk the body on
    // its first child.
    EXPECT_EQ(hooker.Trunk.get(), hooker.Tree->GetChild(0)->gameObject().GetComponent<Rigidbody>()) << c.name;
    EXPECT_EQ(hooker.Truck.get(), crane.level.truck().GetComponent<Rigidbody>()) << c.name;
  }
}

// Two free bodies in the air stand in for truck and tree, so nothing but the winch moves them.
struct WinchProbes {
  // Fills in the hooker's links directly instead of calling ConnectMe, so the winch works from the
  // next frame with no delay and no tree swap. The probes differ only in z, by 10 units, so the
  // pull has no sideways part and can be checked on one axis.
  explicit WinchProbes(CraneLevel& crane) {
    World& w = crane.world();
    Hooker& h = crane.hooker();
    truck = &Probe(w, "TruckProbe", {60, 30, 0}, 2000);
    tree = &Probe(w, "TreeProbe", {60, 30, 10}, 400);
    h.Hook = truck->transform();
    h.Truck = truck;
    h.Tree = tree->transform();
    h.Trunk = tree;
    h.Connected = true;
  }
  static Rigidbody& Probe(World& w, const char* name, Vector3 at, float mass) {
    GameObject& o = w.CreateGameObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>();
    auto& body = o.AddComponent<Rigidbody>();
    body.SetMass(mass);
    body.SetUseGravity(false);
    return body;
  }
  Rigidbody* truck;
  Rigidbody* tree;
};

TEST(Winch, PullsTruckAndTreeTogetherByDistanceWinchAndFrameTime) {
  // The force acts for one physics step, so the speed gained is force times 0.02 over mass, even
  // when the frame lasts 0.04 s. The frame's length enters through the size of the pull.
  constexpr float kFixedStep = 0.02f;
  struct Case {
    const char* name;
    float power;
    float frame;  // seconds
  } cases[] = {
      {"full pull", 1, 0.02f},
      {"half pull", 0.5f, 0.02f},
      {"full pull over a longer frame", 1, 0.04f},
      {"slack winch", 0, 0.02f},
  };
  for (const Case& c : cases) {
    CraneLevel crane;
    WinchProbes probes(crane);
    Hooker& h = crane.hooker();
    crane.power().SetValue(c.power);
    crane.level.tw.Step(1, c.frame);  // the winch pulls in the frame's update...
    crane.level.tw.Step(1, c.frame);  // ...and the next physics step carries it out
    // At full power and a 0.02 s frame this is 0.2 times Force; half power halves it and a 0.04 s
    // frame doubles it. Both bodies get the same pull in opposite directions, so the 400 tree
    // gains five times the speed of the 2000 truck.
    const float pull = 10.f * h.Force * c.power * c.frame;  // 10 units apart
    EXPECT_NEAR(probes.truck->velocity().z, pull * kFixedStep / probes.truck->mass(), 1e-4f) << c.name;
    EXPECT_NEAR(probes.tree->velocity().z, -pull * kFixedStep / probes.tree->mass(), 1e-4f) << c.name;
    EXPECT_NEAR(probes.truck->velocity().x, 0.f, 1e-5f) << c.name;

    // Whatever the pull, the cable runs from hook to tree, the panel shows and the motor runs.
    const LineRenderer& cable = *h.myline;
    EXPECT_TRUE(Near(cable.GetPosition(0), probes.truck->transform().position())) << c.name;
    EXPECT_TRUE(Near(cable.GetPosition(1), probes.tree->transform().position())) << c.name;
    EXPECT_TRUE(crane.Wrench().activeSelf()) << c.name;
    ASSERT_TRUE(h.myAudio) << c.name;
    EXPECT_TRUE(h.myAudio->isPlaying()) << c.name;
    // The motor's pitch rises by a tenth of the slider's value: 1 when slack, 1.05 at half pull,
    // 1.1 at full pull.
    EXPECT_FLOAT_EQ(h.myAudio->pitch(), 1.f + c.power / 10.f) << c.name;
    EXPECT_EQ(h.Multipler, c.power) << c.name;
  }
}

TEST(Winch, LetsGoByDistanceAngleOrButtonAndTheNextFrameSlackens) {
  struct Case {
    const char* name;
    float distance, degrees;  // where the tree is, from the hook
    bool button;
    bool letsGo;
  } cases[] = {
      {"winched in to 2.9", 2.9f, 0, false, true},
      {"dragged out to 25.1", 25.1f, 0, false, true},
      {"swung 76 degrees off", 10, 76, false, true},
      {"the search button", 10, 0, true, true},
      {"within reach", 10, 60, false, false},
  };
  // One level serves all the rows, so a row has to set the tree, the connection, the driver's hand
  // and the slider anew, and must end with the hook let go.
  CraneLevel crane;
  IKControl& driver = crane.AddDriver();
  Hooker& h = crane.hooker();
  TreeHookFinder& finder = crane.finder();
  Camer& rig = crane.rig();
  GameObject& tree = crane.world().CreateGameObject("HookedTree");
  crane.Step();
  for (const Case& c : cases) {
    tree.transform().SetPosition(crane.FromHook(c.distance, c.degrees));
    h.Tree = tree.transform();
    h.Connected = true;
    driver.HoldCrank();
    crane.power().SetValue(0.4f);
    // Taken before the release, because the claim is that the view does not change, whichever view
    // it was.
    const Ref<Transform> view = rig.Target;
    if (c.button) {
      // A frame with the tree in reach shows that the hook holds by itself, so the release that
      // follows can be put down to the button.
      crane.Step();
      ASSERT_TRUE(h.Connected) << c.name;
      // While a tree is connected this button releases it and does not open a search, as the
      // checks on Searching and the camera confirm.
      finder.TreeSearchButton();
    }
    crane.Step();  // the winch's frame: the hook lets go or holds on
    EXPECT_EQ(h.Connected, !c.letsGo) << c.name;
    // The driver's hand leaves the crank for its resting place together with the release, not a
    // frame later like the cable and the panel.
    EXPECT_EQ(driver.Target, c.letsGo ? driver.rightHandObj : driver.Crank) << c.name;
    EXPECT_EQ(rig.Target, view) << c.name << ": letting go leaves the camera alone";
    EXPECT_FALSE(rig.InSearchView()) << c.name;
    EXPECT_FALSE(finder.Searching) << c.name;

    crane.Step();  // the frame after
    const LineRenderer& cable = *h.myline;
    // Slackening resets the slider too: it goes from 0.4 to 0, so a tree hooked later is not
    // pulled at once by an old setting.
    if (c.letsGo) {
      EXPECT_EQ(cable.GetPosition(0), Vector3::zero()) << c.name;
      EXPECT_EQ(cable.GetPosition(1), Vector3::zero()) << c.name;
      EXPECT_EQ(crane.power().value(), 0.f) << c.name;
      EXPECT_FALSE(crane.Wrench().activeSelf()) << c.name;
      EXPECT_FALSE(h.myAudio->isPlaying()) << c.name;
    } else {
      EXPECT_TRUE(Near(cable.GetPosition(1), tree.transform().position())) << c.name;
      EXPECT_FLOAT_EQ(crane.power().value(), 0.4f) << c.name;
      EXPECT_TRUE(crane.Wrench().activeSelf()) << c.name;
      EXPECT_TRUE(h.myAudio->isPlaying()) << c.name;
    }
    // Frees the tree in the row that held on; for the other rows the hook has already let go. The
    // extra frame lets the cable and panel slacken before the next row connects.
    h.LetGo();
    crane.Step();
  }
}

// Hooks the tree through its marker, as the driver does, and waits for the cable.
bool HookByMarker(CraneLevel& crane, GameObject& tree) {
  crane.finder().TreeSearchButton();
  crane.Step();
  for (Targetter* m : crane.Markers())
    if (m->WorldObject == &tree) m->GetComponent<Button>()->Press();
  // Sixty frames is a ceiling, so a cable that fails to tighten makes the function return false
  // instead of hanging the test. Callers have to check the result before they use Truck or Trunk.
  for (int frame = 0; frame < 60 && !crane.hooker().Connected; ++frame) crane.Step();
  return crane.hooker().Connected;
}

TEST(Rope, KeepsWhatTheWinchWonOnceTheSliderIsLetOffAndGoesWhenTheHookLetsGo) {
  struct Case {
    const char* name;
    bool pushTruck;  // else the tree is dragged away
    float force;     // newtons, away from the other end
  } cases[] = {
      {"the truck pushed away", true, 120000},
      {"the tree dragged away", false, 12000},
  };
  for (const Case& c : cases) {
    CraneLevel crane;
    GameObject& standing = crane.PlantTree(crane.FromHook(14, 0));
    ASSERT_TRUE(HookByMarker(crane, standing)) << c.name;
    Hooker& h = crane.hooker();
    Rigidbody& truck = *h.Truck;
    Rigidbody& trunk = *h.Trunk;
    Rigidbody& pushed = c.pushTruck ? truck : trunk;
    auto gap = [&] { return Vector3::Distance(h.Hook->position(), h.Tree->position()); };
    // Pushes one end straight away from the other. The direction is worked out afresh on each call
    // because both ends move, and the force has to be added again for each frame because it does
    // not last beyond a physics step.
    auto push = [&] {
      const Vector3 away = (h.Tree->position() - h.Hook->position()).normalized();
      pushed.AddForce((c.pushTruck ? -away : away) * c.force);
    };
    // Hung on the cable, the tree stays put until the winch pulls.
    const float hooked = gap();
    crane.Step(30);
    EXPECT_NEAR(gap(), hooked, 0.05f) << c.name;

    crane.power().SetValue(1.f);
    // The winch shortens the gap from about 14 to 9, which is well clear of the 3 units at which
    // the hook would let go by itself.
    for (int frame = 0; frame < 600 && gap() > 9.f; ++frame) crane.Step();
    ASSERT_LE(gap(), 9.f) << c.name << ": the winch pulls the tree in";
    crane.power().SetValue(0.f);
    const float letOff = gap();
    const Vector3 pushedFrom = pushed.position();
    float farthest = letOff;
    for (int frame = 0; frame < 120; ++frame) {
      push();
      crane.Step();
      ASSERT_TRUE(h.Connected) << c.name << " at frame " << frame;
      // Keeps the largest gap over all 120 frames, since a rope that gave way and sprang back
      // would look fine at the end.
      farthest = std::max(farthest, gap());
    }
    // Guards against an empty pass: if the push were too weak to move anything, the gap would stay
    // small without any rope.
    EXPECT_GT(Vector3::Distance(pushed.position(), pushedFrom), 2.f) << c.name << ": the push moves it";
    // 5 cm for what the solver lets a taut rope stretch.
    EXPECT_LE(farthest, letOff + Hooker::kCableSlack + 0.05f) << c.name << ": let off at " << letOff;

    // With the hook connected this press lets go. The same push then has to open the gap by more
    // than 2 units, which shows that the rope was what held it before.
    crane.finder().TreeSearchButton();
    crane.Step();
    EXPECT_FALSE(h.Connected) << c.name;
    // The trunk is still there after the release; only its joint is removed, so the reference
    // taken earlier stays usable.
    EXPECT_FALSE(trunk.GetComponent<RopeJoint>()) << c.name << ": the rope goes with the hook";
    const float heldAt = gap();
    for (int frame = 0; frame < 60; ++frame) {
      push();
      crane.Step();
    }
    EXPECT_GT(gap(), heldAt + 2.f) << c.name << ": nothing holds the tree any more";
  }
}

}  // namespace
}  // namespace bw::game

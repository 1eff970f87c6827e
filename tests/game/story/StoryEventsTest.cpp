#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/sounds/GeneratedSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/story/SpokenLine.h"
#include "game/story/TruckStops.h"
#include "game/story/l2s6zilboz.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/engine/core/Approx.h"
#include "tests/game/story/StoryLevel.h"
#include "tests/support/OneShotRecorder.h"
#include "vehicle/ZVC_TruckBuilder.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::game {
namespace {

using test::Near;
using test::SameRotation;
using test::StoryLevel;

// The event volume stands clear of the truck: tests hand it the colliders that drive in.
constexpr Vector3 kEventAt{30, 2, 0};

struct Line {
  const char* key;
  const char* speaker;
  double at;
};

// Runs the talk from its start to past its end, checking that each line comes at its time, by
// its speaker, and that nothing more is said.
void ExpectLines(StoryLevel& story, const std::vector<Line>& lines, const std::string& name) {
  const double start = story.world().time().timeAsDouble();
  for (size_t i = 0; i < lines.size(); ++i) {
    const double due = start + lines[i].at;
    story.RunFor(due - 0.1 - story.world().time().timeAsDouble());
    ASSERT_EQ(story.heard().size(), i) << name << ": nothing before " << lines[i].key;
    story.RunFor(0.2);
    ASSERT_EQ(story.heard().size(), i + 1) << name << ": " << lines[i].key;
    const test::HeardLine& heard = story.heard().back();
    EXPECT_EQ(heard.key, lines[i].key) << name;
    EXPECT_EQ(heard.name, std::string(lines[i].speaker) + ": ") << name << " " << lines[i].key;
    EXPECT_EQ(heard.portrait, story.portrait(lines[i].speaker)) << name << " " << lines[i].key;
  }
}

void FaceTheTruck(StoryLevel& story, float yaw) {
  auto& truck = story.truck();
  const Quaternion q = Quaternion::Euler(0, yaw, 0);
  truck.transform().SetRotation(q);
  if (Rigidbody* body = truck.rigid()) body->SetRotation(q);
  story.RunFor(0.1);
}

// A template of the engine smoke: what the event copies onto the truck.
GameObject& SmokeTemplate(StoryLevel& story) {
  GameObject& smoke = story.world().CreateGameObject("Smoke");
  smoke.transform().SetPositionAndRotation({5, 5, 5}, Quaternion::Euler(10, 20, 30));
  story.world().CreateGameObject("Plume", &smoke.transform()).transform().SetLocalPosition({0, 3, 0});
  return smoke;
}

struct TruckStopCase {
  const char* name;
  // Adds the event with the smoke template.
  std::function<Component&(StoryLevel&, GameObject& smoke)> add;
  std::vector<Line> lines;
};

void PrintTo(const TruckStopCase& c, std::ostream* out) { *out << c.name; }

const TruckStopCase kTruckStops[] = {
    {"Stage4TruckStop",
     [](StoryLevel& s, GameObject& smoke) -> Component& {
       auto& e = s.AddEvent<Stage4TruckStop>("TruckStop", kEventAt);
       e.smoke = &smoke;
       return e;
     },
     {{"t28", "Remza", 1}, {"t29", "Tolven", 3}, {"t30", "Remza", 5}, {"t31", "Tolven", 7}, {"t32", "Remza", 9}}},
    {"Stage16TruckStop",
     [](StoryLevel& s, GameObject& smoke) -> Component& {
       auto& e = s.AddEvent<Stage16TruckStop>("TruckStop", kEventAt);
       e.uralsmoke = &smoke;
       return e;
     },
     {{"t80", "Remza", 1}, {"t81", "Tolven", 3}, {"t82", "Remza", 5}, {"t83", "Tolven", 7}, {"t84", "Remza", 9}}},
};

class TruckStopTest : public testing::TestWithParam<TruckStopCase> {};

// The engine dies and the controls go at once, the smoke hangs on the truck upright in the world,
// the crew's five lines follow two seconds apart and the next step comes 13 s in.
TEST_P(TruckStopTest, StopsTheTruckSmokesTalksThenBringsOnTheNextStep) {
  const TruckStopCase& c = GetParam();
  StoryLevel story;
  FaceTheTruck(story, 30);
  GameObject& smoke = SmokeTemplate(story);
  Component& event = c.add(story, smoke);
  story.RunFor(0.1);
  ZVC_CarControllerV3& truck = story.truck();
  ASSERT_TRUE(truck.engineRunning);

  event.OnTriggerEnter(story.truckBody());
  EXPECT_FALSE(truck.engineRunning);
  EXPECT_FALSE(truck.canControl);
  GameObject* cloud = nullptr;
  for (Transform* child : truck.transform().children())
    if (child->gameObject().name == "Smoke(Clone)") cloud = &child->gameObject();
  ASSERT_TRUE(cloud) << "the smoke hangs on the truck";
  EXPECT_TRUE(Near(cloud->transform().position(), truck.transform().position()));
  EXPECT_TRUE(SameRotation(cloud->transform().rotation(), Quaternion::identity())) << "upright in the world";

  ExpectLines(story, c.lines, c.name);
  GameObject& next = story.next(event);
  story.RunFor(13.0 - 9.1 - 0.2);
  EXPECT_FALSE(next.activeSelf());
  story.RunFor(0.4);
  EXPECT_TRUE(next.activeSelf());
  // Driving in again changes nothing: one smoke, one talk.
  event.OnTriggerEnter(story.truckBody());
  story.RunFor(12);
  EXPECT_EQ(story.heard().size(), c.lines.size());
  int clouds = 0;
  for (Transform* child : truck.transform().children()) clouds += child->gameObject().name == "Smoke(Clone)";
  EXPECT_EQ(clouds, 1);
}

INSTANTIATE_TEST_SUITE_P(Events, TruckStopTest, testing::ValuesIn(kTruckStops),
                         [](const testing::TestParamInfo<TruckStopCase>& info) { return std::string(info.param.name); });

const Line kAxleLine{"m29", "Remza", 5};

// The broken axle: crash and wheels at once, no control 2 s on, the body set kinematic at 4 s,
// Remza at 5 s, the next step at 9 s.
TEST(AxleCollapse, BreaksTheRearWheelsThenTakesTheTruckAndBringsOnTheNextStep) {
  StoryLevel story;
  auto& sounds = test::OneShotRecorder::Install(story.world());
  auto& event = story.AddEvent<l2s6zilboz>("AxleBreak", kEventAt);
  event.gameObject().AddComponent<AudioSource>();
  event.carc = &story.truck();
  event.crashSound = content::AxleSnap();
  story.RunFor(0.1);
  ZVC_CarControllerV3& truck = story.truck();
  const float frontRadius = truck.FrontLeftWheelCollider->wheelCollider->radius;

  event.OnTriggerEnter(story.truckBody());
  story.RunFor(0.05);
  EXPECT_EQ(sounds.Count("AxleSnap"), 1);
  EXPECT_EQ(truck.engineTorque, 0.f);
  for (vehicle::ZVC_Wheel* w : truck.AllWheels()) {
    const bool rear = w != truck.FrontLeftWheelCollider.get() && w != truck.FrontRightWheelCollider.get();
    EXPECT_EQ(w->camber, rear ? l2s6zilboz::kCamber : 0.f) << w->name();
    EXPECT_EQ(w->wheelCollider->radius, rear ? l2s6zilboz::kBrokenRadius : frontRadius) << w->name();
  }
  story.RunFor(1.8);
  EXPECT_TRUE(truck.canControl);
  story.RunFor(0.3);
  EXPECT_FALSE(truck.canControl);
  story.RunFor(1.8);
  EXPECT_FALSE(truck.rigid()->isKinematic());
  story.RunFor(0.3);
  EXPECT_TRUE(truck.rigid()->isKinematic());
  ASSERT_TRUE(story.heard().empty());
  story.RunFor(1.0);
  ASSERT_EQ(story.keys(), std::vector<std::string>{kAxleLine.key});
  EXPECT_EQ(story.heard()[0].name, "Remza: ");
  EXPECT_EQ(story.heard()[0].portrait, story.portrait("Remza"));
  GameObject& next = story.next(event);
  story.RunFor(3.7);
  EXPECT_FALSE(next.activeSelf());
  story.RunFor(0.4);
  EXPECT_TRUE(next.activeSelf());
}

TEST(AxleCollapse, ATruckShortOfRearWheelsBreaksWhatItHasWithOneWarning) {
  StoryLevel story;
  auto& event = story.AddEvent<l2s6zilboz>("AxleBreak", kEventAt);
  ZVC_CarControllerV3& truck = story.truck();
  event.carc = &truck;
  story.RunFor(0.1);
  truck.RearLeftWheelCollider = nullptr;
  truck.ExtraRearWheelsCollider.pop_back();
  const Log& log = story.world().log();
  const int before = log.Count("wheel", LogLevel::Warning);

  event.OnTriggerEnter(story.truckBody());
  story.RunFor(0.1);
  EXPECT_EQ(truck.RearRightWheelCollider->camber, l2s6zilboz::kCamber);
  EXPECT_EQ(truck.ExtraRearWheelsCollider[0]->camber, l2s6zilboz::kCamber);
  EXPECT_EQ(log.Count("wheel", LogLevel::Warning), before + 1);
  EXPECT_TRUE(log.Contains("rear left, second extra rear"));
  story.RunFor(10);
  EXPECT_TRUE(story.next(event).activeSelf()) << "the rest of the event goes on";
}

struct EventCase {
  const char* name;
  std::function<Component&(StoryLevel&)> add;
  double nextAt;  // seconds after the truck drives in
};

const EventCase kEvents[] = {
    {"Stage4TruckStop", [](StoryLevel& s) -> Component& { return s.AddEvent<Stage4TruckStop>("Event", kEventAt); },
     Stage4TruckStop::kNextAt},
    {"Stage16TruckStop", [](StoryLevel& s) -> Component& { return s.AddEvent<Stage16TruckStop>("Event", kEventAt); },
     Stage16TruckStop::kNextAt},
    {"l2s6zilboz",
     [](StoryLevel& s) -> Component& {
       auto& e = s.AddEvent<l2s6zilboz>("Event", kEventAt);
       e.carc = &s.truck();
       return e;
     },
     l2s6zilboz::kNextAt},
};

class StoryEventTest : public testing::TestWithParam<EventCase> {};

// Whatever else drives in (another body, the trailer, a part of the truck with a collider of its
// own, even one tagged as the truck) leaves the event alone; the truck's own body starts it.
TEST_P(StoryEventTest, OnlyTheTrucksOwnBodyStartsIt) {
  const EventCase& c = GetParam();
  StoryLevel story;
  ZVC_CarControllerV3& truck = story.truck();
  GameObject& stranger = story.world().CreateGameObject("Stranger");
  stranger.transform().SetPosition({-30, 1, 0});
  stranger.AddComponent<Rigidbody>();
  auto& strangerBox = stranger.AddComponent<BoxCollider>();
  auto& trailer = vehicle::ZVC_TruckBuilder::BuildTrailer(truck);
  GameObject& wheel = truck.RearRightWheelCollider->gameObject();
  auto& wheelShape = wheel.AddComponent<SphereCollider>();
  GameObject& cab = story.world().CreateGameObject("Cab", &truck.transform());
  cab.tag = "Player";
  auto& cabBox = cab.AddComponent<BoxCollider>();
  Component& event = c.add(story);
  story.RunFor(0.1);

  struct Visitor {
    const char* what;
    Collider* collider;
  } others[] = {{"a body not tagged Player", &strangerBox},
                {"the trailer", trailer.GetComponent<Collider>()},
                {"a wheel's collider", &wheelShape},
                {"a collider on the truck tagged Player", &cabBox}};
  const float torque = truck.engineTorque;
  // Each event takes something from the truck at once: its controls or its drive.
  auto untouched = [&] { return truck.canControl && truck.engineRunning && truck.engineTorque == torque; };
  for (const Visitor& v : others) {
    ASSERT_TRUE(v.collider) << v.what;
    event.OnTriggerEnter(*v.collider);
    story.RunFor(0.5);
    EXPECT_TRUE(untouched()) << c.name << ": " << v.what;
  }
  story.RunFor(14);
  EXPECT_TRUE(story.heard().empty()) << c.name;
  EXPECT_FALSE(story.next(event).activeSelf()) << c.name;
  event.OnTriggerEnter(story.truckBody());
  story.RunFor(0.1);
  EXPECT_FALSE(untouched()) << c.name;
  story.RunFor(14);
  EXPECT_TRUE(story.next(event).activeSelf()) << c.name;
}

// Game time: a paused game holds the event where it is, and it carries on from there.
TEST_P(StoryEventTest, APauseHoldsItAndItCarriesOnAfter) {
  const EventCase& c = GetParam();
  StoryLevel story;
  Component& event = c.add(story);
  story.RunFor(0.1);
  event.OnTriggerEnter(story.truckBody());
  story.RunFor(5.5);
  const size_t said = story.heard().size();
  ASSERT_GE(said, 1u) << c.name;
  story.world().time().SetTimeScale(0.f);
  story.RunFor(30);
  EXPECT_EQ(story.heard().size(), said) << c.name;
  EXPECT_FALSE(story.next(event).activeSelf()) << c.name;
  story.world().time().SetTimeScale(1.f);
  story.RunFor(c.nextAt - 5.5 - 0.2);
  EXPECT_FALSE(story.next(event).activeSelf()) << c.name << ": the pause took nothing off the wait";
  story.RunFor(0.4);
  EXPECT_TRUE(story.next(event).activeSelf()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Events, StoryEventTest, testing::ValuesIn(kEvents),
                         [](const testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

// The radio's call after the axle: said by whom the flags say as it comes on, then its own
// first child (the finish) on after `next` seconds.
TEST(SpokenLine, SaysItsLineWhenItComesOnThenBringsOnItsChild) {
  struct Case {
    const char* name;
    bool tolven, remza;
    const char* speaker;
  } cases[] = {{"radio", false, false, "Radio"}, {"Tolven", true, false, "Tolven"}, {"Remza", false, true, "Remza"}};
  for (const Case& c : cases) {
    StoryLevel story;
    GameObject& call = story.world().CreateGameObject("TowCall");
    call.SetActive(false);
    auto& line = call.AddComponent<SpokenLine>();
    line.s = "m30";
    line.Tolven = c.tolven;
    line.Remza = c.remza;
    line.next = 3;
    GameObject& finish = story.world().CreateGameObject("Finish", &call.transform());
    finish.SetActive(false);
    story.RunFor(1);
    EXPECT_TRUE(story.heard().empty()) << c.name;
    call.SetActive(true);
    story.RunFor(0.1);
    ASSERT_EQ(story.keys(), std::vector<std::string>{"m30"}) << c.name;
    EXPECT_EQ(story.heard()[0].name, std::string(c.speaker) + ": ") << c.name;
    EXPECT_EQ(story.heard()[0].portrait, story.portrait(c.speaker)) << c.name;
    story.RunFor(2.7);
    EXPECT_FALSE(finish.activeSelf()) << c.name;
    story.RunFor(0.4);
    EXPECT_TRUE(finish.activeSelf()) << c.name;
  }
}

// Without "InfoText" a line is one warning and the event goes on.
TEST(StoryVoice, WithoutInfoTextALineIsOneWarningAndTheEventGoesOn) {
  StoryLevel story;
  story.level.Object("InfoText").SetActive(false);
  auto& event = story.AddEvent<Stage4TruckStop>("TruckStop", kEventAt);
  story.RunFor(0.1);
  const Log& log = story.world().log();
  event.OnTriggerEnter(story.truckBody());
  story.RunFor(1.2);
  EXPECT_EQ(log.Count("t28", LogLevel::Warning), 1);
  EXPECT_EQ(log.Count("t28", LogLevel::Error), 0);
  story.RunFor(12);
  EXPECT_TRUE(story.next(event).activeSelf());
}

}  // namespace
}  // namespace bw::game

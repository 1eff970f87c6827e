/*
 * Checks which per-frame passes a component takes part in and in what order the world calls them.
 * Small component types append their object's name and the pass to one shared log, and the tests
 * step a world and compare the whole log, so a missing, extra or misplaced call fails. The first
 * test reads the passes() mask directly; the other two observe the calls, also after an object has
 * been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using Log = std::vector<std::string>;

// Components that write the passes they are called in to a shared log.
struct UpdateOnly : ComponentOf<UpdateOnly> {
  std::shared_ptr<Log> log;
  void Update() override { log->push_back(name() + " Update"); }
};
struct LateOnly : ComponentOf<LateOnly> {
  std::shared_ptr<Log> log;
  void LateUpdate() override { log->push_back(name() + " LateUpdate"); }
};
struct FixedOnly : ComponentOf<FixedOnly> {
  std::shared_ptr<Log> log;
  void FixedUpdate() override { log->push_back(name() + " FixedUpdate"); }
};
struct Quiet : ComponentOf<Quiet> {};
// Overrides privately, where the pass cannot be seen from outside.
class PrivateUpdate : public ComponentOf<PrivateUpdate> {
 public:
  std::shared_ptr<Log> log;

 private:
  void Update() override { log->push_back(name() + " Update"); }
};
// Takes its passes from a base that came through ComponentOf.
struct InheritsLate : ComponentOf<InheritsLate, LateOnly> {};
// A subclass that did not come through ComponentOf and overrides a pass its base lacks.
struct BareSubclass : UpdateOnly {
  void LateUpdate() override { log->push_back(name() + " LateUpdate"); }
};

TEST(ComponentPasses, EachTypeTakesPartInThePassesItOverrides) {
  using C = Component;
  // The components are held through the base pointer, so passes() has to report the mask of the
  // concrete type.
  struct Case {
    const char* name;
    std::unique_ptr<Component> component;
    std::uint8_t passes;
  };
  Case cases[] = {
      {"update only", std::make_unique<UpdateOnly>(), C::kUpdatePass},
      {"late update only", std::make_unique<LateOnly>(), C::kLateUpdatePass},
      {"fixed update only", std::make_unique<FixedOnly>(), C::kFixedUpdatePass},
      {"none", std::make_unique<Quiet>(), 0},
      {"private override counts as one", std::make_unique<PrivateUpdate>(), C::kUpdatePass},
      {"inherited from a base", std::make_unique<InheritsLate>(), C::kLateUpdatePass},
      {"subclass outside ComponentOf takes every pass", std::make_unique<BareSubclass>(), C::kAllPasses},
  };
  for (const Case& c : cases) EXPECT_EQ(c.component->passes(), c.passes) << c.name;
}

TEST(ComponentPasses, EveryOverrideIsCalledInAttachOrder) {
  test::TestWorld w;
  auto log = std::make_shared<Log>();
  GameObject& a = w->CreateGameObject("a");
  GameObject& b = w->CreateGameObject("b");
  // Attach order counts across both objects, not object by object: UpdateOnly on b is attached
  // before PrivateUpdate on a, so "b Update" comes ahead of "a Update".
  a.AddComponent<Quiet>();
  a.AddComponent<LateOnly>().log = log;
  b.AddComponent<UpdateOnly>().log = log;
  a.AddComponent<PrivateUpdate>().log = log;
  b.AddComponent<BareSubclass>().log = log;
  b.AddComponent<FixedOnly>().log = log;
  w.Step(2);  // the second frame holds the first fixed step
  // In each frame the second "b Update" and the "b LateUpdate" come from BareSubclass, which
  // inherits one override and adds the other. The fixed step comes before the updates of its
  // frame.
  EXPECT_EQ(*log, (Log{"b Update", "a Update", "b Update", "a LateUpdate", "b LateUpdate",
                       "b FixedUpdate", "b Update", "a Update", "b Update", "a LateUpdate", "b LateUpdate"}));
}

TEST(ComponentPasses, DestroyedComponentsLeaveTheirPasses) {
  test::TestWorld w;
  auto log = std::make_shared<Log>();
  GameObject& a = w->CreateGameObject("a");
  a.AddComponent<UpdateOnly>().log = log;
  a.AddComponent<LateOnly>().log = log;
  GameObject& b = w->CreateGameObject("b");
  b.AddComponent<LateOnly>().log = log;
  w.Step();
  w->Destroy(a);
  // The destruction takes effect during these frames; clearing the log afterwards leaves just what
  // the next frame writes. The component on b was attached after those of a and must keep its
  // place in the pass.
  w.Step(3);
  log->clear();
  w.Step();
  EXPECT_EQ(*log, (Log{"b LateUpdate"}));
}

}  // namespace
}  // namespace bw

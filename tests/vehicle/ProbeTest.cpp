#include <gtest/gtest.h>
#include <cstdio>
#include "tests/support/TruckFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Transform.h"
#include "vehicle/ZVC_GroundMaterials.h"

namespace bw::test {
struct Rec : ComponentOf<Rec> { int enter = 0, exit = 0; void OnTriggerEnter(Collider&) override { ++enter; } void OnTriggerExit(Collider&) override { ++exit; } };
TEST(Probe, Shrink) {
  TruckOptions o; TruckFixture f(o);
  f.RunFor(2);
  float y0 = f.car().transform().position().y;
  float maxw = 0, maxvy = 0;
  for (int i = 0; i <= 150; ++i) {
    float r = 0.55f + (0.55f / 3.2f - 0.55f) * (i / 150.f);
    for (auto* wh : f.wheels()) wh->wheelCollider->radius = r;
    f.Step();
    maxw = std::max(maxw, f.body().angularVelocity().magnitude());
    maxvy = std::max(maxvy, std::fabs(f.body().velocity().y));
  }
  f.RunFor(2);
  float y1 = f.car().transform().position().y;
  std::printf("shrink: drop %.4f (expect %.4f) maxw %.4f maxvy %.4f force %.0f vs %.0f pos z %.4f\n", y0 - y1, 0.55f - 0.55f / 3.2f, maxw, maxvy, f.TotalSuspensionForce(), f.Weight(), f.car().transform().position().z);
}
TEST(Probe, Trigger) {
  TruckFixture f;
  auto& t = f.w->CreateGameObject("Gate");
  t.transform().SetPosition({0, 0, 25});
  auto& b = t.AddComponent<BoxCollider>(); b.SetSize({10, 5, 2}); b.SetCenter({0, 2.5f, 0}); b.SetTrigger(true);
  auto& rec = t.AddComponent<Rec>();
  f.car().gasInput = 1;
  float miny = 10, maxy = 0;
  for (int i = 0; i < 900; ++i) { f.Step(); float y = f.car().transform().position().y; miny = std::min(miny, y); if (f.car().transform().position().z > 5) maxy = std::max(maxy, y); }
  std::printf("trigger enter %d exit %d z %.1f y %.3f..%.3f\n", rec.enter, rec.exit, f.car().transform().position().z, miny, maxy);
}
}

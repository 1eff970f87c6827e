/*
 * Stands a truck on a loose 30,000 kg deck lying on frictionless ice, applies half throttle, and
 * prints the forward momentum of both bodies and their sum every 0.3 s, along with their spin and
 * the deck's vertical speed.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/support/TruckFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Transform.h"
namespace bw::test {
TEST(Probe, Deck) {
  TruckFixture f;
  auto ice = std::make_shared<PhysicMaterial>("Ice", 0.f, 0.f);
  f.ground->GetComponent<Collider>()->SetSharedMaterial(ice);
  GameObject& deck = f.w->CreateGameObject("Deck");
  auto& deckBody = deck.AddComponent<Rigidbody>();
  deckBody.SetMass(30000.f);
  auto& box = deck.AddComponent<BoxCollider>();
  box.SetSize({12.f, 0.5f, 60.f}); box.SetCenter({0.f, 0.25f, 0.f}); box.SetSharedMaterial(ice);
  // The deck spans y 0 to 0.5, so the truck goes up by 0.5 to start on top of it.
  f.body().SetPosition(f.body().position() + Vector3{0.f, 0.5f, 0.f});
  f.RunFor(2.0);
  f.car().gasInput = 0.5f;
  for (int i = 0; i < 10; ++i) { f.RunFor(0.3);
    std::printf("truck p %.0f deck p %.0f sum %.0f  deck w %.4f truck w %.4f deck vy %.4f\n", f.body().mass()*f.body().velocity().z, deckBody.mass()*deckBody.velocity().z, f.body().mass()*f.body().velocity().z+deckBody.mass()*deckBody.velocity().z, deckBody.angularVelocity().magnitude(), f.body().angularVelocity().magnitude(), deckBody.velocity().y); }
}
}

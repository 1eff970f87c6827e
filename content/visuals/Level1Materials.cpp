/*
 * Creates the level's shared materials first and fills in their generated textures later. The
 * paint steps change the same material objects that Make returned, so meshes already holding them
 * get the pictures too. Make must run first, since both steps dereference its pointers; neither
 * step depends on the other.
 */
#include "content/visuals/Level1Materials.h"

#include "content/visuals/GeneratedTextures.h"
#include "game/terrain/ZVC_WheelCollider.h"

namespace bw::content {

Level1Materials Level1Materials::Make() {
  Level1Materials m;
  m.grass = StandardMaterial("Grass", Color::white());
  m.road = StandardMaterial("Road", Color::white(), 0.05f);
  m.stone = StandardMaterial("Stone", Color::white(), 0.1f);
  m.bark = StandardMaterial("Bark", Color::white());
  m.needles = StandardMaterial("Needles", Color::white());
  // Leaves and needles are painted from the same default look, so this tint is what sets them
  // apart.
  m.leaves = StandardMaterial("Leaves", Color(1.15f, 1.3f, 0.95f));

  m.paint = StandardMaterial("TruckPaint", Color(0.72f, 0.16f, 0.08f), 0.45f);
  m.cranePaint = StandardMaterial("CranePaint", Color(0.86f, 0.62f, 0.08f), 0.35f);
  m.metal = StandardMaterial("Steel", Color(0.2f, 0.2f, 0.21f), 0.3f);
  m.glass = StandardMaterial("Glass", Color(0.1f, 0.14f, 0.18f, 0.45f), 0.95f);  // tinted, see-through
  m.lamps = StandardMaterial("Lamps", Color::white(), 0.9f);  // lamp glass, coloured per vertex

  m.tyre = std::make_shared<Material>("Blend 2 Textures");
  m.tyre->name = "Tyre";
  // Four repeats of the mud along v, against one of the tread. The name must match the one
  // PaintProps sets.
  m.tyre->SetTextureScale("_Texture2", {1.f, 4.f});
  m.tyre->SetFloat("_Blend", game::ZVC_WheelCollider::kCleanBlend);
  m.wheel = StandardMaterial("WheelSteel", Color(0.62f, 0.62f, 0.6f), 0.4f);
  return m;
}

void Level1Materials::PaintGround() {
  grass->SetMainTexture(GrassTexture());
  road->SetMainTexture(RoadTexture());
}

void Level1Materials::PaintProps() {
  stone->SetMainTexture(StoneTexture());
  bark->SetMainTexture(BarkTexture());
  needles->SetMainTexture(NeedlesTexture());
  leaves->SetMainTexture(NeedlesTexture());
  tyre->SetMainTexture(TyreTreadTexture());
  tyre->SetTexture("_Texture2", TyreMudTexture());
}

}  // namespace bw::content

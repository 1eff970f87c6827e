/*
 * Builds the visible models for a truck and, if it has one, its trailer, as children of the
 * physical objects. The truck's wheels are handed their tyre's transform to move, while each
 * trailer tyre gets a component that follows a collider. Nothing checks for models made earlier,
 * so a second call on the same truck would add a second set.
 */
#include "content/visuals/TruckDresser.h"

#include <memory>
#include <string>
#include <vector>

#include "content/visuals/Level1Materials.h"
#include "content/visuals/TruckMeshes.h"
#include "content/visuals/TyreMesh.h"
#include "content/visuals/WheelModelPoser.h"
#include "engine/core/World.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_TruckBuilder.h"
#include "vehicle/ZVC_TruckTrailer.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::content {

namespace {

using Materials = std::vector<std::shared_ptr<Material>>;

GameObject& Model(World& world, const std::string& name, Transform& parent, std::shared_ptr<Mesh> mesh,
                  Materials materials) {
  GameObject& obj = world.CreateGameObject(name, &parent);
  obj.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  obj.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
  return obj;
}

// Starts where the wheel is; the pose is kept up every frame from then on.
GameObject& TyreModel(World& world, const std::string& name, Transform& parent, const WheelCollider& wheel,
                      const std::shared_ptr<Mesh>& tyre, const Level1Materials& m) {
  // Material order follows TyreMesh's submeshes: rubber is 0, wheel is 1.
  GameObject& model = Model(world, name, parent, tyre, {m.tyre, m.wheel});
  Vector3 position;
  Quaternion rotation;
  wheel.GetWorldPose(position, rotation);
  model.transform().SetPositionAndRotation(position, rotation);
  return model;
}

}  // namespace

void TruckDresser::Dress(vehicle::ZVC_CarController& truck, const Level1Materials& m) {
  World& world = truck.world();
  Transform& root = truck.transform();
  // The order must match TruckMeshes' submesh numbers, kPaint 0 to kLamps 3, as materials are
  // matched by position.
  const Materials body = {m.paint, m.metal, m.glass, m.lamps};
  Model(world, "TruckModel", root, TruckMeshes::Body(), body);
  Model(world, "CraneModel", root, TruckMeshes::Crane(), {m.cranePaint, m.metal});

  // One mesh serves every tyre, trailer included, so the trailer's wheels are drawn at the truck's
  // wheel radius too.
  const std::shared_ptr<Mesh> tyre = TyreMesh::Build(vehicle::ZVC_TruckBuilder::kWheelRadius);
  for (vehicle::ZVC_Wheel* wheel : truck.AllWheels()) {
    const WheelCollider* collider = wheel->gameObject().GetComponent<WheelCollider>();
    // Without a collider there is no pose to start from, so that wheel gets no model and its
    // wheelModel is left as it was.
    if (!collider) continue;
    wheel->wheelModel = &TyreModel(world, wheel->name() + "Model", root, *collider, tyre, m).transform();
  }

  if (auto* trailer = truck.gameObject().GetComponentInChildren<vehicle::ZVC_TruckTrailer>(true)) {
    Transform& t = trailer->transform();
    Model(world, "TrailerModel", t, TruckMeshes::Trailer(), body);
    for (WheelCollider* collider : trailer->gameObject().GetComponentsInChildren<WheelCollider>(true)) {
      struct Axle {
        const char* suffix;
        float ahead;
      };
      // Two tyres follow each collider. Both are created at its pose; the tandem one moves its 1.3
      // m ahead only when its poser first runs.
      for (const Axle axle : {Axle{"Model", 0.f}, Axle{"TandemModel", kTandemSpacing}}) {
        GameObject& model = TyreModel(world, collider->name() + axle.suffix, t, *collider, tyre, m);
        auto& poser = model.AddComponent<WheelModelPoser>();
        poser.wheel = collider;
        poser.offset = {0, 0, axle.ahead};
      }
    }
  }
}

}  // namespace bw::content

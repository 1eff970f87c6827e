/*
 * Registers bodies, colliders and joints with the type table, together with the conversions their
 * data needs. Most entries pair a key with a setter and getter; small lambdas step in where the
 * engine's call has another shape than the data, such as a material given by name or a size set
 * one side at a time. Terrain heights arrive as a flat list, which the HeightGrid codec checks and
 * measures before the collider sees it. Shared settings sit on the Collider and Joint entries,
 * which concrete types take over through Inherits.
 */
#include <cmath>

#include "content/types/EngineCodecs.h"
#include "content/types/EngineTypeParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/HitchJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"

namespace bw {

// A terrain's heights: a square grid, row by row along z, its side found from the count.
namespace content {
// After a successful read, side * side equals heights.size() and side is at least 2. A default one
// is empty with side 0.
struct HeightGrid {
  int side = 0;
  std::vector<float> heights;
};
}  // namespace content

template <>
struct FieldCodec<content::HeightGrid> {
  static const char* Kind() { return "square grid of numbers"; }
  // Reads into a local list first, so out is untouched unless the whole grid is good.
  static bool Read(const Json& j, content::HeightGrid& out, ReadContext& ctx) {
    std::vector<float> heights;
    if (!FieldCodec<std::vector<float>>::Read(j, heights, ctx)) return false;
    // Rounding, not truncating, keeps a root that lands a hair below a whole number from losing
    // one. Nine heights give side 3; ten give 3.16, rounded to 3, and the next check refuses them
    // because 3 * 3 is not 10.
    const auto side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(heights.size()))));
    // The lower bound also turns away an empty list and a single height, which would pass the
    // square test with sides 0 and 1. The product is taken in size_t so that it cannot overflow
    // int.
    if (side < 2 || static_cast<size_t>(side) * static_cast<size_t>(side) != heights.size()) {
      ctx.Error("expected a square grid of at least 2 x 2 heights, got " + std::to_string(heights.size()));
      return false;
    }
    out = {side, std::move(heights)};
    return true;
  }
  // The side is not written, because Read finds it again from the count.
  static Json Write(const content::HeightGrid& grid, WriteContext& w) {
    return FieldCodec<std::vector<float>>::Write(grid.heights, w);
  }
};

}  // namespace bw

namespace bw::content {

namespace {

void RegisterBody(TypeRegistry& types) {
  types.Component<Rigidbody>("Rigidbody")
      .Property("mass", &Rigidbody::SetMass, &Rigidbody::mass)
      .Property("drag", &Rigidbody::SetDrag, &Rigidbody::drag)
      .Property("angularDrag", &Rigidbody::SetAngularDrag, &Rigidbody::angularDrag)
      .Property("useGravity", &Rigidbody::SetUseGravity, &Rigidbody::useGravity)
      .Property("isKinematic", &Rigidbody::SetKinematic, &Rigidbody::isKinematic)
      .Property("centerOfMass", &Rigidbody::SetCenterOfMass, &Rigidbody::centerOfMass);
}

// The whole mesh, every submesh, as one collision surface.
void SetColliderMesh(MeshCollider& collider, const std::shared_ptr<Mesh>& mesh) {
  // Submesh indices are joined without an offset, since they all point into the one vertex list
  // passed below. The collider takes int indices, hence the cast from the mesh's unsigned ones.
  std::vector<int> triangles;
  if (mesh)
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub)
      for (std::uint32_t index : mesh->triangles(sub)) triangles.push_back(static_cast<int>(index));
  // Without a mesh both lists are empty, so setting null replaces the earlier surface with an
  // empty one.
  collider.SetMesh(mesh ? mesh->vertices() : std::vector<Vector3>{}, std::move(triangles));
}

void RegisterColliders(TypeRegistry& types) {
  // Never added by itself. Materials are named and shared per world, so ground types can be
  // told apart by name.
  types.Component<Collider>("Collider")
      .Property("isTrigger", &Collider::SetTrigger, &Collider::isTrigger)
      .Property(
          "material",
          [](Collider& c, const std::string& name) {
            // An empty name takes the material off. The getter gives an empty string for a
            // collider without one, so that state survives being written and read back.
            c.SetSharedMaterial(name.empty() ? nullptr : PhysicsWorld::Of(c.world()).materials().Get(name));
          },
          [](const Collider& c) { return c.sharedMaterial() ? c.sharedMaterial()->name : std::string(); });

  types.Component<BoxCollider>("BoxCollider")
      .Inherits("Collider")
      .Property("center", &BoxCollider::SetCenter, &BoxCollider::center)
      .Property("size", &BoxCollider::SetSize, &BoxCollider::size);

  types.Component<SphereCollider>("SphereCollider")
      .Inherits("Collider")
      .Property("center", &SphereCollider::SetCenter, &SphereCollider::center)
      .Property("radius", &SphereCollider::SetRadius, &SphereCollider::radius);

  types.Component<CapsuleCollider>("CapsuleCollider")
      .Inherits("Collider")
      .Property("center", &CapsuleCollider::SetCenter, &CapsuleCollider::center)
      .Property("radius", &CapsuleCollider::SetRadius, &CapsuleCollider::radius)
      .Property("height", &CapsuleCollider::SetHeight, &CapsuleCollider::height)
      .Property("direction", &CapsuleCollider::SetDirection, &CapsuleCollider::direction);  // 0 x, 1 y, 2 z

  // The collider is handed bare vertices and triangles, not the Mesh they came from, so the getter
  // has no mesh to return and the property is marked write-only.
  types.Component<MeshCollider>("MeshCollider")
      .Inherits("Collider")
      .Property("sharedMesh", SetColliderMesh, [](const MeshCollider&) { return std::shared_ptr<Mesh>(); })
      .WriteOnly();

  // SetSize takes both sides at once, so each property passes the current value of the other.
  // Setting sizeX to 200 and then sizeZ to 100 calls SetSize(200, old z) and then SetSize(200,
  // 100). The heights are write-only, as their getter returns just an empty grid.
  types.Component<TerrainCollider>("TerrainCollider")
      .Inherits("Collider")
      .Property(
          "sizeX", [](TerrainCollider& t, float x) { t.SetSize(x, t.sizeZ()); }, &TerrainCollider::sizeX)
      .Property(
          "sizeZ", [](TerrainCollider& t, float z) { t.SetSize(t.sizeX(), z); }, &TerrainCollider::sizeZ)
      .Property("heightScale", &TerrainCollider::SetHeightScale, &TerrainCollider::heightScale)
      .Property(
          "heights", [](TerrainCollider& t, const HeightGrid& grid) { t.SetHeights(grid.side, grid.heights); },
          [](const TerrainCollider&) { return HeightGrid(); })
      .WriteOnly();

  // Does not inherit the Collider entry, so isTrigger and material are not offered through it. The
  // spring and the two friction curves are nested records.
  types.Component<WheelCollider>("WheelCollider")
      .Field("radius", &WheelCollider::radius)
      .Field("mass", &WheelCollider::mass)
      .Field("wheelDampingRate", &WheelCollider::wheelDampingRate)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
      .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
      .Field("center", &WheelCollider::center)
      .Field("suspensionSpring", &WheelCollider::suspensionSpring)
      .Field("forwardFriction", &WheelCollider::forwardFriction)
      .Field("sidewaysFriction", &WheelCollider::sidewaysFriction);
}

// The connected body is a Ref in data and a plain pointer in the joint, so the lambdas convert
// both ways; an empty Ref passes null.
void RegisterJoints(TypeRegistry& types) {
  // Never added by itself. Without a connected body the joint holds on to the world.
  types.Component<Joint>("Joint")
      .Property(
          "connectedBody", [](Joint& j, Ref<Rigidbody> body) { j.SetConnectedBody(body.get()); },
          [](const Joint& j) { return Ref<Rigidbody>(j.connectedBody()); })
      .Property("anchor", &Joint::SetAnchor, &Joint::anchor)
      .Property("autoConfigureConnectedAnchor", &Joint::SetAutoConfigureConnectedAnchor,
                &Joint::autoConfigureConnectedAnchor)
      .Property("connectedAnchor", &Joint::SetConnectedAnchor, &Joint::connectedAnchor)
      .Property("enableCollision", &Joint::SetEnableCollision, &Joint::enableCollision);

  types.Component<HingeJoint>("HingeJoint")
      .Inherits("Joint")
      .Property("axis", &HingeJoint::SetAxis, &HingeJoint::axis)
      .Property("useMotor", &HingeJoint::SetUseMotor, &HingeJoint::useMotor)
      .Property("motor", &HingeJoint::SetMotor, &HingeJoint::motor);

  types.Component<HitchJoint>("HitchJoint").Inherits("Joint");

  types.Component<RopeJoint>("RopeJoint")
      .Inherits("Joint")
      .Property("maxLength", &RopeJoint::SetMaxLength, &RopeJoint::maxLength);
}

}  // namespace

// Within the helpers, each shared entry is registered ahead of the types that inherit from it.
void RegisterEnginePhysicsTypes(TypeRegistry& types) {
  RegisterBody(types);
  RegisterColliders(types);
  RegisterJoints(types);
}

}  // namespace bw::content

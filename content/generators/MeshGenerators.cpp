/*
 * Registers, by name, the meshes that scene data can ask for with a "generate" entry. Each entry
 * is a small function that reads parameters, applies defaults and limits, and passes them to a
 * mesh builder when a description is turned into a resource. The results are shared between
 * worlds, so a mesh should depend on its description alone and not be altered for one world's
 * sake.
 */
#include <algorithm>
#include <memory>

#include "content/generators/Registration.h"
#include "content/generators/ValueParams.h"
#include "content/visuals/BirchMesh.h"
#include "content/visuals/CrowMesh.h"
#include "content/visuals/FinishGateMesh.h"
#include "content/visuals/LogPileMesh.h"
#include "content/visuals/LumpMesh.h"
#include "content/visuals/MeshBuilder.h"
#include "content/visuals/MudBedMesh.h"
#include "content/visuals/PatchMesh.h"
#include "content/visuals/PineMesh.h"
#include "content/visuals/SheetMesh.h"
#include "content/visuals/SignPostMesh.h"
#include "content/visuals/SpruceMesh.h"
#include "content/visuals/TruckMeshes.h"
#include "content/visuals/TyreMesh.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Params.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

// The names are what data writes, so renaming one breaks the levels that use it. The forest's
// CrownOfMesh also compares against "Pine", "Spruce" and "Birch".
void RegisterMeshGenerators(TypeRegistry& types) {
  // Made once a process: every world reading the same description gets the same one.
  types.ShareGenerated<Mesh>();
  // Trees: bark on submesh 0, needles or leaves on 1, a 0.4 m trunk at the foot.
  types.ResourceGenerator<Mesh>("Pine", [](Params& p) {
    // The default height and seed 0 have to match those in CrownOfMesh, or a tree's crown volume
    // would no longer fit its mesh; the same holds for the two trees below.
    return PineMesh::Build(ReadPositive(p, "height", PineMesh::kHeight), ReadSeed(p, "seed", 0));
  });
  types.ResourceGenerator<Mesh>("Spruce", [](Params& p) {
    return SpruceMesh::Build(ReadPositive(p, "height", SpruceMesh::kHeight), ReadSeed(p, "seed", 0));
  });
  types.ResourceGenerator<Mesh>("Birch", [](Params& p) {
    return BirchMesh::Build(ReadPositive(p, "height", BirchMesh::kHeight), ReadSeed(p, "seed", 0));
  });

  types.ResourceGenerator<Mesh>("Lump", [](Params& p) {
    const std::uint32_t seed = ReadSeed(p, "seed", 1);
    const bool leafy = p.Get("leafy", false);
    // Out of range values are pulled in without an error line: 5 is built as 3.
    const int splits = std::clamp(p.Get("splits", 1), 0, 3);
    return LumpMesh::Build(seed, splits, leafy);
  });
  types.ResourceGenerator<Mesh>("Patch", [](Params& p) {
    const float halfX = ReadPositive(p, "halfX", 4.f), halfZ = ReadPositive(p, "halfZ", 4.f);
    // Read without the positive check the lengths get, so 0 is accepted.
    const float lumps = p.Get("lumps", 0.1f);
    const float tile = ReadPositive(p, "tile", 4.f);
    return PatchMesh::Build(halfX, halfZ, lumps, tile, ReadSeed(p, "seed", 1));
  });
  types.ResourceGenerator<Mesh>("MudBed", [](Params& p) {
    const float halfX = ReadPositive(p, "halfX", 4.f), halfZ = ReadPositive(p, "halfZ", 4.f);
    // The floor keeps a tiny spacing from asking for a huge grid: over the default side of 8, 0.05
    // already means 160 steps, against 32 at 0.25.
    const float spacing = std::max(ReadPositive(p, "spacing", 0.25f), 0.05f);
    const float depth = p.Get("depth", 0.3f), lumps = p.Get("lumps", 0.1f);
    const float rim = ReadPositive(p, "rim", 1.f), tile = ReadPositive(p, "tile", 4.f);
    return MudBedMesh::Build(halfX, halfZ, spacing, depth, lumps, rim, tile, ReadSeed(p, "seed", 1));
  });
  types.ResourceGenerator<Mesh>("Sheet", [](Params& p) {
    const float sizeX = ReadPositive(p, "sizeX", 10.f), sizeZ = ReadPositive(p, "sizeZ", 10.f);
    // Same guard with a coarser floor: the default side of 10 has at most 100 steps.
    const float spacing = std::max(ReadPositive(p, "spacing", 1.f), 0.1f);
    const float tile = ReadPositive(p, "tile", 6.f);
    // A negative fall becomes 0, while drop is passed on with either sign.
    const float fall = std::max(p.Get("fall", 0.f), 0.f), drop = p.Get("drop", 0.f);
    return SheetMesh::Build(sizeX, sizeZ, spacing, tile, fall, drop);
  });
  types.ResourceGenerator<Mesh>("Tyre", [](Params& p) { return TyreMesh::Build(ReadPositive(p, "radius", 0.55f)); });
  // This and the next two read no parameters; their shapes are fixed in code.
  types.ResourceGenerator<Mesh>("TruckBody", [](Params&) { return TruckMeshes::Body(); });
  types.ResourceGenerator<Mesh>("Crane", [](Params&) { return TruckMeshes::Crane(); });
  types.ResourceGenerator<Mesh>("Trailer", [](Params&) { return TruckMeshes::Trailer(); });

  types.ResourceGenerator<Mesh>("Box", [](Params& p) {
    Vector3 size = p.Get("size", Vector3::one());
    // One bad side replaces the whole size: {2, 0, 3} is reported and built as a 1 x 1 x 1 box,
    // not 2 x 1 x 3.
    if (size.x <= 0.f || size.y <= 0.f || size.z <= 0.f) {
      p.Error("size", "a box's sides must be above 0");
      size = Vector3::one();
    }
    const Vector3 center = p.Get("center", Vector3::zero());
    MeshBuilder b;
    b.Box(0, center, size);
    return b.Build("Box");
  });
  types.ResourceGenerator<Mesh>("FinishGate", [](Params& p) {
    return FinishGateMesh::Build(ReadPositive(p, "width", 12.f), ReadPositive(p, "height", 5.f));
  });
  types.ResourceGenerator<Mesh>("SignPost", [](Params& p) {
    const float height = ReadPositive(p, "height", 2.2f);
    const Vector2 board = p.Get("board", Vector2(1.4f, 0.7f));
    return SignPostMesh::Build(height, board, p.Get("arrow", false));
  });
  types.ResourceGenerator<Mesh>("LogPile", [](Params& p) {
    const float length = ReadPositive(p, "length", 6.f), radius = ReadPositive(p, "radius", 0.25f);
    // Kept within 1 to 8, so 0 still gives one row and 20 gives eight.
    const int rows = std::clamp(p.Get("rows", 3), 1, 8);
    return LogPileMesh::Build(length, radius, rows, ReadSeed(p, "seed", 1));
  });
  // The main menu's crow: its body, and a wing on "side" -1 (left) or 1 (right).
  types.ResourceGenerator<Mesh>("Crow", [](Params&) { return CrowMesh::Body(); });
  // Without "side" the right wing is built. The number is passed on as given, so data has to keep
  // to -1 or 1.
  types.ResourceGenerator<Mesh>("CrowWing", [](Params& p) { return CrowMesh::Wing(p.Get("side", 1.f)); });
}

}  // namespace bw::content

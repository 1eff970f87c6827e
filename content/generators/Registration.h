#pragma once

namespace bw {
class TypeRegistry;
}

namespace bw::content {

// The generators level data can name, by kind; RegisterGenerators (content/types) calls them all.
void RegisterTextureGenerators(TypeRegistry& types);  // {"generate": "Grass", ...} for Texture
void RegisterSoundGenerators(TypeRegistry& types);    // ... for AudioClip
void RegisterMeshGenerators(TypeRegistry& types);     // ... for Mesh
void RegisterSceneryGenerators(TypeRegistry& types);  // "generate": {"type": "Terrain", ...} on objects

}  // namespace bw::content

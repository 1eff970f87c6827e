#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/core/World.h"
#include "engine/render/RenderStats.h"

namespace bw {

class Camera;
class DrawList;
class GlBuffer;
class GpuMesh;
class Material;
class MeshCache;
class SceneCollector;
class ShaderLibrary;
class ShadowMap;
class StreamGeometry;
class TextureCache;
class UiDrawList;
class UiPass;
class UiTextLayer;

// Draws the world once a frame, at its place in World::Frame: the live scenes' meshes, particles
// and lines from the main camera (lit by the sun, fogged, shadowed at quality 2 and up), then
// every canvas's UI on top. Without a main camera the frame is cleared black under the UI.
//
// It owns GL objects, so the GL context must be current when it is made and for as long as it
// lives: create the window before the world that owns the renderer.
class Renderer : public WorldService {
 public:
  explicit Renderer(World& world);
  ~Renderer() override;

  // The size of the window's drawable area in pixels; set before each frame.
  void SetScreenSize(int width, int height);
  Vector2 screenSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  void SetTextLayer(std::unique_ptr<UiTextLayer> layer);
  // For pictures whose pixels were changed in place: upload them again.
  void InvalidateTexture(const Texture& texture);

  void Draw() override;
  void SceneUnloading(Scene& scene) override;

  // What the last frame drew.
  const RenderStats& stats() const { return stats_; }
  // The last frame's pixels, top row first; call after World::Frame, before the window swaps.
  Texture ReadFrame() const;

 private:
  void DrawScene(Camera& camera);
  void DrawUi();

  World& world_;
  int width_ = 1280, height_ = 720;
  RenderStats stats_;
  long frames_ = 0;
  bool pruneSoon_ = false;

  std::unique_ptr<ShaderLibrary> shaders_;
  std::unique_ptr<MeshCache> meshes_;
  std::unique_ptr<TextureCache> sceneTextures_;
  std::unique_ptr<TextureCache> uiTextures_;
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<UiPass> uiPass_;
  std::unique_ptr<UiTextLayer> textLayer_;

  std::unique_ptr<SceneCollector> collector_;
  std::unique_ptr<DrawList> opaque_, transparent_, shadowCasters_;
  std::unique_ptr<StreamGeometry> stream_;
  std::unique_ptr<GpuMesh> streamMesh_;
  std::unique_ptr<GlBuffer> instanceBuffer_;
  std::vector<glm::mat4> instances_;
  std::unique_ptr<UiDrawList> uiList_;

  std::shared_ptr<Material> defaultMaterial_, particleMaterial_, lineMaterial_;
};

}  // namespace bw

/*
 * Turns the world into one GL frame. Draw sweeps the caches when due, clears, runs DrawScene if
 * there is a camera and finishes with DrawUi. DrawScene collects and culls, sorts what is left
 * into opaque, transparent and shadow lists, then uploads one instance buffer that the depth,
 * opaque and blended passes read in that order. The lists and buffers are members refilled each
 * frame, so they must be cleared before use. GL state carries over between the two halves, so each
 * sets the depth, cull and blend state it relies on.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlBuffer.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Matrices.h"
#include "engine/render/MeshCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/ScenePass.h"
#include "engine/render/ShaderCatalog.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StreamGeometry.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiCanvasBuilder.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiPass.h"
#include "engine/render/UiTextLayer.h"
#include "engine/ui/Canvas.h"

namespace bw {

namespace {

// A soft round dot: what particles look like until a game material gives them a texture.
std::shared_ptr<Texture> SoftDot() {
  auto t = std::make_shared<Texture>();
  t->name = "soft dot";
  t->width = t->height = 32;
  t->rgba.resize(32 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Maps pixel centres to -1..1 around the middle: x = 0 gives -0.96875 and x = 31 gives
      // 0.96875, so the dot is symmetric.
      const float dx = (static_cast<float>(x) + 0.5f) / 16.f - 1.f,
                  dy = (static_cast<float>(y) + 0.5f) / 16.f - 1.f;
      const float r = std::min(1.f, std::sqrt(dx * dx + dy * dy));
      // With r = 0.5 this is 0.25 * 2 = 0.5, stored as 128. r is capped at 1, so the corners get
      // alpha 0.
      const float a = (1.f - r) * (1.f - r) * (3.f - 2.f * (1.f - r));  // smooth falloff to the rim
      unsigned char* p = &t->rgba[static_cast<size_t>(y * 32 + x) * 4];
      // White even where alpha is 0, so filtering between texels does not bring in a dark rim.
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<unsigned char>(std::lround(std::clamp(a, 0.f, 1.f) * 255.f));
    }
  return t;
}

glm::vec3 Rgb(Color c, float scale = 1.f) { return {c.r * scale, c.g * scale, c.b * scale}; }

constexpr long kPruneEvery = 300;  // frames between sweeps of dead meshes and textures
// Depth bands of the opaque draw order: near things are drawn first (most of the hidden pixels are
// behind the truck and the roadside trees), without splitting every instanced run of trees.
constexpr float kOpaqueDepthBand = 10.f;

}  // namespace

Renderer::Renderer(World& world)
    : world_(world),
      shaders_(std::make_unique<ShaderLibrary>(world.log())),
      meshes_(std::make_unique<MeshCache>()),
      sceneTextures_(std::make_unique<TextureCache>(TextureSampling::Scene)),
      uiTextures_(std::make_unique<TextureCache>(TextureSampling::Ui)),
      shadowMap_(std::make_unique<ShadowMap>()),
      uiPass_(std::make_unique<UiPass>()),
      collector_(std::make_unique<SceneCollector>()),
      opaque_(std::make_unique<DrawList>()),
      transparent_(std::make_unique<DrawList>()),
      shadowCasters_(std::make_unique<DrawList>()),
      stream_(std::make_unique<StreamGeometry>()),
      streamMesh_(std::make_unique<GpuMesh>()),
      instanceBuffer_(std::make_unique<GlBuffer>()),
      uiList_(std::make_unique<UiDrawList>()),
      defaultMaterial_(std::make_shared<Material>("Standard")),
      particleMaterial_(std::make_shared<Material>("Particles/Unlit")),
      lineMaterial_(std::make_shared<Material>("Particles/Unlit")) {
  defaultMaterial_->SetColor(Color(0.8f, 0.8f, 0.8f, 1.f));
  // Made now, not in the middle of a frame's service pass.
  RenderSettings::Of(world_);
  QualitySettings::Of(world_);
  particleMaterial_->SetMainTexture(SoftDot());
  // A shader that fails to compile is logged and construction carries on.
  if (!uiPass_->valid()) world_.log().Error("UI shader does not compile: " + uiPass_->program().error());
  if (!shadowMap_->depthProgram().valid())
    world_.log().Error("shadow shader does not compile: " + shadowMap_->depthProgram().error());
}

Renderer::~Renderer() = default;

// Negative sizes become 0, which Draw takes as nothing to draw on.
void Renderer::SetScreenSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
}

void Renderer::SetTextLayer(std::unique_ptr<UiTextLayer> layer) { textLayer_ = std::move(layer); }

// Scene and UI keep separate uploads of the same picture, each with its own sampling, so both must
// be told.
void Renderer::InvalidateTexture(const Texture& texture) {
  sceneTextures_->Invalidate(texture);
  uiTextures_->Invalidate(texture);
}

// Only raises a flag; the sweep waits for the next Draw with a nonzero size, and a minimised
// window leaves the request standing.
void Renderer::SceneUnloading(Scene&) { pruneSoon_ = true; }

Texture Renderer::ReadFrame() const { return FrameCapture::Read(width_, height_); }

void Renderer::Draw() {
  stats_ = {};
  if (width_ <= 0 || height_ <= 0) return;  // minimised
  // While pruneSoon_ is set the count is not advanced, because || stops at its first true operand.
  if (pruneSoon_ || ++frames_ % kPruneEvery == 0) {
    meshes_->Prune();
    sceneTextures_->Prune();
    uiTextures_->Prune();
    pruneSoon_ = false;
  }

  glViewport(0, 0, width_, height_);
  // glClear obeys the depth mask: with writes off, last frame's depths would survive and hide new
  // geometry.
  glDepthMask(GL_TRUE);
  Camera* camera = Camera::viewing(world_);
  const Color clear = camera ? camera->backgroundColor : Color::black();
  glClearColor(clear.r, clear.g, clear.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera) DrawScene(*camera);
  DrawUi();
}

void Renderer::DrawScene(Camera& camera) {
  camera.SetPixelSize(screenSize());
  const glm::mat4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
  const Vector3 eye = camera.transform().position();

  // The order matters: Cull works on what Collect gathered, and the visible flags it leaves decide
  // below which meshes are drawn.
  collector_->Collect(world_);
  collector_->Cull(Frustum(viewProj));
  collector_->NotifyVisible();

  const RenderSettings& settings = RenderSettings::Of(world_);
  const QualitySettings& quality = QualitySettings::Of(world_);
  FrameUniforms frame;
  frame.viewProj = viewProj;
  frame.cameraPos = ToGlm(eye);
  frame.ambient = Rgb(settings.ambientLight);
  frame.fog = settings.fog;
  frame.fogStart = settings.fogStartDistance;
  frame.fogEnd = settings.fogEndDistance;
  frame.fogColor = Rgb(settings.fogColor);
  // Wrapped every hour before narrowing to float: below 3600 a float still resolves about 0.00024
  // s, while an ever-growing time would make shader animation stutter.
  frame.time = static_cast<float>(std::fmod(world_.time().timeAsDouble(), 3600.0));
  const Light* sun = collector_->sun();
  if (sun) {
    // The light shines along its forward axis; shading wants the direction back towards it, hence
    // the minus sign.
    frame.toLight = -ToGlm(sun->transform().forward());
    frame.lightColor = Rgb(sun->color, sun->intensity);
    frame.shadowStrength = std::clamp(sun->shadowStrength, 0.f, 1.f);
  }
  // Testing sun first guards the dereferences after it. Fit below can still turn shadows off, so
  // later code must read this flag and not the settings.
  bool shadows = sun && sun->shadows != LightShadows::None && quality.shadows() && frame.shadowStrength > 0.f;
  if (shadows) {
    const ShadowFit fit = ShadowFit::For(camera, quality.shadowDistance(), quality.shadowMapSize());
    shadows = shadowMap_->Fit(fit.mapSize, sun->transform().forward(), fit.focus, fit.radius);
  }
  // Read after Fit, so that matrix and bias belong to this frame's map. The bias grows with the
  // texels: a texel size of 0.1 gives 0.15.
  frame.shadowMatrix = shadowMap_->viewProj();
  frame.shadowBias = shadowMap_->texelSize() * 1.5f;

  opaque_->Clear();
  transparent_->Clear();
  shadowCasters_->Clear();
  instances_.clear();
  // Built even without shadows, but consulted only when shadows is true.
  const Frustum sunView(shadowMap_->viewProj());
  for (const SceneCollector::MeshDraw& d : collector_->meshes()) {
    const std::shared_ptr<Material>& material = d.material ? d.material : defaultMaterial_;
    const bool blended = material->transparent();
    // A faded surface still throws its shadow, so a tree turning see-through does not pop its
    // shadow off the ground; water and particles never cast.
    const bool casts = shadows && d.castShadows && !material->shader().alwaysBlended && sunView.Intersects(d.bounds);
    // Out of sight and out of the sun's box: not even uploaded.
    if (!d.visible && !casts) continue;
    // A material without a usable program is skipped altogether, its shadow included.
    const GlProgram* program = shaders_->For(*material, shadows);
    if (!program) continue;
    const GpuMesh& gpu = meshes_->Get(d.mesh);
    // A draw that brings its own index range uses it in place of the submesh's.
    const GpuMesh::Range range = d.range ? *d.range : gpu.submesh(d.submesh);
    if (range.count == 0) continue;
    if (d.visible) {
      const float distance = (d.bounds.center - eye).magnitude();
      (blended ? transparent_ : opaque_)->Add({&gpu, range, program, material, d.model, false, distance});
      ++stats_.meshDraws;
    }
    // Program and material stay null because the depth pass uses one program for all casters;
    // distance is 0 because this list is sorted by state alone.
    if (casts) shadowCasters_->Add({&gpu, range, nullptr, nullptr, d.model, false, 0.f});
  }

  stream_->Clear();
  const Vector3 right = camera.transform().right(), up = camera.transform().up();
  struct Streamed {
    GpuMesh::Range range;
    std::shared_ptr<Material> material;
    float distance;
  };
  // Ranges are held here until every particle system and line has been appended, so the shared
  // stream mesh is uploaded once, before its ranges are queued. The vertices are already in world
  // space, hence the identity matrix.
  std::vector<Streamed> streamed;
  for (const Ref<ParticleSystem>& ref : collector_->particles())
    if (const ParticleSystem* ps = ref.get(); ps && ps->particleCount() > 0)
      streamed.push_back({stream_->AddParticles(*ps, eye, right, up),
                          ps->material ? ps->material : particleMaterial_,
                          (ps->transform().position() - eye).magnitude()});
  for (const Ref<LineRenderer>& ref : collector_->lines())
    if (const LineRenderer* line = ref.get(); line && line->positionCount() >= 2) {
      const auto points = line->WorldPositions();
      // A line sorts by the midpoint of its two ends: ends at x = 0 and x = 10 count as x = 5.
      // Having at least two points makes front() and back() valid.
      streamed.push_back({stream_->AddLine(*line, eye), line->material ? line->material : lineMaterial_,
                          ((points.front() + points.back()) * 0.5f - eye).magnitude()});
    }
  if (!streamed.empty()) {
    streamMesh_->Stream(stream_->vertices(), stream_->indices());
    for (const Streamed& s : streamed) {
      const GlProgram* program = shaders_->For(*s.material, shadows);
      if (program && s.range.count > 0)
        transparent_->Add(
            {streamMesh_.get(), s.range, program, s.material, glm::mat4(1.f), true, s.distance});
    }
  }

  // Sorting must come before BuildRuns, which folds neighbours into instanced runs. All three
  // lists put their matrices into instances_, so the upload waits for the last one.
  opaque_->SortNearFirstByState(kOpaqueDepthBand);
  transparent_->SortBackToFront();
  shadowCasters_->SortByState();
  opaque_->BuildRuns(instances_);
  transparent_->BuildRuns(instances_);
  shadowCasters_->BuildRuns(instances_);
  instanceBuffer_->Upload(GL_ARRAY_BUFFER, instances_.data(), instances_.size() * sizeof(glm::mat4), true);

  ScenePass pass(frame, shadowMap_->texture(), *sceneTextures_, stats_);
  // DrawUi left depth testing off at the end of the previous frame.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  if (shadows) {
    shadowMap_->Begin();
    // Both faces cast, so thin or open meshes still throw a shadow; the offset keeps lit
    // surfaces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.f);
    shadowMap_->depthProgram().Use();
    shadowMap_->depthProgram().Set("u_viewProj", shadowMap_->viewProj());
    pass.DrawDepth(*shadowCasters_, *instanceBuffer_, shadowMap_->depthProgram());
    // Left on, the offset would shift the depths of the colour passes too.
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap_->End(width_, height_);
  }

  // Front faces wind clockwise on screen, as the engine's left-handed convention has it.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  pass.Draw(*opaque_, *instanceBuffer_);

  glEnable(GL_BLEND);
  // Alpha has its own factors so an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 + 0.5 =
  // 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Opaque surfaces still hide blended ones through the depth test, but blended ones write no
  // depth and so cannot cut holes in each other.
  glDepthMask(GL_FALSE);
  pass.Draw(*transparent_, *instanceBuffer_);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void Renderer::DrawUi() {
  // Without a depth test, paint order alone decides what lies on top: a later canvas covers an
  // earlier one.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (Canvas* canvas : UiCanvasBuilder::RootCanvases(world_)) {
    // One list serves every canvas in turn, so each must be drawn before the next clears it.
    uiList_->Clear();
    UiCanvasBuilder::Build(*canvas, *uiList_, textLayer_.get());
    uiPass_->Draw(*uiList_, CanvasFit::For(*canvas, screenSize()), *uiTextures_, stats_);
  }
  glDisable(GL_BLEND);
}

}  // namespace bw

/*
 * Registers what is seen in a scene: cameras, lights, fog, meshes, lines, particles and the
 * animated figure's parts. Each entry ties the keys of the data to members or setters, and enum
 * values are spelled as words, so reordering the C++ enum does not disturb the data. Two places do
 * more than bind: the environment checks its fog range, and a line converts its points to and from
 * a list. The work is split into three helpers that share nothing but the table passed to them.
 */
#include "content/types/EngineTypeParts.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/render/StaticBatch.h"

namespace bw::content {

namespace {

void RegisterViewAndLight(TypeRegistry& types) {
  types.Component<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);

  // Data gives the shadow mode by word, such as "Soft"; a new LightShadows value needs a pair here
  // before data can use it.
  types.Component<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Enum("shadows", &Light::shadows,
            {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}})
      .Field("shadowStrength", &Light::shadowStrength);

  types.Component<SceneEnvironment>("SceneEnvironment")
      .Field("fog", &SceneEnvironment::fog)
      .Field("fogColor", &SceneEnvironment::fogColor)
      .Field("fogStartDistance", &SceneEnvironment::fogStartDistance)
      .Field("fogEndDistance", &SceneEnvironment::fogEndDistance)
      .Field("ambientLight", &SceneEnvironment::ambientLight)
      .Check([](const SceneEnvironment& e, ReadContext& ctx) {
        // The distances matter just while fog is on, so a scene with fog off may leave them in any
        // order. Equal distances are refused too: start 50 with end 50 is an error, start 50 with
        // end 51 is not.
        if (e.fog && e.fogEndDistance <= e.fogStartDistance)
          ctx.Error("fogEndDistance must lie beyond fogStartDistance");
      });
}

// A renderer's materials can be given as a list or, for one, by the shorthand. The shorthand is
// write-only, so a material does not appear twice when a renderer is written out.
void RegisterMeshes(TypeRegistry& types) {
  types.Component<MeshFilter>("MeshFilter")
      .Property("mesh", &MeshFilter::SetSharedMesh, &MeshFilter::sharedMesh)
      .Visual();

  // "material" is the one-material shorthand for "materials".
  types.Component<MeshRenderer>("MeshRenderer")
      .Property("materials", &MeshRenderer::SetSharedMaterials, &MeshRenderer::sharedMaterials)
      .Property("material", &MeshRenderer::SetSharedMaterial, &MeshRenderer::sharedMaterial)
      .WriteOnly()
      .Field("castShadows", &MeshRenderer::castShadows)
      .Visual();

  // Added by data to the root of scenery that never moves: merges what is under it on waking.
  types.Component<StaticBatch>("StaticBatch").Visual();
}

void RegisterEffects(TypeRegistry& types) {
  types.Component<LineRenderer>("LineRenderer")
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("startWidth", &LineRenderer::startWidth)
      .Field("endWidth", &LineRenderer::endWidth)
      .Field("startColor", &LineRenderer::startColor)
      .Field("endColor", &LineRenderer::endColor)
      .Field("material", &LineRenderer::material)
      .Property(
          "positions",
          [](LineRenderer& line, const std::vector<Vector3>& points) {
            // The count is set first so that every index written after it exists. Three points set
            // the count to 3 and then fill 0, 1 and 2; an empty list sets it to 0 and the loop
            // does nothing.
            line.SetPositionCount(static_cast<int>(points.size()));
            for (size_t i = 0; i < points.size(); ++i) line.SetPosition(static_cast<int>(i), points[i]);
          },
          [](const LineRenderer& line) {
            // The line gives out its points one by one, so the list is rebuilt here in index
            // order, the same order the setter takes.
            std::vector<Vector3> points;
            for (int i = 0; i < line.positionCount(); ++i) points.push_back(line.GetPosition(i));
            return points;
          });

  // The settings are plain members; the four methods are registered so that data can name them and
  // start, stop, empty or feed the effect.
  types.Component<ParticleSystem>("ParticleSystem")
      .Field("emissionRateOverTime", &ParticleSystem::emissionRateOverTime)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("material", &ParticleSystem::material)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)  // true also clears what is in flight
      .Method("Clear", &ParticleSystem::Clear)
      .Method("Emit", &ParticleSystem::Emit);

  // Each entry names one body part of the figure, so data decides which part of its own model
  // plays which role.
  types.Component<Animator>("Animator")
      .Field("rightUpperArm", &Animator::rightUpperArm)
      .Field("rightForearm", &Animator::rightForearm)
      .Field("rightHand", &Animator::rightHand)
      .Field("leftUpperArm", &Animator::leftUpperArm)
      .Field("leftForearm", &Animator::leftForearm)
      .Field("leftHand", &Animator::leftHand)
      .Field("rightThigh", &Animator::rightThigh)
      .Field("rightShin", &Animator::rightShin)
      .Field("rightFoot", &Animator::rightFoot)
      .Field("head", &Animator::head);
}

}  // namespace

// The entry point for this group; a new helper has to be called here, or its types stay unknown to
// the data.
void RegisterEngineRenderTypes(TypeRegistry& types) {
  RegisterViewAndLight(types);
  RegisterMeshes(types);
  RegisterEffects(types);
}

}  // namespace bw::content

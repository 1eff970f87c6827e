/*
 * Holds the GLSL of the built-in surface shaders and builds a table of ShaderInfo from it. Make
 * puts a shared prelude in front of each shader's short main, so transforms, lighting, shadows and
 * fog are written once. Build pairs the sources with property names and defaults; the names must
 * match the uniforms in the GLSL, since materials are bound by name. The table is built on first
 * use and searched by name, and Standard must stay its first entry because the fallback takes the
 * front.
 */
#include "engine/render/ShaderCatalog.h"

#include <algorithm>

namespace bw {

namespace {

// Every surface shader reads the same vertex layout: positions, normals, uvs and colours, plus one
// model matrix per instance, so a run of equal meshes is one instanced draw.
const char* kVertexCommon = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_model0;
layout(location = 5) in vec4 a_model1;
layout(location = 6) in vec4 a_model2;
layout(location = 7) in vec4 a_model3;
uniform mat4 u_viewProj;
uniform mat4 u_shadowMatrix;
uniform float u_shadowBias;
uniform float u_time;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadowPos;

mat4 ModelMatrix() { return mat4(a_model0, a_model1, a_model2, a_model3); }

// The cofactor matrix keeps normals upright under non-uniform scale without an inverse, so a
// flattened (zero-scale) object cannot produce NaNs.
vec3 WorldNormal(mat4 m) {
  vec3 c0 = m[0].xyz, c1 = m[1].xyz, c2 = m[2].xyz;
  vec3 n = cross(c1, c2) * a_normal.x + cross(c2, c0) * a_normal.y + cross(c0, c1) * a_normal.z;
  float len = length(n);
  return len > 1e-8 ? n / len : vec3(0.0, 1.0, 0.0);
}

void Emit(vec3 worldPos, vec3 worldNormal) {
  v_worldPos = worldPos;
  v_normal = worldNormal;
  v_uv = a_uv;
  v_color = a_color;
  // Looking up the shadow a little off the surface keeps lit faces from shadowing themselves.
  v_shadowPos = u_shadowMatrix * vec4(worldPos + worldNormal * u_shadowBias, 1.0);
  gl_Position = u_viewProj * vec4(worldPos, 1.0);
}

void StandardVertex() {
  mat4 m = ModelMatrix();
  Emit((m * vec4(a_position, 1.0)).xyz, WorldNormal(m));
}
)";

// ShadowFactor treats points outside the map as lit and averages four comparisons taken 0.75 texel
// off centre: three lit out of four give 0.75, which at strength 0.5 becomes 0.875. In Lit a
// higher gloss narrows the highlight: gloss 0.5 gives the exponent 8 + 60 = 68. In ApplyFog, a
// start of 100 and an end of 300 leave (300 - 150) / 200 = 0.75 of the surface colour at distance
// 150. The lower bound of 1e-4 avoids dividing by zero when start and end are equal.
const char* kFragmentCommon = R"(
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadowPos;
layout(location = 0) out vec4 fragColor;
uniform vec3 u_cameraPos;
uniform vec3 u_toLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_fogOn;
uniform float u_fogStart;
uniform float u_fogEnd;
uniform vec3 u_fogColor;
uniform float u_shadowStrength;
uniform sampler2DShadow u_shadowMap;
uniform float u_time;

float ShadowFactor() {
  vec3 p = v_shadowPos.xyz / v_shadowPos.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  vec2 texel = 1.0 / vec2(textureSize(u_shadowMap, 0));
  float lit = 0.0;
  for (int y = -1; y <= 1; y += 2)
    for (int x = -1; x <= 1; x += 2)
      lit += texture(u_shadowMap, vec3(p.xy + vec2(float(x), float(y)) * texel * 0.75, p.z));
  return mix(1.0, lit * 0.25, u_shadowStrength);
}

// Shadows and highlights are compiled in only where they are used (BW_SHADOWS, BW_GLOSS): a
// software rasteriser pays for a branch's work even when no pixel takes it.
vec3 Lit(vec3 albedo, vec3 n, float gloss) {
  float ndl = max(dot(n, u_toLight), 0.0);
  float shadow = 1.0;
#ifdef BW_SHADOWS
  if (ndl > 0.0) shadow = ShadowFactor();
#endif
  vec3 c = albedo * (u_ambient + u_lightColor * ndl * shadow);
#ifdef BW_GLOSS
  if (gloss > 0.0 && ndl > 0.0) {
    vec3 h = normalize(u_toLight + normalize(u_cameraPos - v_worldPos));
    c += u_lightColor * pow(max(dot(n, h), 0.0), 8.0 + gloss * 120.0) * gloss * shadow;
  }
#endif
  return c;
}

// Linear fog by distance from the camera, the same curve RenderSettings::FogFactor computes.
vec3 ApplyFog(vec3 c) {
  if (u_fogOn < 0.5) return c;
  float d = distance(v_worldPos, u_cameraPos);
  float f = clamp((u_fogEnd - d) / max(u_fogEnd - u_fogStart, 1e-4), 0.0, 1.0);
  return mix(u_fogColor, c, f);
}

vec4 Sample(sampler2D t, vec4 st) { return texture(t, v_uv * st.xy + st.zw); }
)";

// Shared by the four shaders that do not move their vertices; the prelude's StandardVertex does
// the work.
const char* kStandardVertex = "void main() { StandardVertex(); }\n";

// Texture, tint and vertex colour multiply, alpha included. Light and fog change the colour but
// leave alpha alone.
const char* kStandardFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Glossiness;
void main() {
  vec4 albedo = Sample(_MainTex, _MainTex_ST) * _Color * v_color;
  fragColor = vec4(ApplyFog(Lit(albedo.rgb, normalize(v_normal), _Glossiness)), albedo.a);
}
)";

// Clean ground turning muddy: _Blend 0 shows _MainTex, 1 shows _Texture2.
const char* kBlendFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform sampler2D _Texture2;
uniform vec4 _Texture2_ST;
uniform float _Blend;
uniform float _Glossiness;
void main() {
  vec4 tex = mix(Sample(_MainTex, _MainTex_ST), Sample(_Texture2, _Texture2_ST), clamp(_Blend, 0.0, 1.0));
  vec4 albedo = tex * _Color * v_color;
  fragColor = vec4(ApplyFog(Lit(albedo.rgb, normalize(v_normal), _Glossiness)), albedo.a);
}
)";

// Snow settles on faces that look up: at 0 none, at 20 everything but the undersides.
const char* kSnowFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _SnowAmount;
uniform vec4 _SnowColor;
uniform float _Glossiness;
void main() {
  vec3 n = normalize(v_normal);
  float amount = clamp(_SnowAmount, 0.0, 20.0) / 20.0;
  float cover = clamp((n.y - (1.0 - 2.0 * amount)) * 4.0, 0.0, 1.0);
  vec4 base = Sample(_MainTex, _MainTex_ST) * _Color * v_color;
  vec3 albedo = mix(base.rgb, _SnowColor.rgb, cover);
  fragColor = vec4(ApplyFog(Lit(albedo, n, mix(_Glossiness, 0.3, cover))), base.a);
}
)";

// Particles are built in world space already; their colour comes per vertex.
const char* kParticleFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _TintColor;
void main() {
  vec4 c = Sample(_MainTex, _MainTex_ST) * v_color * _TintColor;
  fragColor = vec4(ApplyFog(c.rgb), c.a);
}
)";

// The wave is added after the model matrix and depends on world x and z, so adjoining water
// objects with the same settings ripple as one surface. Two sines sum to at most 2 and are halved,
// which keeps the shift within _WaveHeight either way. At _WaveSpeed 0.03 the phase advances 0.5 +
// 0.6 = 1.1 per unit of u_time, and at 0 it still advances 0.5. The normal stays that of the
// undisturbed surface; the fragment shader adds the ripples to it.
const char* kWaterVertex = R"(
uniform float _WaveHeight;
uniform float _WaveSpeed;
void main() {
  mat4 m = ModelMatrix();
  vec3 p = (m * vec4(a_position, 1.0)).xyz;
  float phase = u_time * (0.5 + _WaveSpeed * 20.0);
  p.y += (sin(p.x * 0.6 + phase) + sin(p.z * 0.45 + phase * 1.3)) * 0.5 * _WaveHeight;
  Emit(p, WorldNormal(m));
}
)";

// Two layers of one texture scroll in opposite directions at different scales, which hides its
// repeat. The fresnel term makes water more opaque at grazing angles: when dot(n, v) is 0.5 it is
// 0.5 cubed, 0.125, and adds 0.0375 to alpha; edge on it adds 0.3, so a base alpha of 0.8 is
// clamped to 1.
const char* kWaterFragment = R"(
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _WaveSpeed;
uniform float _Glossiness;
void main() {
  vec2 flow = vec2(1.0, 0.6) * u_time * _WaveSpeed;
  vec2 uv = v_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  vec4 tex = (texture(_MainTex, uv + flow) + texture(_MainTex, uv * 1.7 - flow * 0.8)) * 0.5;
  // Ripples tilt the normal by how the texture's channels differ, so a plain texture stays flat.
  vec3 n = normalize(normalize(v_normal) + vec3(tex.r - tex.b, 0.0, tex.g - tex.b) * 0.3);
  vec3 v = normalize(u_cameraPos - v_worldPos);
  float fresnel = pow(1.0 - max(dot(n, v), 0.0), 3.0);
  vec3 albedo = _Color.rgb * v_color.rgb * mix(vec3(1.0), tex.rgb, 0.35);
  float alpha = clamp(_Color.a * v_color.a + fresnel * 0.3, 0.0, 1.0);
  fragColor = vec4(ApplyFog(Lit(albedo, n, _Glossiness)), alpha);
}
)";

// The prelude must come first, because the mains use its inputs and functions. Its #ifdefs are
// settled later, when ShaderLibrary puts the feature defines in front of the fragment source.
ShaderInfo Make(std::string name, const char* vertex, const char* fragment) {
  ShaderInfo s;
  s.name = std::move(name);
  s.vertexSource = std::string(kVertexCommon) + vertex;
  s.fragmentSource = std::string(kFragmentCommon) + fragment;
  return s;
}

std::vector<ShaderInfo> Build() {
  std::vector<ShaderInfo> all;

  ShaderInfo standard = Make("Standard", kStandardVertex, kStandardFragment);
  // Standard alone sets this; Blend and Snow write an alpha too but set neither blending flag.
  standard.fadesWithAlpha = true;
  standard.colors = {{"_Color", Color::white()}};
  standard.floats = {{"_Glossiness", 0.f}};
  standard.glossFrom = {"_Glossiness"};
  standard.textures = {"_MainTex"};
  all.push_back(std::move(standard));

  // The second texture has its own _ST, so the two can tile differently. The shader clamps _Blend,
  // so 1.4 looks the same as 1.
  ShaderInfo blend = Make("Blend 2 Textures", kStandardVertex, kBlendFragment);
  blend.colors = {{"_Color", Color::white()}};
  blend.floats = {{"_Blend", 0.f}, {"_Glossiness", 0.f}};
  blend.glossFrom = {"_Glossiness"};
  blend.textures = {"_MainTex", "_Texture2"};
  all.push_back(std::move(blend));

  // _SnowAmount lowers the slope at which snow starts: 10 gives 0.5 and a threshold of n.y = 0, so
  // walls stay bare, a face with n.y 0.125 is half covered, and one with 0.25 or more is white.
  // Gloss moves towards 0.3 with the cover, which is why the amount counts as a source of gloss.
  ShaderInfo snow = Make("Snow", kStandardVertex, kSnowFragment);
  snow.colors = {{"_Color", Color::white()}, {"_SnowColor", Color(0.95f, 0.97f, 1.f, 1.f)}};
  snow.floats = {{"_SnowAmount", 0.f}, {"_Glossiness", 0.f}};
  snow.glossFrom = {"_Glossiness", "_SnowAmount"};  // snow itself has a sheen
  snow.textures = {"_MainTex"};
  all.push_back(std::move(snow));

  // The standard vertex stage still applies the instance matrix, so particles built in world space
  // need the identity there. With no gloss properties listed, ShaderLibrary::For leaves highlights
  // out.
  ShaderInfo particles = Make("Particles/Unlit", kStandardVertex, kParticleFragment);
  particles.alwaysBlended = true;
  particles.colors = {{"_TintColor", Color::white()}};
  particles.textures = {"_MainTex"};
  all.push_back(std::move(particles));

  ShaderInfo water = Make("Water", kWaterVertex, kWaterFragment);
  water.alwaysBlended = true;
  water.colors = {{"_Color", Color(0.22f, 0.36f, 0.34f, 0.8f)}};
  // At the default _Glossiness of 0.8, highlights are compiled in with the exponent 8 + 0.8 * 120
  // = 104.
  water.floats = {{"_WaveSpeed", 0.03f}, {"_WaveHeight", 0.06f}, {"_Glossiness", 0.8f}};
  water.glossFrom = {"_Glossiness"};
  water.textures = {"_MainTex"};
  all.push_back(std::move(water));

  return all;
}

}  // namespace

// Matches exact names. Floats and colours are pairs compared by their first part; textures are
// plain strings and need their own search. Derived uniforms such as _MainTex_ST are not listed, so
// they give false.
bool ShaderInfo::Declares(std::string_view property) const {
  auto named = [&](const auto& entry) { return entry.first == property; };
  return std::any_of(floats.begin(), floats.end(), named) ||
         std::any_of(colors.begin(), colors.end(), named) ||
         std::find(textures.begin(), textures.end(), property) != textures.end();
}

const std::vector<ShaderInfo>& ShaderCatalog::All() {
  // Built once, on the first call, and constant from then on, so the pointers and references that
  // Find and FindOrStandard return into it stay valid.
  static const std::vector<ShaderInfo> all = Build();
  return all;
}

// A linear search, fine for a table this short; null when no name matches.
const ShaderInfo* ShaderCatalog::Find(std::string_view name) {
  for (const ShaderInfo& s : All())
    if (s.name == name) return &s;
  return nullptr;
}

const ShaderInfo& ShaderCatalog::FindOrStandard(std::string_view name) {
  const ShaderInfo* s = Find(name);
  // The front is Standard, the first shader Build adds.
  return s ? *s : All().front();
}

}  // namespace bw

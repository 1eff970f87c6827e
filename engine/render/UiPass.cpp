/*
 * Draws a list of canvas triangles with one shader program and one vertex buffer. The constructor
 * records the vertex layout once; each Draw then sets the canvas-to-clip transform, uploads all
 * the vertices together and issues a draw call per batch, in list order.
 */
#include "engine/render/UiPass.h"

#include "engine/render/Gl.h"

#include <cstddef>

#include "engine/render/CanvasFit.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiDrawList.h"

namespace bw {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_canvasToClip;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position * u_canvasToClip.xy + u_canvasToClip.zw, 0.0, 1.0);
}
)";

// Vertex colour multiplies the texel, so a batch without a texture, for which the cache returns
// white, shows its plain colour.
const char* kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_uv) * v_color; }
)";

}  // namespace

UiPass::UiPass() : program_(kVertex, kFragment) {
  vao_.Bind();
  // The buffer has to be bound before the attribute pointers are set, because each pointer records
  // the buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
}

void UiPass::Draw(const UiDrawList& list, const CanvasFit& fit, TextureCache& textures, RenderStats& stats) {
  if (!program_.valid() || list.vertices().empty()) return;
  program_.Use();
  // Canvas units to clip space: scale and centre as the fit says, then pixels to -1..1.
  const Vector2 screen = fit.screenSize();
  // With scale 2, offset 0 and a screen 800 wide, sx is 0.005, so canvas x 0 lands at -1 and x 400
  // at 1.
  const float sx = 2.f * fit.scale() / screen.x, sy = 2.f * fit.scale() / screen.y;
  program_.Set("u_canvasToClip", glm::vec4(sx, sy, 2.f * fit.offset().x / screen.x - 1.f,
                                           2.f * fit.offset().y / screen.y - 1.f));
  const int unit = program_.SamplerUnit("u_texture");

  vao_.Bind();
  vertices_.Upload(GL_ARRAY_BUFFER, list.vertices().data(), list.vertices().size() * sizeof(UiVertex), true);
  for (const UiDrawList::Batch& b : list.batches()) {
    // A negative sampler unit falls back to unit 0.
    textures.Get(b.texture).Bind(unit < 0 ? 0 : unit);
    glDrawArrays(GL_TRIANGLES, b.firstVertex, b.vertexCount);
    ++stats.drawCalls;
    ++stats.uiDrawCalls;
    stats.triangles += b.vertexCount / 3;
  }
  glBindVertexArray(0);
}

}  // namespace bw

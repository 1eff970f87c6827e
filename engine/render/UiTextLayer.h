#pragma once

namespace bw {

class Text;
class UiDrawList;
struct Rect;

// Where labels turn into triangles. The renderer has none of its own: a text layer (fonts,
// glyph textures) plugs in through Renderer::SetTextLayer and is handed each visible Text in
// drawing order, with its rectangle in canvas units.
class UiTextLayer {
 public:
  virtual ~UiTextLayer() = default;
  // Adds the label's glyph quads (and its Outline's, if the object has one) to `out`.
  virtual void AddText(const Text& text, const Rect& rect, UiDrawList& out) = 0;
};

}  // namespace bw

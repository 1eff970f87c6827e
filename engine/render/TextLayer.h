#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextFrameCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/UiTextLayer.h"

namespace bw {

class World;

struct TextLayerOptions {
  FontNames fonts;
  TextTextureCache::Limits textures;
};

// The renderer's text layer: lays each label out in its rect and hands over one quad per line,
// on cached line textures tinted by the label's colour, with an Outline drawn first as four
// offset copies in its effect colour. Lines are rasterised at the size they cover on screen and
// placed on whole pixels, so labels stay sharp whatever the canvas scale.
//
// It lives in the world's renderer and reads the world's clock to tell frames apart.
class TextLayer : public UiTextLayer {
 public:
  explicit TextLayer(World& world) : TextLayer(world, TextLayerOptions{}) {}
  TextLayer(World& world, const TextLayerOptions& options);
  ~TextLayer() override;

  void AddText(const Text& text, const Rect& rect, UiDrawList& out) override;

  const FontLibrary& fonts() const { return fonts_; }
  const TextTextureCache& textures() const { return textures_; }

 private:
  struct LayoutKey {
    std::string text;
    std::optional<FontFace> wanted;  // the face the label asks for
    int pixelSize;
    bool bold, bestFit;
    float width, height;
    TextAnchor alignment;
    HorizontalWrapMode horizontal;
    VerticalWrapMode vertical;
    bool operator==(const LayoutKey&) const = default;
  };
  struct LayoutKeyHash {
    std::size_t operator()(const LayoutKey& k) const;
  };
  struct Laid {
    FontFace face = FontFace::Latin;
    int pixelSize = 0;  // after best fit
    TextLayoutResult layout;
  };
  // How canvas units land on the screen for one label.
  struct Placement {
    float scale = 1;        // screen pixels per canvas unit
    Vector2 offset;         // screen pixels from the bottom left to the canvas origin
    float objectScale = 1;  // the label's own Transform scale, which scales its font too
  };

  void StartFrame(int frame);
  Placement PlacementFor(const Text& text, const Rect& rect) const;
  // Null when the label has no font to be drawn in.
  const Laid* LayoutFor(const Text& text, Vector2 box, int pixelSize, int frame);

  World& world_;
  FontLibrary fonts_;
  TextTextureCache textures_;
  TextFrameCache<LayoutKey, Laid, LayoutKeyHash> layouts_;
  int frame_ = -1;
  std::optional<Vector2> screen_;
};

}  // namespace bw

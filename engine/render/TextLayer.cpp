/*
 * Turns a label into textured quads on a UI draw list. AddText works out the label's scale on
 * screen, gets a layout from the cache or makes one, fetches a texture per visible line, and
 * converts pixel positions back to canvas units. The first label that gets past the early checks
 * in a new frame triggers StartFrame, which sweeps the caches before that frame's lookups and
 * reads the screen size the frame's labels share.
 */
#include "engine/render/TextLayer.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextBestFit.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bw {

namespace {

constexpr int kLayoutIdleFrames = 180;
// Layouts are inserted at cost 1, so this limits their number. It is enforced when a frame starts,
// so the count may pass it within a frame.
constexpr std::size_t kMaxLayouts = 4096;

// True for an empty string as well; only the plain space counts as blank.
bool Blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Folds in one value at a time, depending on order, so that swapping width and height normally
// changes the hash.
std::size_t Mix(std::size_t h, std::size_t v) {
  return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}

}  // namespace

std::size_t TextLayer::LayoutKeyHash::operator()(const LayoutKey& k) const {
  std::size_t h = std::hash<std::string>{}(k.text);
  // The added 1 keeps a face whose value is 0 apart from no face at all.
  h = Mix(h, k.wanted ? static_cast<std::size_t>(*k.wanted) + 1 : 0);
  h = Mix(h, static_cast<std::size_t>(k.pixelSize));
  h = Mix(h, std::hash<float>{}(k.width));
  h = Mix(h, std::hash<float>{}(k.height));
  h = Mix(h, static_cast<std::size_t>(k.alignment) * 16 + static_cast<std::size_t>(k.horizontal) * 8 +
                 static_cast<std::size_t>(k.vertical) * 4 + static_cast<std::size_t>(k.bold) * 2 +
                 static_cast<std::size_t>(k.bestFit));
  return h;
}

TextLayer::TextLayer(World& world, const TextLayerOptions& options)
    : world_(world),
      fonts_(world.log(), Resources::Of(world), options.fonts),
      textures_(options.textures),
      layouts_(kLayoutIdleFrames, kMaxLayouts) {}

TextLayer::~TextLayer() = default;

void TextLayer::StartFrame(int frame) {
  frame_ = frame;
  layouts_.Sweep(frame);
  textures_.Sweep(frame);
  fonts_.Sweep(frame);
  const Renderer* renderer = world_.FindService<Renderer>();
  // Without a renderer there is no screen size, and PlacementFor then keeps scale 1 and offset 0.
  if (renderer)
    screen_ = renderer->screenSize();
  else
    screen_.reset();
}

TextLayer::Placement TextLayer::PlacementFor(const Text& text, const Rect& rect) const {
  Placement p;
  const Canvas* canvas = Canvas::RootOf(text.gameObject());
  if (canvas && screen_) {
    const CanvasFit fit = CanvasFit::For(*canvas, *screen_);
    p.scale = fit.scale();
    p.offset = fit.offset();
  }
  // The rect arrives scaled by the Transform; its unscaled size tells by how much.
  if (const RectTransform* rt = text.GetComponent<RectTransform>()) {
    const Vector2 size =
        rt->Size(canvas ? canvas->referenceResolution : Canvas::LayoutSizeOf(text.gameObject()));
    // Height decides and width serves only when the height is not positive. A rect 60 high whose
    // unscaled height is 30 gives 2; fabs keeps the scale of a mirrored label positive.
    if (size.y > 0.f)
      p.objectScale = std::fabs(rect.height / size.y);
    else if (size.x > 0.f)
      p.objectScale = std::fabs(rect.width / size.x);
  }
  return p;
}

// The result points into layouts_, so it must not be held across another call: the next Insert may
// invalidate it.
const TextLayer::Laid* TextLayer::LayoutFor(const Text& text, Vector2 box, int pixelSize, int frame) {
  const std::optional<FontFace> wanted =
      text.font ? std::optional<FontFace>(text.font->face) : std::nullopt;
  // Whatever changes the layout has to be in this key, or a label would get a layout made for
  // other settings. It holds the face asked for; the face chosen is kept in Laid.
  const LayoutKey key{text.text,
                      wanted,
                      pixelSize,
                      text.bold,
                      text.resizeTextForBestFit,
                      box.x,
                      box.y,
                      text.alignment,
                      text.horizontalOverflow,
                      text.verticalOverflow};
  if (Laid* found = layouts_.Find(key, frame)) return found;
  const std::optional<FontFace> face = fonts_.FaceFor(text.text, wanted);
  // Failures are not cached, so the label tries again on its next call.
  if (!face) return nullptr;
  const TextLayoutBox layoutBox{box.x, box.y, text.alignment, text.horizontalOverflow, text.verticalOverflow};
  const auto lay = [&](int size) -> std::optional<TextLayoutResult> {
    const FontFile* font = fonts_.Get(*face, size, text.bold, frame);
    if (!font) return std::nullopt;
    return TextLayout::Lay(text.text, layoutBox, *font);
  };
  int size = pixelSize;
  if (text.resizeTextForBestFit)
    size = TextBestFit::Largest(pixelSize, [&](int s) {
      const std::optional<TextLayoutResult> r = lay(s);
      return r && r->fits;
    });
  // The probes discard their layouts, so the chosen size is laid out once more.
  std::optional<TextLayoutResult> layout = lay(size);
  if (!layout) return nullptr;
  return &layouts_.Insert(key, Laid{*face, size, std::move(*layout)}, 1, frame);
}

void TextLayer::AddText(const Text& text, const Rect& rect, UiDrawList& out) {
  if (text.text.empty() || text.fontSize <= 0 || !fonts_.available()) return;
  const int frame = world_.time().frameCount();
  if (frame != frame_) StartFrame(frame);

  const Outline* outline = text.GetComponent<Outline>();
  if (outline && !outline->enabled()) outline = nullptr;
  Color outlineColor = outline ? outline->effectColor : Color::clear();
  const Color color = text.drawColor();
  // The outline fades with the label: alpha 0.8 under a label at 0.5 becomes 0.4.
  if (outline && outline->useGraphicAlpha) outlineColor.a *= color.a;
  // A fully transparent label can still show its outline when the outline ignores the label's
  // alpha.
  if (color.a <= 0.f && outlineColor.a <= 0.f) return;

  const Placement place = PlacementFor(text, rect);
  const float s = place.scale;
  // Font size 20 at canvas scale 1.5 and object scale 2 gives 60 pixels. The rect already contains
  // the object scale, so the box passed to LayoutFor is multiplied by s alone.
  const int pixelSize =
      static_cast<int>(std::lround(static_cast<float>(text.fontSize) * s * place.objectScale));
  if (pixelSize < 1) return;
  const Laid* laid = LayoutFor(text, {rect.width * s, rect.height * s}, pixelSize, frame);
  if (!laid) return;
  // Best fit may have chosen a smaller size than pixelSize, so the font is fetched at the size the
  // layout was made with.
  const FontFile* font = fonts_.Get(laid->face, laid->pixelSize, text.bold, frame);
  if (!font) return;

  // Lines are placed on whole screen pixels, so each texel covers exactly one pixel.
  const float left = place.offset.x + rect.x * s, top = place.offset.y + (rect.y + rect.height) * s;
  // Undoes the canvas placement: with origin 100 and scale 2, pixel 150 is canvas unit 25.
  const auto toCanvas = [&](float px, float origin) { return (px - origin) / s; };
  struct Quad {
    Rect rect;
    std::shared_ptr<Texture> texture;
  };
  // Collected first so that the outline copies of all lines go in before any fill, and no line's
  // outline covers a neighbour's text.
  std::vector<Quad> quads;
  for (const TextLine& line : laid->layout.lines) {
    // A blank line needs no quad; the others keep their places because the layout has already set
    // their y.
    if (Blank(line.text)) continue;
    std::shared_ptr<Texture> texture =
        textures_.Get({laid->face, laid->pixelSize, text.bold, line.text}, *font, frame);
    if (!texture) continue;
    const float x = std::round(left + line.x);
    // line.y counts down from the top of the box while canvas y goes up: top 500, line.y 20 and a
    // texture 30 high give bottom 450.
    const float bottom = std::round(top - line.y) - static_cast<float>(texture->height);
    quads.push_back({{toCanvas(x, place.offset.x), toCanvas(bottom, place.offset.y),
                      static_cast<float>(texture->width) / s, static_cast<float>(texture->height) / s},
                     std::move(texture)});
  }

  const Rect whole{0, 0, 1, 1};
  // A distance of 1 at scale 1.5 rounds to 2 pixels, which is 1.33 canvas units.
  if (outlineColor.a > 0.f) {
    // Whole pixels here too, or the copies blur into a smear.
    const Vector2 d{std::round(outline->effectDistance.x * s) / s,
                    std::round(outline->effectDistance.y * s) / s};
    for (const Quad& q : quads)
      for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
        out.AddQuad({q.rect.x + o.x, q.rect.y + o.y, q.rect.width, q.rect.height}, whole, outlineColor,
                    q.texture);
  }
  if (color.a > 0.f)
    for (const Quad& q : quads) out.AddQuad(q.rect, whole, color, q.texture);
}

}  // namespace bw

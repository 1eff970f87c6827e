/*
 * Opens a font through SDL_ttf, measures text with it and rasterises single lines into textures.
 * The font and the surfaces sit in unique_ptrs with deleters that call the C libraries, so early
 * returns release them.
 */
#include "engine/render/FontFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstring>

namespace bw {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

// Runs when the FontFile is destroyed, which must happen before SDL_ttf shuts down.
void FontFile::Closer::operator()(_TTF_Font* font) const { TTF_CloseFont(font); }

FontFile::FontFile(_TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

FontFile::~FontFile() = default;

std::unique_ptr<FontFile> FontFile::Open(const std::string& path, int pixelSize, bool bold,
                                         std::string& error) {
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) {
    // Copied at once, since a later SDL call may replace the message.
    error = TTF_GetError();
    return nullptr;
  }
  // Synthetic emboldening: neither face ships a heavier weight of itself.
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // The constructor is private, so make_unique could not reach it.
  return std::unique_ptr<FontFile>(new FontFile(font, pixelSize));
}

bool FontFile::Provides(char32_t codePoint) const {
  return TTF_GlyphIsProvided32(font_.get(), static_cast<Uint32>(codePoint)) != 0;
}

int FontFile::Width(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  const std::string s(utf8);  // SDL_ttf wants a terminated string
  // Text that cannot be measured counts as zero wide, the same as empty text.
  if (TTF_SizeUTF8(font_.get(), s.c_str(), &w, &h) != 0) return 0;
  return w;
}

int FontFile::LineHeight() const { return TTF_FontHeight(font_.get()); }

// The step from one line's baseline to the next, which may differ from the height of the glyphs
// that LineHeight gives.
int FontFile::LineSpacing() const { return TTF_FontLineSkip(font_.get()); }

std::shared_ptr<Texture> FontFile::Render(const std::string& utf8) const {
  if (utf8.empty()) return nullptr;
  const SDL_Color white{255, 255, 255, 255};
  SurfacePtr rendered(TTF_RenderUTF8_Blended(font_.get(), utf8.c_str(), white));
  if (!rendered) return nullptr;
  // This format stores bytes as R, G, B, A in memory on either endianness, which the copy below
  // relies on when it takes alpha from offset 3.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->name = utf8;
  texture->width = rgba->w;
  texture->height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  texture->rgba.resize(row * static_cast<std::size_t>(rgba->h));
  // SDL requires some surfaces to be locked before their pixels are read.
  if (SDL_LockSurface(rgba.get()) != 0) return nullptr;
  for (int y = 0; y < rgba->h; ++y) {
    // Source rows advance by pitch, which may include padding, while the texture's rows are packed
    // at four bytes a pixel. Using one stride for both would skew the image.
    const auto* src =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    std::uint8_t* dst = texture->rgba.data() + static_cast<std::size_t>(y) * row;
    for (int x = 0; x < rgba->w; ++x) {
      // Only coverage is kept: the colour comes from the vertices when drawn.
      dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = 255;
      dst[x * 4 + 3] = src[x * 4 + 3];
    }
  }
  SDL_UnlockSurface(rgba.get());
  return texture;
}

}  // namespace bw

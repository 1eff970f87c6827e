#pragma once

#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/render/TextMeasure.h"

struct _TTF_Font;

namespace bw {

// A font file opened at one pixel size and style. Needs a live FontSession.
class FontFile : public TextMeasure {
 public:
  // Null, with SDL_ttf's reason in `error`, when the file does not open as a font.
  static std::unique_ptr<FontFile> Open(const std::string& path, int pixelSize, bool bold,
                                        std::string& error);
  ~FontFile() override;
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  int pixelSize() const { return pixelSize_; }
  bool Provides(char32_t codePoint) const;

  int Width(std::string_view utf8) const override;
  int LineHeight() const override;
  int LineSpacing() const override;

  // One line in white whose alpha is the glyphs' coverage, so any colour tints it when drawn.
  // LineHeight() rows, Width() columns; null for text with nothing to rasterise.
  std::shared_ptr<Texture> Render(const std::string& utf8) const;

 private:
  struct Closer {
    void operator()(_TTF_Font* font) const;
  };
  FontFile(_TTF_Font* font, int pixelSize);

  std::unique_ptr<_TTF_Font, Closer> font_;
  int pixelSize_;
};

}  // namespace bw

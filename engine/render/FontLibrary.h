#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FontFace.h"
#include "engine/render/FontFile.h"
#include "engine/render/FontSession.h"
#include "engine/render/TextFrameCache.h"

namespace bw {

class Log;
class Resources;

// The faces' resource names; the build copies them from Debian's fonts-dejavu-core and
// fonts-wqy-microhei into the game's assets.
struct FontNames {
  std::string latin = "fonts/DejaVuSans-Bold.ttf";
  std::string wide = "fonts/wqy-microhei.ttc";
};

// The typefaces labels are drawn in, and the choice between them per label: DejaVu Sans Bold for
// text whose every character it has, WenQuanYi Micro Hei for the rest. Faces that cannot be found
// or opened are reported in one error line when the library is made; without any, labels are
// simply not drawn.
class FontLibrary {
 public:
  // SDL_ttf opens the files itself, so the faces are found on disk through the resources.
  FontLibrary(Log& log, const Resources& resources, const FontNames& names = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool available() const;
  bool Has(FontFace face) const;

  // The face a label is drawn in; none without fonts. A label that asks for a face gets it when
  // that face has all its characters, else the face it would have had without asking.
  std::optional<FontFace> FaceFor(std::string_view utf8, std::optional<FontFace> wanted = std::nullopt) const;
  // The code points of the label that its face has no glyph for, each once, in order.
  std::vector<char32_t> MissingGlyphs(std::string_view utf8, std::optional<FontFace> wanted = std::nullopt) const;

  // The face opened at a pixel size, opened on first use; null when it is not available. Valid
  // until the next Sweep.
  const FontFile* Get(FontFace face, int pixelSize, bool bold, int frame);
  // Closes sizes no label has used for a while.
  void Sweep(int frame);
  std::size_t openCount() const { return open_.size(); }

 private:
  struct Key {
    FontFace face;
    int pixelSize;
    bool bold;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  static constexpr int kFaces = 2;

  bool Covers(FontFace face, std::string_view utf8) const;

  // Declared first so that every font closes before SDL_ttf shuts down.
  FontSession session_;
  std::array<std::filesystem::path, kFaces> paths_;
  // Each face at one size, kept to answer which characters it has.
  std::array<std::unique_ptr<FontFile>, kFaces> coverage_;
  TextFrameCache<Key, std::unique_ptr<FontFile>, KeyHash> open_;
};

}  // namespace bw

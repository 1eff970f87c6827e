/*
 * Decides which of two faces draws a label and hands out fonts by face, size and style. The
 * constructor opens each face once at a small size; those copies in coverage_ answer which glyphs
 * exist, while the fonts for drawing open on demand in the open_ cache. FaceFor picks a face, Get
 * fetches it at a size, and Sweep lets the cache close idle ones.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/TextUtf8.h"

namespace bw {

namespace {

constexpr int kCoverageSize = 16;     // glyph coverage does not depend on the size
constexpr int kIdleFrames = 600;      // a size unused this long is closed
constexpr std::size_t kMaxOpen = 48;  // best fit and scale animations open many sizes

int Index(FontFace face) { return static_cast<int>(face); }

// Line breaks and other controls are layout, not glyphs.
bool Drawn(char32_t c) { return c >= 0x20 && c != 0x7F; }

}  // namespace

// Bold takes bit 0, the face bit 1 and the size the bits above, so different keys do not collide:
// size 16, Wide and bold give 64 ^ 2 ^ 1 = 67.
std::size_t FontLibrary::KeyHash::operator()(const Key& k) const {
  return (static_cast<std::size_t>(k.pixelSize) << 2) ^ (static_cast<std::size_t>(Index(k.face)) << 1) ^
         static_cast<std::size_t>(k.bold);
}

FontLibrary::FontLibrary(Log& log, const Resources& resources, const FontNames& names)
    : open_(kIdleFrames, kMaxOpen) {
  if (!session_.ok()) {
    log.Error("text: SDL_ttf does not start (" + session_.error() + "); labels are not drawn");
    // coverage_ stays empty, so Has is false for both faces and Get returns null.
    return;
  }
  const std::array<std::string, kFaces> wanted{names.latin, names.wide};
  // Gathered so that trouble with both faces ends up in one log line, and one bad face does not
  // stop the other from loading.
  std::vector<std::string> problems;
  for (int i = 0; i < kFaces; ++i) {
    const std::optional<std::filesystem::path> found = resources.PathOf(wanted[i]);
    if (!found) {
      std::string folders;
      for (const auto& root : resources.roots()) folders += (folders.empty() ? "" : ", ") + root.string();
      problems.push_back(wanted[i] + " is in none of the asset folders (" + folders + ")");
      continue;
    }
    std::string error;
    coverage_[i] = FontFile::Open(found->string(), kCoverageSize, false, error);
    if (!coverage_[i]) {
      problems.push_back(found->string() + " does not open (" + error + ")");
      continue;
    }
    // Set only once the face has opened, so Get can rely on the path whenever Has is true.
    paths_[i] = *found;
  }
  if (problems.empty()) return;
  std::string line = "text: font missing: ";
  for (std::size_t i = 0; i < problems.size(); ++i) line += (i ? "; " : "") + problems[i];
  line += available() ? "; labels it would draw lack their glyphs" : "; labels are not drawn";
  log.Error(line);
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Has(FontFace face) const { return coverage_[Index(face)] != nullptr; }

bool FontLibrary::available() const { return Has(FontFace::Latin) || Has(FontFace::Wide); }

// Empty text, or text of control characters alone, is covered by any face that opened.
bool FontLibrary::Covers(FontFace face, std::string_view utf8) const {
  const FontFile* font = coverage_[Index(face)].get();
  if (!font) return false;
  for (char32_t c : TextUtf8::CodePoints(utf8))
    if (Drawn(c) && !font->Provides(c)) return false;
  return true;
}

std::optional<FontFace> FontLibrary::FaceFor(std::string_view utf8, std::optional<FontFace> wanted) const {
  if (wanted && Covers(*wanted, utf8)) return wanted;
  // Without the face asked for, the choice made for any label, so no glyph goes missing.
  if (Covers(FontFace::Latin, utf8)) return FontFace::Latin;
  // Chosen even when it lacks some of the glyphs; MissingGlyphs reports those. Chinese text with
  // Latin wanted fails both Latin checks and ends here.
  if (Has(FontFace::Wide)) return FontFace::Wide;
  if (Has(FontFace::Latin)) return FontFace::Latin;
  return std::nullopt;
}

// Lists each character once, in order of first appearance: if the face lacks both letters, "ABA"
// gives A, B. With no face at all, every drawn character is missing.
std::vector<char32_t> FontLibrary::MissingGlyphs(std::string_view utf8, std::optional<FontFace> wanted) const {
  const std::optional<FontFace> face = FaceFor(utf8, wanted);
  const FontFile* font = face ? coverage_[Index(*face)].get() : nullptr;
  std::vector<char32_t> missing;
  for (char32_t c : TextUtf8::CodePoints(utf8))
    if (Drawn(c) && !(font && font->Provides(c)) &&
        std::find(missing.begin(), missing.end(), c) == missing.end())
      missing.push_back(c);
  return missing;
}

// The cache owns the font, so ask again each frame rather than hold the pointer across a Sweep,
// which may close it.
const FontFile* FontLibrary::Get(FontFace face, int pixelSize, bool bold, int frame) {
  if (!Has(face) || pixelSize < 1) return nullptr;
  const Key key{face, pixelSize, bold};
  // Find returns a pointer to the slot, so a remembered failure is found too, and its null font is
  // returned without opening the file again.
  if (std::unique_ptr<FontFile>* found = open_.Find(key, frame)) return found->get();
  std::string error;
  std::unique_ptr<FontFile> font = FontFile::Open(paths_[Index(face)].string(), pixelSize, bold, error);
  // The file opened once already; should it fail now, the size stays empty rather than retried
  // every frame.
  return open_.Insert(key, std::move(font), 1, frame).get();
}

void FontLibrary::Sweep(int frame) { open_.Sweep(frame); }

}  // namespace bw

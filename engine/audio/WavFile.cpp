/*
 * Walks the chunks of a RIFF file held in memory, checks the format chunk and turns the first data
 * chunk into float samples for an AudioClip. The format has to come before the data, because the
 * sample layout is read from it. Chunks of other kinds are skipped, and each chunk's size is
 * checked against the bytes left before its contents are touched.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bw {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Neither reader checks its range, so callers make sure first that the bytes are there. Going
// through unsigned char keeps bytes of 0x80 and above from being sign-extended.
std::uint32_t U32(std::string_view b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  // The top byte is widened to unsigned first, since a value such as 0xFF shifted by 24 does not
  // fit a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(std::string_view b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int blockAlign = 0;
};

bool ReadFormat(std::string_view chunk, Format& f, std::string& error) {
  if (chunk.size() < 16) {
    error = "format chunk too short";
    return false;
  }
  f.tag = U16(chunk, 0);
  f.channels = U16(chunk, 2);
  // Capped at 2^30 so the conversion to int cannot turn negative; the check further down then only
  // meets a rate of zero.
  f.rate = static_cast<int>(std::min<std::uint32_t>(U32(chunk, 4), 1u << 30));
  f.blockAlign = U16(chunk, 12);
  f.bits = U16(chunk, 14);
  // The extensible header names the real format in the first two bytes of its sub-format GUID.
  if (f.tag == kExtensible) {
    if (chunk.size() < 26) {
      error = "extensible format chunk too short";
      return false;
    }
    f.tag = U16(chunk, 24);
  }
  const bool pcm16 = f.tag == kPcm && f.bits == 16;
  const bool float32 = f.tag == kFloat && f.bits == 32;
  if (!pcm16 && !float32) {
    error = "unsupported sample format (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
            " bits); expected 16-bit PCM or 32-bit float";
    return false;
  }
  if (f.channels != 1 && f.channels != 2) {
    error = "unsupported channel count " + std::to_string(f.channels) + "; expected mono or stereo";
    return false;
  }
  if (f.rate <= 0) {
    error = "sample rate is zero";
    return false;
  }
  // 16-bit stereo must give 2 * 16 / 8 = 4. This also guarantees a block size above zero, which
  // Samples divides by, and tightly packed samples, which it assumes.
  if (f.blockAlign != f.channels * f.bits / 8) {
    error = "block size " + std::to_string(f.blockAlign) + " does not fit the format";
    return false;
  }
  return true;
}

// Needs a format that ReadFormat accepted. With 16-bit stereo, 10 bytes hold 2 whole frames of 4
// bytes, so 4 samples come out and the last 2 bytes are ignored.
std::vector<float> Samples(std::string_view data, const Format& f) {
  const size_t bytesPer = static_cast<size_t>(f.bits / 8);
  // A trailing partial frame is dropped.
  const size_t frames = data.size() / static_cast<size_t>(f.blockAlign);
  std::vector<float> out(frames * static_cast<size_t>(f.channels));
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = i * bytesPer;
    if (f.tag == kPcm) {
      // Dividing by 32768 maps the lowest value, -32768, to exactly -1, while the highest, 32767,
      // stays just below 1.
      out[i] = static_cast<float>(static_cast<std::int16_t>(U16(data, at))) / 32768.f;
    } else {
      const std::uint32_t bits = U32(data, at);
      float v;
      std::memcpy(&v, &bits, sizeof v);
      out[i] = std::isfinite(v) ? v : 0.f;  // a stray NaN must not poison the mixer
    }
  }
  return out;
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Decode(std::string_view bytes, std::string name, std::string& error) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    error = "not a WAVE file";
    return nullptr;
  }
  Format format;
  bool haveFormat = false;
  size_t at = 12;
  // Fewer than 8 bytes left cannot hold a chunk header, so such a tail ends the walk without an
  // error of its own.
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = U32(bytes, at + 4);
    at += 8;
    // Compared with what is left rather than by adding to the position, so a huge size cannot
    // overflow the sum.
    if (size > bytes.size() - at) {
      error = "the \"" + std::string(id) + "\" chunk runs past the end of the file";
      return nullptr;
    }
    const std::string_view chunk = bytes.substr(at, size);
    if (id == "fmt ") {
      if (!ReadFormat(chunk, format, error)) return nullptr;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) {
        error = "sound data before its format";
        return nullptr;
      }
      return AudioClip::FromSamples(std::move(name), Samples(chunk, format), format.channels, format.rate);
    }
    // A chunk of 5 bytes moves the position by 6. If the padding byte is absent at the end of the
    // file, the loop condition ends the walk.
    at += size + (size & 1);  // chunks are padded to an even length
  }
  error = haveFormat ? "no sound data" : "no format chunk";
  return nullptr;
}

}  // namespace bw

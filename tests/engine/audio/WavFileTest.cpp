/*
 * Builds small WAVE files in memory, byte by byte, and checks how the decoder reads them. Wav
 * holds the header fields and the sample bytes, which Pcm16 and Float32 make, and its Bytes method
 * lays them out as chunks. Good files are compared sample by sample, while broken ones must give
 * no clip and an error containing the expected words.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bw {
namespace {

// Low byte first, as WAVE files store numbers: 0x1234 becomes 34 12. Put32 relies on the same
// order for its halves.
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, static_cast<std::uint16_t>(v & 0xffff));
  Put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A RIFF WAVE file with one format chunk and one data chunk; `dataSize` may lie about the data.
struct Wav {
  std::uint16_t format = 1, channels = 1, bits = 16;
  std::uint32_t rate = 22050;
  std::string data;
  long dataSize = -1;        // as written in the header; -1: the real size
  bool extraChunk = false;   // an odd-sized chunk before the data, padded to even
  bool dataFirst = false;

  std::string Bytes() const {
    std::string fmt;
    Put16(fmt, format);
    Put16(fmt, channels);
    Put32(fmt, rate);
    // Bytes per second, then bytes per frame: the defaults give 22050 * 1 * 16 / 8 = 44100 and 2.
    Put32(fmt, rate * channels * bits / 8);
    Put16(fmt, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(fmt, bits);
    std::string chunks;
    auto chunk = [&chunks](const char* id, const std::string& body, long size) {
      chunks += id;
      Put32(chunks, static_cast<std::uint32_t>(size < 0 ? static_cast<long>(body.size()) : size));
      chunks += body;
      // Chunks start on even offsets. The pad byte is left out of the size, so abc is written as
      // size 3 and takes 4 bytes.
      if (body.size() % 2) chunks += '\0';
    };
    if (extraChunk) chunk("LIST", "abc", -1);
    if (dataFirst) chunk("data", data, dataSize);
    chunk("fmt ", fmt, -1);
    if (!dataFirst) chunk("data", data, dataSize);
    std::string out = "RIFF";
    Put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    return out + "WAVE" + chunks;
  }
};

std::string Pcm16(std::vector<std::int16_t> samples) {
  std::string s;
  for (auto v : samples) Put16(s, static_cast<std::uint16_t>(v));
  return s;
}
std::string Float32(std::vector<float> samples) {
  std::string s;
  for (float v : samples) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Put32(s, bits);
  }
  return s;
}

TEST(WavFile, ReadsSixteenBitAndFloatSamples) {
  Wav stereo;
  stereo.channels = 2;
  stereo.rate = 44100;
  stereo.extraChunk = true;
  stereo.data = Pcm16({0, 16384, -32768, 32767}) + "x";  // a stray byte: not a whole frame
  std::string error;
  auto clip = WavFile::Decode(stereo.Bytes(), "sounds/s.wav", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name(), "sounds/s.wav");
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  // Dividing by 32768 makes -32768 exactly -1 and leaves 32767 just short of 1. The nine data
  // bytes hold two whole frames of four, so the stray one is dropped.
  EXPECT_EQ(clip->samples(), (std::vector<float>{0.f, 0.5f, -1.f, 32767.f / 32768.f}));

  Wav mono;
  // Format 3 is floating point, whose samples come through unscaled.
  mono.format = 3;
  mono.bits = 32;
  mono.data = Float32({0.25f, -0.75f, 1.f});
  clip = WavFile::Decode(mono.Bytes(), "m", error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->samples(), (std::vector<float>{0.25f, -0.75f, 1.f}));
}

struct BrokenCase {
  const char* name;
  std::string bytes;
  const char* error;
};
void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }

std::vector<BrokenCase> BrokenCases() {
  Wav ok;
  ok.data = Pcm16({1, 2, 3});
  const std::string good = ok.Bytes();
  // Changes a fresh copy, so no case inherits the change of another.
  auto with = [&](auto change) {
    Wav w = ok;
    change(w);
    return w.Bytes();
  };
  // The valid file has 12 bytes of RIFF header, 24 of format chunk, 8 of data header and 6 of
  // samples, 50 in all. Cutting at 36 therefore ends it just before the data chunk, and cutting 3
  // from the end leaves half the sample bytes the header promises.
  return {
      {"Empty", "", "not a WAVE file"},
      {"NotRiff", "RIFX" + good.substr(4), "not a WAVE file"},
      {"CutInTheData", good.substr(0, good.size() - 3), "runs past the end"},
      {"DataLongerThanTheFile", with([](Wav& w) { w.dataSize = 1 << 30; }), "runs past the end"},
      {"HugeChunkSize", with([](Wav& w) { w.dataSize = 0xffffffffL; }), "runs past the end"},
      {"TwentyFourBit", with([](Wav& w) { w.bits = 24; }), "unsupported sample format"},
      {"Compressed", with([](Wav& w) { w.format = 2; }), "unsupported sample format"},
      {"ThreeChannels", with([](Wav& w) { w.channels = 3; }), "unsupported channel count"},
      {"NoRate", with([](Wav& w) { w.rate = 0; }), "sample rate"},
      {"DataBeforeFormat", with([](Wav& w) { w.dataFirst = true; }), "before its format"},
      {"NoData", good.substr(0, 36), "no sound data"},
  };
}

class BrokenWav : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenWav, IsAnErrorNotAClip) {
  std::string error;
  EXPECT_FALSE(WavFile::Decode(GetParam().bytes, "x.wav", error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(WavFile, BrokenWav, ::testing::ValuesIn(BrokenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw

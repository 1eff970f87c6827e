/*
 * Sends sound through files in a temporary folder and checks what comes back. 16-bit stereo goes
 * out through the writer and is read back as one float per frame, the mean of the channels. The
 * reader is then given files built by hand, one in a float layout and some that hold no usable
 * sound. A failure on either side is expected as an empty result plus an error text that names the
 * path.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WaveFileWriter.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/WavRecording.h"

namespace bw {
namespace {

using test::TempDir;
using test::WavRecording;

// A failed load is recorded but does not stop the test, so callers assert on the result before
// they dereference it.
std::optional<WavRecording> Load(const std::string& path) {
  std::string error;
  auto wav = WavRecording::Load(path, error);
  EXPECT_TRUE(wav) << error;
  return wav;
}

TEST(WaveFile, WrittenStereoReadsBackAsTheChannelsAverage) {
  TempDir dir;
  std::string error;
  auto writer = WaveFileWriter::Create(dir.File("a.wav"), 2, 8000, error);
  ASSERT_TRUE(writer) << error;
  const std::vector<std::int16_t> first = {16384, 0, -32768, -32768, 100};  // the odd sample is dropped
  // Five samples make two whole frames: (16384 + 0) / 2 / 32768 = 0.25, then -1. If the fifth were
  // kept it would pair with the next 32767, and the third frame would read about 0.5 instead of 1.
  EXPECT_TRUE(writer->Append(first));
  // The header is kept current, so the file reads whole while the writer still runs (or died).
  auto partial = Load(dir.File("a.wav"));
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->frames(), 2);
  EXPECT_TRUE(writer->Append(std::vector<std::int16_t>{32767, 32767}));
  writer.reset();

  auto wav = Load(dir.File("a.wav"));
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->fileChannels(), 2);
  EXPECT_EQ(wav->frequency(), 8000);
  ASSERT_EQ(wav->frames(), 3);
  EXPECT_FLOAT_EQ(wav->samples()[0], 0.25f);
  EXPECT_FLOAT_EQ(wav->samples()[1], -1.f);
  EXPECT_NEAR(wav->samples()[2], 1.f, 1e-4);
}

TEST(WaveFile, UnwritablePlaceIsAnError) {
  std::string error;
  EXPECT_FALSE(WaveFileWriter::Create("/nonexistent-folder/a.wav", 2, 8000, error));
  EXPECT_NE(error.find("/nonexistent-folder/a.wav"), std::string::npos) << error;
}

// What OpenAL's own wave writer makes: 32-bit float in the extensible layout.
std::string ExtensibleFloatWav(const std::vector<float>& samples, int channels, int frequency) {
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // The 22 counts the bytes that follow it, 2 + 4 + 2 + 14, so the chunk is 40 bytes long.
  std::string fmt = u16(0xFFFE) + u16(channels) + u32(frequency) + u32(frequency * channels * 4) + u16(channels * 4) +
                    u16(32) + u16(22) + u16(32) + u32(3) + u16(3) + std::string(14, '\0');
  std::string data(samples.size() * 4, '\0');
  std::memcpy(data.data(), samples.data(), data.size());
  // The inner parentheses make strings first; adding two literals would not compile. The RIFF size
  // leaves out its own 8 bytes: four floats give 4 + 48 + 24 = 76.
  std::string body = "WAVE" + ("fmt " + u32(fmt.size()) + fmt) + ("data" + u32(data.size()) + data);
  return "RIFF" + u32(body.size()) + body;
}

TEST(WaveFile, ReaderTakesFloatFilesAndRejectsOthers) {
  TempDir dir;
  auto wav = Load(dir.Write("f.wav", ExtensibleFloatWav({0.5f, -0.5f, 0.25f, 0.75f}, 2, 48000)));
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->frequency(), 48000);
  ASSERT_EQ(wav->frames(), 2);
  EXPECT_FLOAT_EQ(wav->samples()[0], 0.f);
  EXPECT_FLOAT_EQ(wav->samples()[1], 0.5f);

  for (const char* text : {"", "RIFF....WAVEjunk", "not a sound at all"}) {
    std::string error;
    // The error must name the file, since each pass reuses one path.
    EXPECT_FALSE(WavRecording::Load(dir.Write("bad.wav", text), error)) << text;
    EXPECT_NE(error.find("bad.wav"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace bw

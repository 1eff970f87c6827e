/*
 * Checks that PngFile::Write either leaves a complete file or reports failure and cleans up after
 * itself. Failures are provoked with real file system conditions: a size limit on the process, a
 * full device, a missing folder and a folder in the way. The same noise image serves both tests,
 * and the second one decodes the file with stb_image to compare pixels.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/PngFile.h"
#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// Noise does not compress, so the file is far bigger than the small limits below.
Texture Noise() {
  Texture image;
  image.width = image.height = 64;
  unsigned state = 12345;
  for (int i = 0; i < 64 * 64 * 4; ++i) {
    // A fixed seed gives the same image on every run, and unsigned overflow wraps by definition.
    // The byte comes from the higher bits because the low bits of such a generator repeat after a
    // short cycle.
    state = state * 1103515245u + 12345u;
    image.rgba.push_back(static_cast<unsigned char>(state >> 16));
  }
  return image;
}

// Files this process writes stop at `bytes`, as on a disk that fills up part way through.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
  // the soft one again without special rights. The limit holds for the whole process, so keep its
  // lifetime short.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(PngFile, AWriteThatFailsSaysSoAndLeavesNoPartialFile) {
  TempDir dir;
  // Writes to /dev/full fail with "no space left". Going through a link lets the test see whether
  // clean-up removes something that isn't a plain file.
  fs::create_symlink("/dev/full", dir.File("full.png"));
  fs::create_directory(dir.File("folder.png"));
  struct Case {
    const char* name;
    std::string path;
    bool diskFillsPartWay;
  } cases[] = {
      {"disk full part way", dir.File("partial.png"), true},
      {"device full from the first byte", dir.File("full.png"), false},
      {"folder that does not exist", dir.File("missing/shot.png"), false},
      {"a folder in the file's place", dir.File("folder.png"), false},
  };
  const Texture image = Noise();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    bool written = false;
    {
      // The limit ends with this block, before the checks, so that test output going to a file
      // isn't cut off as well. 1000 bytes is far below the 16384 bytes of noise.
      std::optional<FileSizeLimit> limit;
      if (c.diskFillsPartWay) limit.emplace(1000);
      written = PngFile::Write(c.path, image, error);
    }
    EXPECT_FALSE(written);
    // The message has to name the path, so a user can tell which file failed.
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    std::error_code ec;
    // The error code overloads matter: several of these paths don't exist, and the throwing
    // versions would end the test there.
    EXPECT_FALSE(fs::is_regular_file(c.path, ec)) << "a partial file stayed, " << fs::file_size(c.path, ec) << " bytes";
  }
  EXPECT_TRUE(fs::is_symlink(dir.File("full.png"))) << "what is not a plain file is left alone";
  EXPECT_TRUE(fs::is_directory(dir.File("folder.png")));
}

TEST(PngFile, AWrittenFileReadsBackTheSamePixels) {
  TempDir dir;
  const Texture image = Noise();
  std::string error;
  ASSERT_TRUE(PngFile::Write(dir.File("a.png"), image, error)) << error;
  int w = 0, h = 0, n = 0;
  // The 4 asks for four channels whatever the file holds, so the buffer lines up with the image's
  // bytes.
  unsigned char* back = stbi_load(dir.File("a.png").c_str(), &w, &h, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 64);
  EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), back));
  stbi_image_free(back);
}

}  // namespace
}  // namespace bw::test

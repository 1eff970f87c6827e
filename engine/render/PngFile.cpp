#include "engine/render/PngFile.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace bw {

namespace {

void Append(void* context, void* data, int size) {
  auto& bytes = *static_cast<std::vector<unsigned char>*>(context);
  const auto* begin = static_cast<const unsigned char*>(data);
  bytes.insert(bytes.end(), begin, begin + size);
}

std::string Reason(int error) { return error ? std::strerror(error) : "unknown error"; }

// Every step can fail on a full disk or a vanished device, the close included: the last bytes
// may only leave the buffer there. A file that did not get all of them is removed, so no
// truncated picture stays behind looking like a saved one; what is not a plain file (a device,
// a pipe) is left as it was.
bool WriteAll(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path + ": " + Reason(errno);
    return false;
  }
  errno = 0;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  int failure = errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    failure = errno;
  }
  if (ok) return true;
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
  error = "cannot write " + path + ": " + Reason(failure);
  return false;
}

}  // namespace

bool PngFile::Write(const std::string& path, const Texture& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "no picture to write";
    return false;
  }
  std::vector<unsigned char> bytes;
  if (!stbi_write_png_to_func(Append, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "cannot encode the picture for " + path;
    return false;
  }
  return WriteAll(path, bytes, error);
}

}  // namespace bw

#pragma once

#include <functional>

namespace bw {

// Best fit: the largest font size, at most the label's own, at which its text fits its rect.
class TextBestFit {
 public:
  // Sizes are searched by halving, taking a smaller size to fit no worse than a larger one.
  // The smallest size, 1, is the answer when nothing fits.
  static int Largest(int maxSize, const std::function<bool(int size)>& fits);
};

}  // namespace bw

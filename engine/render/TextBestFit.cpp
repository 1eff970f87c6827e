#include "engine/render/TextBestFit.h"

namespace bw {

int TextBestFit::Largest(int maxSize, const std::function<bool(int)>& fits) {
  if (maxSize <= 1 || fits(maxSize)) return maxSize < 1 ? 1 : maxSize;
  int good = 1, bad = maxSize;  // good fits (or is the floor), bad does not
  while (bad - good > 1) {
    const int mid = good + (bad - good) / 2;
    (fits(mid) ? good : bad) = mid;
  }
  return good;
}

}  // namespace bw

#pragma once

#include <functional>
#include <string>

#include "engine/core/World.h"

namespace bw {

// Opens a link outside the game (a store page, a web page) with whatever the platform hands such
// links to. With no window there is nobody to look at the page, so a headless run only logs it.
// Tests put in an opener of their own.
class LinkOpener : public WorldService {
 public:
  using Opener = std::function<void(const std::string& url)>;

  static LinkOpener& Of(World& world);

  explicit LinkOpener(World& world) : world_(world) {}

  void Open(const std::string& url);
  void Override(Opener opener) { override_ = std::move(opener); }

 private:
  World& world_;  // owns this service
  Opener override_;
};

}  // namespace bw

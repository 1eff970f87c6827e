#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestWorld.h"

namespace bw::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c);
// Each channel within `tolerance` of the other's.
testing::AssertionResult SameColour(Rgb a, Rgb b, int tolerance = 3);

// A small offscreen window (SDL_VIDEODRIVER=offscreen unless the environment says otherwise)
// and a world drawing into it. Tests skip when no GL context can be had at all.
class OffscreenScene : public testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override;
  void TearDown() override;

  Renderer& renderer() { return *(*world)->FindService<Renderer>(); }
  // Steps one frame (which draws) and reads it back.
  Texture Frame();
  static Rgb At(const Texture& frame, int x, int y);  // x from the left, y from the top
  static Rgb Centre(const Texture& frame) { return At(frame, kWidth / 2, kHeight / 2); }

  // Main camera at the origin looking along +z, clearing to blue; full white ambient and no sun,
  // so an unlit surface shows exactly its own colour.
  GameObject& AddCamera();
  GameObject& AddCube(Vector3 position, Color color, std::shared_ptr<Material> material = nullptr);

  std::unique_ptr<Window> window;
  std::unique_ptr<TestWorld> world;
};

}  // namespace bw::test

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasScaler.h"
#include "game/ambient/Scaler.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

// A phone turned sideways mid-level: the canvas rule follows the new screen shape.
TEST(CanvasScalerRule, ATurnedScreenIsDecidedAgain) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  WindowOptions options;
  options.width = 64;
  options.height = 64;
  options.vsync = false;
  auto window = Window::Open(options, error);
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  auto tw = std::make_unique<test::TestWorld>();
  auto owned = std::make_unique<Renderer>(**tw);
  Renderer& renderer = *owned;
  (*tw)->AddService(std::move(owned));

  renderer.SetScreenSize(1071, 2379);  // portrait
  GameObject& canvas = (*tw)->CreateGameObject("Canvas");
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  canvas.AddComponent<Scaler>();
  tw->Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 0.f);

  renderer.SetScreenSize(2379, 1071);  // turned sideways: more than twice as wide
  tw->Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 1.f);

  renderer.SetScreenSize(1280, 720);
  tw->Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 0.f);
  tw.reset();  // the renderer's GL objects go before the context
}

}  // namespace
}  // namespace bw::game

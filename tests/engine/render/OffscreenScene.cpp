/*
 * Sets up a window, a world and a renderer for each test that reads pixels, and takes them down
 * again in the order GL needs. A test adds its camera and cubes, calls Frame to step and read
 * back, then samples pixels with At and compares them with SameColour.
 */
#include "tests/engine/render/OffscreenScene.h"

#include <cstdlib>
#include <ostream>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace bw::test {

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ')';
}

testing::AssertionResult SameColour(Rgb a, Rgb b, int tolerance) {
  if (std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
      std::abs(a.b - b.b) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " is not " << b;
}

void OffscreenScene::SetUp() {
  // The last argument 0 keeps a driver already set in the environment. This has to happen before
  // the window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  WindowOptions options;
  options.title = "render test";
  options.width = kWidth;
  options.height = kHeight;
  options.vsync = false;
  window = Window::Open(options, error);
  // The skip leaves SetUp with no world and no window. TearDown still runs then, and resetting the
  // empty pointers does nothing.
  if (!window) GTEST_SKIP() << "no OpenGL context here: " << error;
  world = std::make_unique<TestWorld>();
  auto renderer = std::make_unique<Renderer>(**world);
  renderer->SetScreenSize(window->drawableWidth(), window->drawableHeight());
  (*world)->AddService(std::move(renderer));
  RenderSettings::Of(**world).ambientLight = Color::white();
}

void OffscreenScene::TearDown() {
  // The renderer's GL objects go before the context does.
  world.reset();
  window.reset();
}

Texture OffscreenScene::Frame() {
  world->Step();
  return renderer().ReadFrame();
}

Rgb OffscreenScene::At(const Texture& frame, int x, int y) {
  // Rows are stored top first at four bytes a pixel: (80, 60) in a frame 160 wide starts at byte
  // (60 x 160 + 80) x 4 = 38720. The coordinates must lie inside the frame, as nothing checks them
  // here.
  const unsigned char* p =
      &frame.rgba[(static_cast<size_t>(y) * static_cast<size_t>(frame.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2]};
}

GameObject& OffscreenScene::AddCamera() {
  GameObject& obj = (*world)->CreateGameObject("Main Camera");
  obj.tag = "MainCamera";
  obj.AddComponent<Camera>().backgroundColor = Color(0, 0, 1, 1);
  return obj;
}

GameObject& OffscreenScene::AddCube(Vector3 position, Color color, std::shared_ptr<Material> material) {
  GameObject& obj = (*world)->CreateGameObject("Cube");
  obj.transform().SetPosition(position);
  obj.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Cube());
  auto& r = obj.AddComponent<MeshRenderer>();
  // The colour is used only when no material is passed; a given material keeps its own.
  if (!material) {
    material = std::make_shared<Material>("Standard");
    material->SetColor(color);
  }
  r.SetSharedMaterial(std::move(material));
  return obj;
}

}  // namespace bw::test

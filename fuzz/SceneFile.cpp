// Scene and prefab files through the scene builder and the type table's field readers, in a
// headless world of their own, as a level loads. A document with "objects" is a scene, anything
// else a prefab; both may place the game's own prefabs, which resolve from its data folder.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/DataJson.h"
#include "engine/scene/SceneBuilder.h"
#include "fuzz/Scratch.h"

namespace {

// Enough frames for the build steps, the components' Start and a first Update.
constexpr int kFrames = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<bw::Json> json = bw::ParseDataJson(text, error);
  // Text that is not JSON stops at the parser; the builder gives it the same one error line.
  if (!json) return 0;
  const bool scene = json->is_object() && json->contains("objects");
  const std::string file = scene ? "scenes/fuzz.scene" : "prefabs/fuzz.prefab";

  const bw::fuzz::Scratch& scratch = bw::fuzz::Scratch::Get();
  scratch.Clear();
  scratch.Write(file, text);

  bw::World world(bw::WorldOptions{.storePath = ":memory:", .seed = 1, .echoLog = false});
  bw::Resources::Of(world).SetRoots({scratch.path(), BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS});
  bw::SystemLanguage::Of(world).Override("English");
  bw::BuildList list;
  list.Add("Fuzz", [scene, file](bw::SceneSteps& steps) {
    // Meshes and materials too, as the data check makes them: their fields are read from data.
    const bw::SceneBuildOptions options{.visuals = true, .objectsPerStep = 1 << 20, .report = nullptr};
    if (scene)
      bw::SceneBuilder::AddSteps(steps, bw::content::ContentTypes(), file, options);
    else
      bw::SceneBuilder::AddPrefabSteps(steps, bw::content::ContentTypes(), file, options);
  });
  world.scenes().SetBuildList(std::move(list));
  world.scenes().LoadScene(0);
  for (int i = 0; i < kFrames; ++i) world.Frame(1.0 / 60.0);
  return 0;
}

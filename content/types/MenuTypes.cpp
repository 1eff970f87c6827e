// The main menu: its controller, the level select's buttons, the progress it shows and wipes,
// and the crow about the place.
#include "content/types/GameTypeParts.h"
#include "engine/core/Transform.h"
#include "engine/scene/ReadContext.h"
#include "game/ambient/CrowHops.h"
#include "game/ambient/CrowSpawner.h"
#include "game/flow/LevelButton.h"
#include "game/flow/LockedLook.h"
#include "game/flow/MainMenu.h"
#include "game/flow/ProgressFigures.h"
#include "game/flow/ProgressReset.h"

namespace bw::content {

using namespace bw::game;

void RegisterMenuTypes(TypeRegistry& types) {
  using M = MainMenu;
  // The methods are published by name along with the fields, and the check covers the parts of the
  // menu that depend on how its objects are arranged.
  types.Component<M>("MainMenu")
      .Field("Stages", &M::Stages)
      .Field("ResumeGameButton", &M::ResumeGameButton)
      .Field("Options", &M::Options)
      .Field("StageMain", &M::StageMain)
      .Field("currentStage", &M::currentStage)
      .Field("devamBut", &M::devamBut)
      .Method("ResumeGame", &M::ResumeGame)
      .Method("NewGame", &M::NewGame)
      .Method("NexStage", &M::NexStage)
      .Method("CloseStages", &M::CloseStages)
      .Method("ChangeStage", &M::ChangeStage)
      .Method("OptionsToggle", &M::OptionsToggle)
      .Method("QuitGame", &M::QuitGame)
      .Check([](const M& m, ReadContext& ctx) {
        // The null test must come first, since the child count is read through StageMain. The two
        // views are found by position, so other children may follow them but not come before: one
        // child is an error, three pass.
        if (!m.StageMain || m.StageMain->transform().childCount() < 2)
          ctx.Error("StageMain needs its two views as its first two children");
        if (m.Stages.empty()) ctx.Error("no level-select pages in Stages");
        // This line is reached even when StageMain is missing, so StageCounts has to cope with
        // that. One missing StageMain can therefore lead to two errors.
        if (m.StageCounts().empty()) ctx.Error("no stage buttons under StageMain");
      });
  types.Component<LevelButton>("LevelButton")
      .Method("OpenLevel", &LevelButton::OpenLevel)
      .Check([](const LevelButton& b, ReadContext& ctx) {
        // A prefab on its own is named where it is placed.
        if (ctx.sceneUnknown()) return;
        // AddressOf works from object names alone: in "1/Buttons/0" the button's own name gives
        // stage 0 and the object above its container gives level 1. Renaming or moving any of
        // these changes which stage the button stands for. The early return above is needed
        // because a lone prefab has no such objects over it yet.
        if (!LevelButton::AddressOf(b.gameObject()))
          ctx.Error("a stage button is named with its stage number, in a container under an object named "
                    "with its level number (\"1/Buttons/0\")");
      });
  types.Component<LockedLook>("LockedLook")
      .Field("mark", &LockedLook::mark)
      .Field("caption", &LockedLook::caption)
      .Field("lockedColor", &LockedLook::lockedColor);
  // Both figures are left unchecked, so a scene that leaves one out gets no error from here.
  types.Component<ProgressFigures>("ProgressFigures")
      .Field("money", &ProgressFigures::money)
      .Field("levels", &ProgressFigures::levels);
  types.Component<ProgressReset>("ProgressReset")
      .Field("panel", &ProgressReset::panel)
      .Method("Ask", &ProgressReset::Ask)
      .Method("Confirm", &ProgressReset::Confirm)
      .Method("Cancel", &ProgressReset::Cancel);
  // The spawner and the crow each publish a perches field, and the type table does not link the
  // two.
  types.Component<CrowSpawner>("CrowSpawner").Field("crow", &CrowSpawner::crow).Field("perches", &CrowSpawner::perches);
  types.Component<CrowHops>("CrowHops")
      .Field("perches", &CrowHops::perches)
      .Field("spread", &CrowHops::spread)
      .Field("wingLeft", &CrowHops::wingLeft)
      .Field("wingRight", &CrowHops::wingRight);
}

}  // namespace bw::content

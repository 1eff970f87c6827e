/*
 * Registers the steps that build level 1 and wires its screens to the level controller.
 * AddLevel1ControlSteps queues four steps that share one Level1Parts: the first creates the canvas
 * with GameEngine and the dispatcher, and the later ones dereference those references, so it must
 * stay first. The builders then fill GameEngine's fields with the stages, panels, texts and hint
 * markers. Button presses go back through Bind, either to GameEngine or to the dispatcher.
 */
#include "content/Level1Scene.h"

#include <memory>
#include <string>

#include "content/Bind.h"
#include "content/Level1World.h"
#include "content/Level1Cockpit.h"
#include "content/UiFactory.h"
#include "content/visuals/ControlClicks.h"
#include "content/visuals/GeneratedTextures.h"
#include "content/visuals/Level1Visuals.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/flow/CallAndShowInterstitial.h"
#include "game/flow/FinishTallyOnShow.h"
#include "game/flow/GameEngine.h"
#include "game/terrain/WaterEffectEngine.h"
#include "game/truck/ImlecKaydirici.h"
#include "vehicle/ZVC_UIController.h"

namespace bw::content {

using game::CallAndShowInterstitial;
using game::GameEngine;

namespace {

// Must agree with the three entries of kLevel1Prices and with the three stage layouts that
// FurnishStage indexes without a range check.
constexpr int kStages = 3;
constexpr Color kPanelColor{0.05f, 0.08f, 0.05f, 0.85f};
// The result panels open over the pause menu, whose buttons stay on it: they hide them fully.
constexpr Color kResultPanelColor{0.05f, 0.08f, 0.05f, 1.f};

// What the steps share while the scene is built.
struct Level1Parts {
  // When null, the stage roots are still made and registered, but stay empty.
  StageFurnisher furnish = nullptr;
  Ref<GameEngine> engine;
  Ref<CallAndShowInterstitial> dispatcher;
  Ref<Transform> canvas;
};

// Creates one root per stage and hands them to the controller in index order, so position i in
// Stages, the i-th price and the furnisher's index all mean the same stage.
void BuildStages(Scene& scene, Level1Parts& parts) {
  GameEngine& engine = *parts.engine;
  GameObject& stages = scene.CreateGameObject("Stages");
  for (int i = 0; i < kStages; ++i) {
    GameObject& stage = scene.CreateGameObject("Stage" + std::to_string(i), &stages.transform());
    if (parts.furnish) parts.furnish(scene, stage, i);
    // Switched off after furnishing, so the level begins with no stage active and the contents of
    // the three stages do not mix.
    stage.SetActive(false);
    engine.Stages.emplace_back(&stage);
  }
  engine.MaxStage = kStages;
  // Copies the whole price table: stage 0 earns 1000, stage 1 earns 1500 and stage 2 earns 2500.
  engine.prices.assign(std::begin(kLevel1Prices), std::end(kLevel1Prices));
  engine.dmgpen = kLevel1DamagePenalty;
  engine.timepen = kLevel1TimePenalty;
}

void BuildDrivingScreen(Scene& scene, Level1Parts& parts) {
  UiFactory ui(scene);
  GameEngine& engine = *parts.engine;
  Transform& canvas = *parts.canvas;
  GameObject& hud = ui.Element(canvas, "DrivingScreen", UiPlace::Stretch());
  ui.TextButton(hud.transform(), "PauseButton", UiPlace::At({1, 1}, {-70, -50}, {110, 70}), "II",
                Bind(engine, &GameEngine::MenuToggle));

  // Pedals and steering buttons: held down by fingers, read by the truck.
  struct Pedal {
    const char* name;
    const char* caption;
    vehicle::ZVC_PedalRole role;
    UiPlace place;
  } pedals[] = {{"Gas", "GAS", vehicle::ZVC_PedalRole::Gas, UiPlace::At({1, 0}, {-240, 110}, {150, 190})},
                {"Brake", "BRAKE", vehicle::ZVC_PedalRole::Brake, UiPlace::At({1, 0}, {-410, 90}, {170, 140})},
                {"Left", "<", vehicle::ZVC_PedalRole::Left, UiPlace::At({0, 0}, {110, 110}, {150, 150})},
                {"Right", ">", vehicle::ZVC_PedalRole::Right, UiPlace::At({0, 0}, {290, 110}, {150, 150})}};
  // The role is what tells one pedal from another; the name and caption serve the object and its
  // label.
  for (const Pedal& p : pedals) {
    GameObject& pedal = ui.Panel(hud.transform(), p.name, p.place, Color(0.1f, 0.1f, 0.1f, 0.6f));
    pedal.AddComponent<vehicle::ZVC_UIController>().role = p.role;
    Text& caption = ui.Label(pedal.transform(), std::string(p.name) + "Label", UiPlace::Stretch(), p.caption, 30);
    caption.bold = true;
    // The caption is stretched over the whole pedal, so it would otherwise take the touches meant
    // for the pedal's controller.
    caption.raycastTarget = false;
  }

  // The gear-knob panel: when the engine runs hot the hint slides along the knob from D up to P.
  GameObject& knobPanel = ui.Element(hud.transform(), "GearPanel", UiPlace::At({1, 0}, {-90, 220}, {120, 360}));
  // Same x of 20 as the knob slider in this panel, and -150 and 150 are the heights of its D and P
  // marks. Move the slider and these markers together, or the hint will point beside the knob.
  GameObject& start = ui.Element(knobPanel.transform(), "GearStartPos", UiPlace::Centered({20, -150}, {10, 10}));
  GameObject& end = ui.Element(knobPanel.transform(), "GearEndPos", UiPlace::Centered({20, 150}, {10, 10}));
  engine.GearStartPos = &start.transform();
  engine.GearEndPos = &end.transform();
  BuildCockpitControls(scene, hud.transform(), knobPanel.transform());

  // The hint template stays hidden; the level controller makes the working copy, stretched by a
  // fixed scale into a broad pointer.
  GameObject& hand = ui.Panel(canvas, "HandHint", UiPlace::Centered({0, 0}, {9, 60}), Color(1, 0.85f, 0.6f));
  hand.GetComponent<Image>()->sprite = PointingHandTexture();
  hand.AddComponent<game::ImlecKaydirici>().speed = 160.f;
  hand.SetActive(false);
  engine.Handlegear = &hand;
}

// Builds the pause menu with the options, failed and passed panels as its children. Being
// children, they can be seen only while the menu itself is active, so showing a result needs both
// objects switched on.
void BuildMenu(Scene& scene, Level1Parts& parts) {
  UiFactory ui(scene);
  GameEngine& engine = *parts.engine;
  // The buttons tell the dispatcher what is wanted by number: Restart passes 0, Next passes 1 and
  // Main menu passes 2. The failed panel's buttons repeat the pause menu's numbers, so change them
  // together.
  CallAndShowInterstitial& dispatcher = *parts.dispatcher;
  Transform& canvas = *parts.canvas;

  GameObject& menu = ui.Panel(canvas, "Menu", UiPlace::Stretch(), kPanelColor);
  Transform& m = menu.transform();
  ui.Label(m, "MenuTitle", UiPlace::At({0.5f, 1}, {0, -60}, {600, 70}), "Paused", 44).bold = true;
  engine.ResumeLevel = &ui.TextButton(m, "ResumeLevel", UiPlace::Centered({0, 120}, {320, 70}), "Resume",
                                      Bind(engine, &GameEngine::MenuToggle)).gameObject();
  ui.TextButton(m, "RestartButton", UiPlace::Centered({0, 30}, {320, 70}), "Restart",
                Bind(dispatcher, &CallAndShowInterstitial::RequestReklam, 0));
  ui.TextButton(m, "MenuButton", UiPlace::Centered({0, -60}, {320, 70}), "Main menu",
                Bind(dispatcher, &CallAndShowInterstitial::RequestReklam, 2));
  ui.TextButton(m, "OptionsButton", UiPlace::Centered({0, -150}, {320, 70}), "Options",
                Bind(engine, &GameEngine::OptionsTogge));
  engine.reloadObj = &ui.TextButton(m, "reloadObj", UiPlace::Centered({0, -240}, {320, 70}), "Checkpoint",
                                    Bind(engine, &GameEngine::ReloadCheckpoint)).gameObject();

  GameObject& options = ui.Panel(m, "Options", UiPlace::Centered({0, 0}, {700, 520}), kPanelColor);
  ui.Label(options.transform(), "OptionsTitle", UiPlace::At({0.5f, 1}, {0, -50}, {600, 60}), "Options", 36);
  // Close calls the same toggle as the Options button, so it relies on the panel being open when
  // it is pressed.
  ui.TextButton(options.transform(), "OptionsClose", UiPlace::At({0.5f, 0}, {0, 60}, {240, 70}), "Close",
                Bind(engine, &GameEngine::OptionsTogge));
  options.SetActive(false);
  engine.Options = &options;

  GameObject& failed = ui.Panel(m, "FailedObj", UiPlace::Stretch(), kResultPanelColor);
  ui.Label(failed.transform(), "FailedTitle", UiPlace::At({0.5f, 1}, {0, -140}, {700, 80}), "Stage failed", 48);
  // Starts blank, with the controller holding the pointer so that the reason can be written in
  // when a stage fails.
  engine.failCause = &ui.Label(failed.transform(), "failCause", UiPlace::At({0.5f, 1}, {0, -220}, {700, 60}), "", 32);
  ui.TextButton(failed.transform(), "FailedRestart", UiPlace::Centered({-180, -60}, {300, 80}), "Restart",
                Bind(dispatcher, &CallAndShowInterstitial::RequestReklam, 0));
  ui.TextButton(failed.transform(), "FailedMenu", UiPlace::Centered({180, -60}, {300, 80}), "Main menu",
                Bind(dispatcher, &CallAndShowInterstitial::RequestReklam, 2));
  failed.SetActive(false);
  engine.FailedObj = &failed;

  GameObject& passed = ui.Panel(m, "PassedObj", UiPlace::Stretch(), kResultPanelColor);
  Transform& p = passed.transform();
  ui.Label(p, "PassedTitle", UiPlace::At({0.5f, 1}, {0, -90}, {700, 80}), "Stage complete", 48);
  // Groups the four result lines under one object, so they can be shown or hidden together. They
  // sit 60 apart, from 90 down to -90, within a height of 260.
  GameObject& lines = ui.Element(p, "finTexts", UiPlace::Centered({0, 40}, {600, 260}));
  engine.finTexts = &lines;
  engine.pricet = &ui.Label(lines.transform(), "pricet", UiPlace::Centered({0, 90}, {600, 50}), "Stage price");
  engine.dmgt = &ui.Label(lines.transform(), "dmgt", UiPlace::Centered({0, 30}, {600, 50}), "Damage");
  engine.timet = &ui.Label(lines.transform(), "timet", UiPlace::Centered({0, -30}, {600, 50}), "Time");
  engine.totalt = &ui.Label(lines.transform(), "totalt", UiPlace::Centered({0, -90}, {600, 50}), "Total", 32);
  GameObject& next = ui.TextButton(p, "NextLevel", UiPlace::Centered({160, -200}, {280, 80}), "Next",
                                   Bind(dispatcher, &CallAndShowInterstitial::RequestReklam, 1)).gameObject();
  // Hidden at first; the controller keeps the pointer so the button can be brought up later.
  next.SetActive(false);
  engine.NextLevel = &next;
  ui.TextButton(p, "DoubleButton", UiPlace::Centered({-160, -200}, {280, 80}), "Double",
                Bind(engine, &GameEngine::MakeItDouble));
  passed.AddComponent<game::FinishTallyOnShow>();
  passed.SetActive(false);
  engine.PassedObj = &passed;

  // Options, failed and passed were switched off on their own above, so activating the menu brings
  // up just the pause buttons.
  menu.SetActive(false);
  engine.Menu = &menu;
}

}  // namespace

// The order matters. The world steps create the tagged truck that FitOutTruck looks for, and
// FitOutTruck adds the service that the heat-reset button in the control steps depends on. The
// click step comes last because it needs the finished canvas, which it finds by the name "Canvas".
void AddLevel1Steps(SceneSteps& steps) {
  AddLevel1WorldSteps(steps);
  steps.Add(FitOutTruck);
  AddLevel1VisualSteps(steps);
  AddLevel1ControlSteps(steps, FurnishStage);
  steps.Add([](Scene& scene) { AddControlClicks(scene, "Canvas"); });
}

void AddLevel1ControlSteps(SceneSteps& steps, StageFurnisher furnish) {
  // The steps run after this function has returned, so each lambda holds a shared pointer to the
  // parts; a local object captured by reference would be gone by then.
  auto parts = std::make_shared<Level1Parts>();
  parts->furnish = furnish;
  steps.Add([parts](Scene& scene) {
    UiFactory ui(scene);
    GameObject& canvas = ui.Canvas("Canvas");
    parts->canvas = &canvas.transform();
    parts->engine = &canvas.AddComponent<GameEngine>();
    parts->engine->FanTexture = FanTexture();
    parts->engine->TempTexture = TempTexture();
    parts->dispatcher = &canvas.AddComponent<CallAndShowInterstitial>();
    canvas.AddComponent<game::WaterEffectEngine>();
  });
  steps.Add([parts](Scene& scene) { BuildStages(scene, *parts); });
  steps.Add([parts](Scene& scene) { BuildDrivingScreen(scene, *parts); });
  // Comes after the driving screen, so the menu is a later child of the canvas and is drawn over
  // it.
  steps.Add([parts](Scene& scene) { BuildMenu(scene, *parts); });
}

}  // namespace bw::content

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class Button;
class Toggle;
}  // namespace bw

namespace bw::game {

struct ADList;

// Turns the game's own controls into ad placements: on each newly active scene it hooks every
// button's click and every toggle's change, in the active scene and the persistent one, active or
// not, and routes the control's name through the ad record to one host ad method. It lives on
// the ad manager object and goes with it across scene changes.
class ShowADManager : public ComponentOf<ShowADManager> {
 public:
  void Awake() override;
  void Start() override;

  // Completes the manager object: the ad manager beside it, the object's name, its log line.
  void SetUp();

  // Hooks the controls of the active scene unless they were hooked for it already; a scene
  // still loading is looked at again after half a second of game time.
  void isNewScene();
  void CreateListener();
  // Takes back the listeners this manager put on the controls it collected last.
  void CleanAllBtnListener();

  // Routes one control's name: the first list of the record that holds it decides the host
  // call; a name in no list asks for the anywhere ad.
  static void ClickEvent(World& world, std::string_view btn_name);
  // A line for the log, unless the record turns the log off.
  static void ShowClickTipe(World& world, std::string_view info);

  static ShowADManager* ShowADOnAnyWhereInstance(World& world);
  static std::shared_ptr<const ADList> adList(World& world);

  const std::vector<Ref<Button>>& allButtons() const { return _allButton; }
  const std::vector<Ref<Toggle>>& allToggles() const { return _allToggle; }

 protected:
  // Whether the active scene has finished loading: a scene about to be replaced has not.
  virtual bool ActiveSceneLoaded() const;

 private:
  Routine LookAgainLater();

  std::uint64_t _thisScene = 0;  // the serial of the scene hooked last; 0 before any
  std::vector<Ref<Button>> _allButton;
  std::vector<Ref<Toggle>> _allToggle;
};

}  // namespace bw::game

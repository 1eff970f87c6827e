// The publisher's start screen, its music and the play-time tip with its pause panels.
#include "content/types/GameTypeParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/ReadContext.h"
#include "game/publisher/QP_BgmManager.h"
#include "game/publisher/QP_CanvasController.h"
#include "game/publisher/QP_MusicSetting.h"
#include "game/publisher/QP_PausePanelController.h"
#include "game/publisher/QP_PausePanelManager.h"
#include "game/publisher/TipTimer.h"

namespace bw::content {

using namespace bw::game;

void RegisterStartTypes(TypeRegistry& types) {
  using C = QP_CanvasController;
  // The loading time, slider and info text have no check, so leaving them out raises no error
  // here.
  types.Component<C>("QP_CanvasController")
      .Field("MINI_LOADING_TIME", &C::MINI_LOADING_TIME)
      .Field("HomePanel", &C::HomePanel)
      .Field("LoadingPanel", &C::LoadingPanel)
      .Field("PausePanel", &C::PausePanel)
      .Field("StartButton", &C::StartButton)
      .Field("LoadingSlider", &C::LoadingSlider)
      .Field("_infoText", &C::_infoText)
      .Method("StartGame", &C::StartGame)
      .Method("ShowPauseInfo", &C::ShowPauseInfo)
      .Method("closeallPanel", &C::closeallPanel)
      .Check([](const C& c, ReadContext& ctx) {
        // One message covers all three panels, so it appears once however many are missing and
        // does not say which.
        if (!c.HomePanel || !c.LoadingPanel || !c.PausePanel) ctx.Error("the home, loading and pause panels are all needed");
        if (!c.StartButton) ctx.Error("no StartButton: the start screen would have no way on");
      });
  types.Component<QP_BgmManager>("QP_BgmManager").Field("_backGroundMusic", &QP_BgmManager::_backGroundMusic);
  // The music controller and the slider are separate references and neither is checked.
  // BGM_Volume_Setting is published so that a control can call it by name.
  types.Component<QP_MusicSetting>("QP_MusicSetting")
      .Field("_BGMController", &QP_MusicSetting::_BGMController)
      .Field("_volumeValue", &QP_MusicSetting::_volumeValue)
      .Field("_volumeSlider", &QP_MusicSetting::_volumeSlider)
      .Method("BGM_Volume_Setting", &QP_MusicSetting::BGM_Volume_Setting);
  using M = QP_PausePanelManager;
  // Three field names here are Chinese and differ from their C++ members. They are the keys data
  // is matched by, so they must keep these exact characters and the source must stay in an
  // encoding that preserves them. ShowTip is cast to its form without arguments, which settles the
  // choice if there are overloads.
  types.Component<M>("QP_PausePanelManager")
      .Field("健康提示", &M::healthTip)
      .Field("宣传图", &M::promoPictures)
      .Field("定时提示", &M::timedTip)
      .Field("TipDelay", &M::TipDelay)
      .Field("跨场景展示", &M::acrossScenes)
      .Field("TipPanel", &M::TipPanel)
      .Field("TipPanelText", &M::TipPanelText)
      .Field("PausePanel", &M::PausePanel)
      .Method("ShowTip", static_cast<void (M::*)()>(&M::ShowTip))
      .Method("CallBack", &M::CallBack);
  types.Component<QP_PausePanelController>("QP_PausePanelController");
  types.Component<TipTimer>("TipTimer")
      .Field("Confirm_btn", &TipTimer::Confirm_btn)
      .Method("ShowTip", &TipTimer::ShowTip)
      .Check([](const TipTimer& t, ReadContext& ctx) {
        // The button and the panel are tested separately, so a tip that lacks both gets two
        // errors.
        if (!t.Confirm_btn) ctx.Error("no Confirm_btn: the tip could never be dismissed");
        // The panel has no field and is found by its place as first child. Putting another object
        // ahead of it would still pass this test but change which object is used as the panel.
        if (t.gameObject().transform().childCount() == 0) ctx.Error("the tip panel is the first child, and there is none");
      });
}

}  // namespace bw::content

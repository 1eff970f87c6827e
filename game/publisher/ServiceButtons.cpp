/*
 * Fills the name tables of the two service buttons by position, so the strings must keep the field
 * order of ServiceButton::Names.
 */
#include "game/publisher/MoreGameManager.h"
#include "game/publisher/PolicyManager.h"

namespace bw::game {

const ServiceButton::Names MoreGameManager::kNames{
    "QP_MoreGameManager", "SetMoreGame", "setMoreGame", "MoreGame", "更多精彩",
    "更多精彩检测器已就绪", "更多精彩管理器名字已重置", "更多精彩按钮文案已重置为“更多精彩”"};

const ServiceButton::Names PolicyManager::kNames{
    "QP_PolicyManager", "SetPolicy", "setPolicy", "Policy", "隐私政策",
    "隐私政策检测器已就绪", "隐私政策管理器名字已重置", "隐私政策按钮文案已重置为“隐私政策”"};

}  // namespace bw::game

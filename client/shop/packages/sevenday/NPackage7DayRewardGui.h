#pragma once

#include "client/data/NAttendanceData.h"
#include "client/gui/NGuiBase.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <vector>

class NUpdateCardInstInfo;
class NUpdateItemInfo;
struct NetAttendenceInfo;
namespace eng {
class GuiButton;
class GuiGrid;
}  // namespace eng

// A day's reward of the seven-day event dialog: the step's rewards, the taken mark, and the get button on
// the day it falls due.
class NPackage7DayRewardGui : public NGuiBase {
    ENG_CLASS(NPackage7DayRewardGui, NGuiBase)
public:
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_RewardCardList;
    std::vector<eng::Ref<NUpdateItemInfo>> m_RewardItemList;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::SceneObject> m_ObjComplete, m_ObjFail;
    eng::Ref<eng::GuiButton> m_BtnGet;
    // Moved to m_GetPos while the get button shows, else to m_DefaultPos.
    eng::Ref<eng::SceneObject> m_ObjPos;
    eng::Vector3 m_GetPos{0.0f, 30.0f, 0.0f};
    eng::Vector3 m_DefaultPos{0.0f};
    // Where the dialog's selection effect stands on the current day.
    eng::Ref<eng::SceneObject> m_PosFx;
    std::shared_ptr<NetAttendenceInfo> m_NetAttendenceInfo;

    void UpdateGui(std::uint32_t AttendanceIndex, const NAttendanceData::NAttendanceStepData* stepData);
    // The day's state: taken, claimable today, or nothing.
    void UpdateRewardRuby(std::uint32_t AttendanceIndex,
                          const NAttendanceData::NAttendanceStepData& stepData);
    void SetComplete(bool complete);
    void OnClick_Get();

    // The widgets of a day's reward under `root`, with `slots` hero and item places.
    static NPackage7DayRewardGui* Build(eng::SceneObject& root, int slots);
};

ENG_OPERATIONS(NPackage7DayRewardGui, ENG_OP(OnClick_Get))
